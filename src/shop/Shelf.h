#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

// The shop's two rows of panels, as its layout holds them.

namespace quorvane {

/// Tags each panel with its number. Gives none, and logs an error, unless the layout has every panel with every part,
/// so the parts of those that it gives can be used unchecked.
std::vector<Node*> findPanels(const Node* shelf, const char* nameFormat, int count, bool (*hasParts)(const Node&));

bool hasPriceButton(const Node& panel, const char* name);
void showPrice(Node& button, int coins);
/// The button takes its panel's tag.
void connect(Node& panel, const char* buttonName, Pressable::Handler onClick);

Sprite* addCheckMark(ScrollView& shelf);
/// With a burst.
void moveCheckMark(Sprite& check, Vec2 position);

} // namespace quorvane
