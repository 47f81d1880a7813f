#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Pressable.h"

namespace engine {

/// Takes touches through the menu that it is a child of.
class MenuItem : public Pressable {
public:
    static std::shared_ptr<MenuItem> create(std::string_view normalFile, std::string_view selectedFile,
                                            Handler handler);
    static std::shared_ptr<MenuItem> create(std::string_view file, Handler handler);
};

/// Follows one finger over its items and activates the one it is lifted on.
class Menu : public Layer {
public:
    static std::shared_ptr<Menu> create(const std::vector<std::shared_ptr<MenuItem>>& items);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool claimTouch(const Touch& touch) override;
    void followTouch(TouchPhase phase, const Touch& touch) override;

private:
    MenuItem* itemAt(Vec2 point) const;
    void hold(MenuItem* item);

    bool enabled_ = true;
    bool following_ = false;
    Handle<MenuItem> held_;
};

} // namespace engine
