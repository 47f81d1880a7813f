#pragma once

#include "engine/scene/Node.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace quorvane {

/// An ordered list that shares the ownership of its nodes and may change while it is walked: a range-for visits every
/// member once, skips those removed meanwhile and reaches those added. Walking allocates nothing.
template <class T> class EntityList {
public:
    /// The list knows its walks in progress, and moves them along when a member leaves.
    class Walk {
    public:
        explicit Walk(const EntityList& list) : list(list), outer(list.innermostWalk) { list.innermostWalk = this; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() { list.innermostWalk = outer; }

        T& operator*() const { return *list.members[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= std::ssize(list.members); }

    private:
        friend EntityList;

        const EntityList& list;
        Walk* outer;
        std::ptrdiff_t index = 0;
    };

    EntityList() = default;
    EntityList(const EntityList&) = delete;
    EntityList& operator=(const EntityList&) = delete;

    void add(T& node) { members.push_back(engine::share(node)); }

    /// Harmless for a node that is no member. The node stays in the scene.
    void remove(const engine::Node& node) {
        const auto found = find(node);
        if (found == members.end()) {
            return;
        }
        for (Walk* walk = innermostWalk; walk; walk = walk->outer) {
            if (walk->index >= found - members.begin()) {
                --walk->index;
            }
        }
        members.erase(found);
    }

    bool contains(const engine::Node& node) const { return find(node) != members.end(); }
    bool empty() const { return members.empty(); }
    std::size_t size() const { return members.size(); }
    T& operator[](std::size_t index) const { return *members[index]; }
    T& back() const { return *members.back(); }

    Walk begin() const { return Walk(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    auto find(const engine::Node& node) const {
        return std::find_if(members.begin(), members.end(), [&](const auto& member) { return member.get() == &node; });
    }

    std::vector<std::shared_ptr<T>> members;
    mutable Walk* innermostWalk = nullptr;
};

} // namespace quorvane
