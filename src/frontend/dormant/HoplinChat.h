#pragma once

#include "frontend/StoryScene.h"

namespace quorvane {

/// The old rabbit gives the hero his mission. It shows only the speakers' faces, and leads nowhere.
class HoplinChat : public Conversation {
public:
    HoplinChat();

    static std::shared_ptr<HoplinChat> create();
    static std::shared_ptr<Scene> scene();

    void goStage(int /*unused*/) override {}

private:
    DialogueScript script(int number) const override;
};

} // namespace quorvane
