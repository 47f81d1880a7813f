#pragma once

#include "engine/widgets/Pressable.h"

namespace engine {

/// Takes touches by itself and swallows them, with or without a handler and at any opacity.
class Button : public Pressable {
public:
    static std::shared_ptr<Button> create(std::string_view file, Handler handler = {});

    bool claimTouch(const Touch& touch) override;
    void followTouch(TouchPhase phase, const Touch& touch) override;

private:
    std::optional<int> finger_;
};

} // namespace engine
