/*
 * Builds a widget tree from JSON. load parses the file and addChildren walks it, with makeWidget
 * creating each node by its type and place setting the common properties. Helpers report malformed
 * input by throwing, and load catches it, so a half-built tree is dropped. Pinned widgets are
 * gathered on the way and positioned by layOut once the tree stands.
 */
#include "engine/widgets/Layout.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/services/Assets.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int deepestNesting = 32;
constexpr float largestNumber = 1e5f;

float number(const Json& value) {
    const auto result = value.get<double>();
    // The negated comparison makes NaN fail as well. The bound also keeps the later casts to int
    // in range.
    if (!(std::abs(result) <= largestNumber)) {
        throw std::runtime_error("a number is out of range");
    }
    return static_cast<float>(result);
}

Vec2 vec2(const Json& pair) {
    return {number(pair.at(0)), number(pair.at(1))};
}

Size size2(const Json& pair) {
    return {number(pair.at(0)), number(pair.at(1))};
}

Color colorOf(const Json& channels) {
    const auto channel = [&](int index) {
        return static_cast<std::uint8_t>(static_cast<int>(number(channels.at(index))));
    };
    return {channel(0), channel(1), channel(2)};
}

/// A text, or a table of texts by language in which "en" stands for the rest.
std::string localised(const Json& value) {
    if (!value.is_object()) {
        return value.get<std::string>();
    }
    // A table with neither the current language nor "en" throws, which rejects the whole layout.
    return value.at(value.contains(runtime().language()) ? runtime().language() : "en").get<std::string>();
}

std::shared_ptr<Node> makeText(const Json& entry) {
    auto label = Label::create(localised(entry.at("text")), localised(entry.at("font")), number(entry.at("fontSize")));
    // operator[] on a const Json needs the key to exist, so optional keys are tested first.
    if (entry.contains("color")) {
        label->setTextColor(colorOf(entry["color"]));
    }
    if (entry.contains("outline")) {
        label->setOutline(entry.contains("outlineColor") ? colorOf(entry["outlineColor"]) : black,
                          static_cast<int>(number(entry["outline"])));
    }
    if (entry.contains("fit")) {
        label->shrinkToFit(size2(entry["fit"]));
    }
    label->setAlignment(Align::Centre);
    return label;
}

std::shared_ptr<Node> makeWidget(const Json& entry) {
    const auto type = entry.at("type").get<std::string>();
    if (type == "node") {
        auto node = std::make_shared<Node>();
        node->setSize(size2(entry.at("size")));
        return node;
    }
    if (type == "sprite") {
        return Sprite::fromFile(localised(entry.at("picture")));
    }
    if (type == "button") {
        return Button::create(localised(entry.at("picture")));
    }
    if (type == "text") {
        return makeText(entry);
    }
    if (type == "bar") {
        auto bar = std::make_shared<LoadingBar>();
        bar->showFile(localised(entry.at("picture")));
        return bar;
    }
    if (type == "scroll") {
        const Size view = size2(entry.at("size"));
        const Size content = size2(entry.at("content"));
        using enum ScrollView::Direction;
        // Content no wider than the view scrolls vertically, whatever its height.
        return std::make_shared<ScrollView>(content.width > view.width ? Horizontal : Vertical, view, content);
    }
    throw std::runtime_error("unknown type " + type);
}

// An absent position, anchor or scale keeps what the widget has already, such as the centred
// anchor of a text.
void place(Node& node, const Json& entry) {
    node.setName(entry.value("name", ""));
    node.setVisible(entry.value("visible", true));
    if (entry.contains("position")) {
        node.setPosition(vec2(entry["position"]));
    }
    if (entry.contains("anchor")) {
        node.setAnchor(vec2(entry["anchor"]));
    }
    if (entry.contains("scale")) {
        node.setScale(number(entry["scale"]));
    }
}

void addChildren(Node& parent, const Json& entry, std::vector<Layout::Pin>& pins, int depth) {
    // The root is depth 0, so widgets may sit up to 32 levels below it; the bound keeps a deeply
    // nested file from exhausting the stack here.
    if (depth > deepestNesting) {
        throw std::runtime_error("the widgets are nested too deeply");
    }
    if (!entry.contains("children")) {
        return;
    }
    // Children of a scroll view go into its content, so their pins measure against that content.
    auto* scrollView = dynamic_cast<ScrollView*>(&parent);
    for (const Json& child : entry["children"]) {
        Node* node = (scrollView ? scrollView->content() : parent).addChild(makeWidget(child));
        place(*node, child);
        if (child.contains("pin")) {
            // Must follow place: for a pinned widget, the position from the file serves as the
            // offset from the pinned point.
            pins.push_back({node, vec2(child["pin"]), node->position()});
        }
        addChildren(*node, child, pins, depth + 1);
    }
}

} // namespace

std::shared_ptr<Layout> Layout::load(std::string_view file) {
    const auto text = assets().readText(file);
    if (!text) {
        return nullptr;
    }
    try {
        const Json root = Json::parse(*text);
        auto layout = std::make_shared<Layout>();
        layout->setSize(size2(root.at("size")));
        addChildren(*layout, root, layout->pins_, 0);
        layout->layOut();
        return layout;
    } catch (const std::exception& error) {
        logError("cannot read the layout %s: %s", std::string(file).c_str(), error.what());
        return nullptr;
    }
}

void Layout::layOut() {
    for (const Pin& pin : pins_) {
        if (pin.node && pin.node->parent()) {
            const Size room = pin.node->parent()->size();
            // Starts from the stored offset and not the current position, so repeated calls do not
            // add up. In a parent of 800 by 600, a share of (0.5, 1) and an offset of (10, -20)
            // give (410, 580).
            pin.node->setPosition(Vec2{room.width * pin.share.x, room.height * pin.share.y} + pin.offset);
        }
    }
}

} // namespace engine
