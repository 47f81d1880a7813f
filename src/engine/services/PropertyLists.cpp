// The assets that are XML property lists: sprite sheets and the animation list.

#include "engine/base/Log.h"
#include "engine/services/Assets.h"

#include <pugixml.hpp>

#include <cstdio>

namespace engine {
namespace {

// Exclusive: a delay of 3600 seconds or more is refused.
constexpr float longestFrameSeconds = 3600;

/// In a <dict>, each <key> is followed by its value.
pugi::xml_node valueOf(pugi::xml_node dict, std::string_view key) {
    for (const pugi::xml_node entry : dict.children("key")) {
        if (key == entry.child_value()) {
            return entry.next_sibling();
        }
    }
    // An empty node is a valid argument to a further `valueOf`, which finds no keys in it.
    // Look-ups can therefore be nested and checked once at the end.
    return {};
}

/// The root's entry `section`; logs an error when there is none.
pugi::xml_node openSection(pugi::xml_document& document, const std::string& path, const char* section) {
    // The caller owns the document because the node returned points into it and is useless once it
    // is destroyed.
    const pugi::xml_parse_result result = document.load_file(path.c_str());
    const pugi::xml_node found = result ? valueOf(document.child("plist").child("dict"), section) : pugi::xml_node();
    if (!found) {
        logError("cannot read the %s of %s: %s", section, path.c_str(),
                 result ? "there are none" : result.description());
    }
    return found;
}

/// From "{{x,y},{width,height}}", if that lies within the sheet.
std::optional<Rect> parseArea(const char* text, Size sheet) {
    Rect area;
    // A space in the pattern matches any amount of white space, even none. "{{2,3},{10,20}}" gives
    // x 2, y 3, width 10 and height 20.
    const bool whole = std::sscanf(text, " {{%f ,%f } , {%f ,%f", &area.x, &area.y, &area.width, &area.height) == 4;
    // Every bound is a test that must hold, so a NaN, which `%f` accepts, is turned down as well.
    const bool inside = area.x >= 0 && area.y >= 0 && area.right() <= sheet.width && area.top() <= sheet.height;
    return whole && inside && area.width > 0 && area.height > 0 ? std::optional(area) : std::nullopt;
}

} // namespace

void Assets::loadSheet(std::string_view plist) {
    const auto path = locate(plist);
    pugi::xml_document document;
    const pugi::xml_node frames = path ? openSection(document, *path, "frames") : pugi::xml_node();
    // `metadata` is an entry beside `frames` in the root dict, hence the step up to the parent.
    // Without frames this is an empty text that goes unused.
    const char* pictureFile = valueOf(valueOf(frames.parent(), "metadata"), "textureFileName").child_value();
    // `frames` can be found only when `path` is set, which makes `*path` valid here and below.
    const FramePtr sheet = frames ? pictureBeside(*path, pictureFile) : nullptr;
    if (!sheet) {
        return;
    }
    // The frames below share this one texture, so the filter applies to all of them.
    sheet->texture->setFilter(Filter::Nearest);
    for (const pugi::xml_node key : frames.children("key")) {
        const std::string name = key.child_value();
        if (const auto area = parseArea(valueOf(key.next_sibling(), "frame").child_value(), sheet->texture->size())) {
            // A frame of the same name from an earlier sheet is replaced. A bad area skips just
            // its own frame.
            frames_[name] = std::make_shared<Frame>(Frame{name, sheet->texture, *area});
        } else {
            logError("the frame %s of %s is not on its sheet", name.c_str(), path->c_str());
        }
    }
}

// Call it after `loadSheet` for the sheets it draws on: the names are resolved to frames here, not
// when the animation plays.
void Assets::loadAnimations(std::string_view plist) {
    const auto path = locate(plist);
    if (!path) {
        return;
    }
    pugi::xml_document document;
    for (const pugi::xml_node key : openSection(document, *path, "animations").children("key")) {
        Animation animation{{}, valueOf(key.next_sibling(), "delay").text().as_float()};
        for (const pugi::xml_node name : valueOf(key.next_sibling(), "frames").children("string")) {
            // An unknown name is left out and the rest keep their order, so the animation is
            // refused only if no frame remains.
            if (FramePtr found = frame(name.child_value())) {
                animation.frames.push_back(std::move(found));
            }
        }
        // A missing delay reads as 0 and fails this test.
        if (!animation.frames.empty() && animation.secondsPerFrame > 0 &&
            animation.secondsPerFrame < longestFrameSeconds) {
            animations_[key.child_value()] = std::make_shared<Animation>(std::move(animation));
        } else {
            logError("the animation %s of %s lacks frames or a delay", key.child_value(), path->c_str());
        }
    }
}

} // namespace engine
