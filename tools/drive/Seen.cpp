/*
 * Lists what a scene shows, in drawing order, with each node's place on screen. `collect` walks
 * the tree and narrows the clip on the way down, `describe` keeps the nodes that can be named, and
 * `findOnScreen` searches the list from its end to get the frontmost.
 */
#include "drive/Seen.h"

#include "core/Prelude.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace quorvane {
namespace {

void describe(Node& node, const Rect& box, const Rect& clip, std::vector<Seen>& found) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const auto* label = dynamic_cast<const TextNode*>(&node);
    Seen seen{&node, sprite && sprite->frame() ? sprite->frame()->name : "", label ? label->text() : "", box,
              box.within(clip)};
    if (!seen.picture.empty() || !seen.text.empty() || !node.name().empty()) {
        found.push_back(std::move(seen));
    }
}

void collect(Node& node, Rect clip, std::vector<Seen>& found) {
    // A hidden node hides its whole subtree.
    if (!node.isVisible()) {
        return;
    }
    const Rect box = node.toScreen().bounds({0, 0, node.size().width, node.size().height});
    if (node.clipsChildren()) {
        clip = box.within(clip);
    }
    // Children with negative z are drawn behind their parent and so are listed before it. Stopping
    // at the first other child relies on the children being sorted by z.
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->z() < 0; ++child) {
        collect(**child, clip, found);
    }
    describe(node, box, clip, found);
    for (; child != node.children().end(); ++child) {
        collect(**child, clip, found);
    }
}

} // namespace

std::vector<Seen> visibleNodes() {
    return scenes().running() ? visibleNodesOf(*scenes().running()) : std::vector<Seen>();
}

std::vector<Seen> visibleNodesOf(Node& root) {
    std::vector<Seen> found;
    collect(root, {0, 0, windowSize().width, windowSize().height}, found);
    return found;
}

std::optional<Seen> findOnScreen(std::string_view name) {
    const std::vector<Seen> all = visibleNodes();
    const auto found = std::find_if(all.rbegin(), all.rend(),
                                    [name](const Seen& seen) { return seen.isOnScreen() && seen.isCalled(name); });
    return found != all.rend() ? std::optional(*found) : std::nullopt;
}

} // namespace quorvane
