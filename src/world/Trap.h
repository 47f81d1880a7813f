#pragma once

#include "core/Prelude.h"

namespace quorvane {

enum class TrapKind { AcidRain = 0, Laser = 1 };

/// A hazard that switches itself on and off for ever, and hurts while it is on.
class Trap : public Sprite {
public:
    static std::shared_ptr<Trap> create();
    /// The two names are not copied and must outlive the trap.
    static std::shared_ptr<Trap> createTrap(std::string_view idleFrame, std::string_view animationName, float delay,
                                            float period, TrapKind kind);

    void running();
    void startAnimation();
    void stopAnimation();

    bool active = false;
    TrapKind kind = TrapKind::AcidRain;

private:
    std::string_view idleFrame;
    std::string_view animationName;
};

} // namespace quorvane
