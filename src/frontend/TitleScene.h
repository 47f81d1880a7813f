#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

class GoldGemFlag;

/// The first screen.
class TitleScene : public EnableLayer {
public:
    static std::shared_ptr<TitleScene> create();

    /// Installs the tap-to-start listener.
    void addListener();
    void addIAPListener();
    void checkAttendance();

    Handle<GoldGemFlag> balanceBar;
};

} // namespace quorvane
