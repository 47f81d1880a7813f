/*
 * Finds the numbered panels of a shop shelf, wires their buttons and moves the check mark that
 * shows the current choice. findPanels has to come first: it checks the parts that showPrice and
 * connect then use without a test, and it sets the tag that connect copies to each button.
 */
#include "shop/Shelf.h"

#include "core/GameManager.h"
#include "engine/text/Label.h"

namespace quorvane {
namespace {

constexpr const char* checkPicture = "yellowCheck.png";

} // namespace

std::vector<Node*> findPanels(const Node* shelf, const char* nameFormat, int count, bool (*hasParts)(const Node&)) {
    std::vector<Node*> panels;
    for (int index = 0; index < count; ++index) {
        const std::string name = formatText(nameFormat, index);
        Node* panel = shelf ? shelf->find(name) : nullptr;
        // One missing or incomplete panel empties the whole result, so callers need only test for
        // empty.
        if (!panel || !hasParts(*panel)) {
            logError("the shop's layout has no complete %s", name.c_str());
            return {};
        }
        panel->setTag(index);
        panels.push_back(panel);
    }
    return panels;
}

bool hasPriceButton(const Node& panel, const char* name) {
    const auto* button = panel.find<Button>(name);
    return button && button->find<Label>("lblPrice");
}

void showPrice(Node& button, int coins) {
    button.find<Label>("lblPrice")->setText(formatText("%d", coins));
}

void connect(Node& panel, const char* buttonName, Pressable::Handler onClick) {
    auto* button = panel.find<Button>(buttonName);
    // A handler receives the button alone, and reads from this tag which panel was pressed.
    button->setTag(panel.tag());
    button->setHandler(std::move(onClick));
}

Sprite* addCheckMark(ScrollView& shelf) {
    return shelf.content().addChild(Sprite::fromFile(checkPicture));
}

void moveCheckMark(Sprite& check, Vec2 position) {
    check.setPosition(position);
    game().showParticleExplosion(check.parent(), checkPicture, position);
}

} // namespace quorvane
