#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

/// The ten stages of one theme.
class StageSelectScene : public EnableLayer {
public:
    static std::shared_ptr<StageSelectScene> create();
    static std::shared_ptr<Scene> scene(int theme);

    void setTheme(int theme);
    /// Starts that stage of the current theme. When it cannot be loaded, the page stays as it was.
    void goStage(int theme, int stage);
    void goBack();
};

} // namespace quorvane
