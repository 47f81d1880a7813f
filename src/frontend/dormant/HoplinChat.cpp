/*
 * Supplies the lines and the skip button for one conversation, while the Conversation base runs
 * it. The dialogue is a fixed table, looked up by number.
 */
#include "frontend/dormant/HoplinChat.h"

#include <array>

namespace quorvane {

HoplinChat::HoplinChat() : Conversation(80) {
    addSkipButton("SKIP", 32, {winSize.width - 50, 30});
}

std::shared_ptr<HoplinChat> HoplinChat::create() {
    return std::make_shared<HoplinChat>();
}

std::shared_ptr<Scene> HoplinChat::scene() {
    return Scene::holding(create());
}

DialogueScript HoplinChat::script(int number) const {
    // A bar separates each picture from its words, and one entry can hold several speeches, as the
    // first does. The rabbit's pictures are marked with < and the hero's with >.
    static constexpr std::array<DialogueScript, scriptCount> scripts{
        "<grandRabbit1.PNG|Hello, rookie.|<grandRabbit1.PNG|I heard that you are after the dragon's horn.",
        ">pimoFace.png|Who are you?",
        "<grandRabbit1.PNG|The mission is to bring the dragon's horn.",
        ">pimoFace.png|What do I get if I complete the mission?",
        "<grandRabbit1.PNG|You can marry my dear princess.",
        ">pimoFace.png|What if she refuce to marry me or what if she is ugly?",
        "<grandRabbit1.PNG|Ho Ho Ho, she is really pretty.",
        ">pimoFace.png|I will be back with the horn, my lord.",
    };
    // Throws for a number outside the table instead of reading past it.
    return scripts.at(number);
}

} // namespace quorvane
