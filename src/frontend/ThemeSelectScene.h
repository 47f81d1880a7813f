#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

/// The list of themes.
class ThemeSelectScene : public EnableLayer {
public:
    static std::shared_ptr<ThemeSelectScene> create();

    void setTheme();
    /// Opens the stage list of the theme in the sender's tag.
    void goStages(Node& sender);
    void goBack();
};

} // namespace quorvane
