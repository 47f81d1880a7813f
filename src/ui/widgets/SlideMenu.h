#pragma once

#include "core/Prelude.h"

#include <functional>
#include <optional>

namespace quorvane {

/// A horizontal slider whose position is the centre of its bar.
class SlideMenu : public Layer {
public:
    /// Runs a frame later; the slider's tag holds the value, 0 to 100.
    using Callback = std::function<void(Node& slider)>;

    SlideMenu();

    static std::shared_ptr<SlideMenu> create();
    static std::shared_ptr<SlideMenu> create(std::string_view barFile, std::string_view handleFile, Callback began,
                                             Callback moved, Callback ended);
    static std::shared_ptr<SlideMenu> create(std::string_view barFile, std::string_view handleFile, Callback moved);

    void setSlideAndHandle(std::string_view barFile, std::string_view handleFile);
    void setValuePosition(int value);
    void setHandlePosition(Vec2 previous, Vec2 current);
    int value() const;

    /// The handle can be dragged between these two calls.
    void addListener() { listening = true; }
    void removeListener();

    bool claimTouch(const Touch& touch) override;
    void followTouch(TouchPhase phase, const Touch& touch) override;

private:
    void report(const Callback& callback);

    Sprite* handle = nullptr;
    float barWidth = 0;
    bool listening = false;
    std::optional<int> draggingFinger;
    Vec2 lastTouch;
    Callback onBegan;
    Callback onMoved;
    Callback onEnded;
};

/// Between a slider's value and a setting that runs from 0 to 1.
float settingOf(const Node& slider);
int sliderValueOf(float setting);

} // namespace quorvane
