/*
 * Checks that a walk over an EntityList stays valid while its own loop body, or another walk
 * nested in it, removes and adds entries.
 */
#include "world/EntityList.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using engine::Node;

TEST(EntityListTest, WalksSurviveChangesMadeByInnerWalks) {
    EntityList<Node> list;
    const auto add = [&](const char* name) {
        const auto node = std::make_shared<Node>();
        node->setName(name);
        list.add(*node);
    };
    const auto removeAll = [&](std::string_view names) {
        for (const Node& node : list) {
            if (names.find(node.name()) != std::string_view::npos) {
                list.remove(node);
            }
        }
    };
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        add(name);
    }

    std::string visited;
    for (const Node& node : list) {
        visited += node.name();
        if (visited == "ab") {
            // Runs while b is being visited: d is removed before its turn and skipped, f joins at
            // the end and is still reached, and c, e and f remain.
            removeAll("abd");
            add("f");
        }
    }
    EXPECT_EQ(visited, "abcef");
    EXPECT_EQ(list.size(), 3);
}

} // namespace
} // namespace quorvane
