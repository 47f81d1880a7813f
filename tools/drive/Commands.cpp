/*
 * Turns a line of text into one action on the Driver and one line of JSON. Words hands out the
 * arguments in order and throws when one is missing or unsuitable; the small functions read what
 * they need from it and fill in the reply. carryOut finds the function in the commands table,
 * which also supplies the help text, and execute turns an error into a failed reply. Since
 * arguments are consumed as they are read, each function has to read them in the order the script
 * gives them.
 */
#include "drive/Commands.h"

#include "core/GameManager.h"
#include "drive/Monkey.h"
#include "engine/services/Store.h"
#include "world/HelloWorld.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace quorvane {
namespace {

using Json = nlohmann::ordered_json;
template <class T, std::size_t Count> using Choices = std::array<std::pair<std::string_view, T>, Count>;

// The carriage return is included so that lines from files with Windows line ends work.
constexpr std::string_view blanks = " \t\r";

// Read in both directions: from word to key when a script runs, and from key to word in keyName.
constexpr Choices<Key, 8> keys{{{"left", Key::Left},
                                {"right", Key::Right},
                                {"up", Key::Up},
                                {"down", Key::Down},
                                {"jump", Key::Jump},
                                {"fire", Key::Fire},
                                {"off", Key::GetOff},
                                {"back", Key::Back}}};
constexpr Choices<bool, 2> keyDirections{{{"down", true}, {"up", false}}};
constexpr Choices<TouchPhase, 4> touchPhases{{{"down", TouchPhase::Began},
                                              {"move", TouchPhase::Moved},
                                              {"up", TouchPhase::Ended},
                                              {"cancel", TouchPhase::Cancelled}}};
constexpr Choices<bool, 2> hostVerbs{{{"hold", true}, {"answer", false}}};
constexpr Choices<StandIns::Answer, 3> answers{
    {{"ok", StandIns::Answer::Ok}, {"fail", StandIns::Answer::Fail}, {"cancel", StandIns::Answer::Cancel}}};

// Accepts the text only as a whole, so "12x" and an empty text give nothing, and so does a number
// too large for its type. from_chars also reads "inf" and "nan" as floating-point values; isfinite
// turns those away.
template <class Number> std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// What is left to read of a command line.
class Words {
public:
    // Keeps a view of the line, not a copy, so the line must outlive this object. Trimming here
    // and after each take means that atEnd only has to look for an empty view.
    explicit Words(std::string_view line) : left(line.substr(0, commentStart(line))) { trim(); }

    bool atEnd() const { return left.empty(); }
    // With no blank left the search gives npos, and take then hands over everything up to the end.
    std::string word() { return take(left.find_first_of(blanks)); }
    std::string rest() { return take(left.size()); }

    template <class Number> Number number() {
        const std::string text = word();
        const auto parsed = parseNumber<Number>(text);
        return parsed ? *parsed : throw DriveError(text + " is not a suitable number");
    }
    int count() {
        const int frames = number<int>();
        return frames >= 0 ? frames : throw DriveError("a count cannot be negative");
    }
    // The braces guarantee that x is read before y; the arguments of an ordinary call could be
    // evaluated in either order.
    Vec2 point() { return {number<float>(), number<float>()}; }

    template <class T, std::size_t Count> T choice(const Choices<T, Count>& choices) {
        const std::string text = word();
        const auto found = std::ranges::find(choices, text, [](const auto& entry) { return entry.first; });
        return found != choices.end() ? found->second : throw DriveError(text + " is not known here");
    }

private:
    // A # starts a comment only at the start of the line or after a blank, so "a#b" stays one
    // word. Without a comment both searches give npos, and the whole line is kept.
    static std::size_t commentStart(std::string_view line) {
        return line.starts_with('#') ? 0 : std::min(line.find(" #"), line.find("\t#"));
    }
    std::string take(std::size_t length) {
        if (atEnd()) {
            throw DriveError("an argument is missing");
        }
        std::string taken(left.substr(0, length));
        // Goes by the size of what was taken, because length may be npos or more than is left, and
        // remove_prefix must not go past the end.
        left.remove_prefix(taken.size());
        trim();
        return taken;
    }
    void trim() {
        // In a line of blanks alone the first search gives npos, and min limits it to the size.
        // The second then also gives npos, which plus one wraps to 0 and leaves the view empty.
        left.remove_prefix(std::min(left.find_first_not_of(blanks), left.size()));
        left = left.substr(0, left.find_last_not_of(blanks) + 1);
    }

    std::string_view left;
};

// Tries the narrower types first: "true" becomes 1, "3" an integer and "3.5" a real number. An
// integer beyond 64 bits still fits as a real, and whatever is no finite number stays text.
Store::Value toValue(const std::string& text) {
    if (text == "true" || text == "false") {
        return std::int64_t{text == "true"};
    }
    if (const auto integer = parseNumber<std::int64_t>(text)) {
        return *integer;
    }
    const auto real = parseNumber<double>(text);
    return real ? Store::Value(*real) : text;
}

// Adds to what the reply already holds. The list of enemies is created before the loop, so it is
// present even when there are none.
void addStageState(Json& state, const HelloWorld& stage) {
    const Droppable& hero = *stage.player;
    state["stars"] = stage.starCount;
    state["hasKey"] = stage.hasKey;
    state["stageOver"] = stage.stageOver;
    state["hero"] = {{"x", hero.position().x}, {"y", hero.position().y}, {"vx", hero.velocity.x},
                     {"vy", hero.velocity.y},  {"energy", hero.energy},  {"onGround", hero.onGround}};
    state["enemies"] = Json::array();
    for (const Droppable& enemy : stage.enemies) {
        state["enemies"].push_back(
            {{"kind", enemy.kind}, {"x", enemy.position().x}, {"y", enemy.position().y}, {"energy", enemy.energy}});
    }
}

// Leaves the driver alone, so the game is not launched by it and a script can prepare saved values
// first. The value is the rest of the line and may contain blanks.
void set(Driver& /*driver*/, Words& words, Json& /*reply*/) {
    const std::string key = words.word();
    store().set(key, toValue(words.rest()));
}

void get(Driver& /*driver*/, Words& words, Json& reply) {
    const Store::Value* value = store().find(words.word());
    // A key that was never saved gives null, which a script can tell from 0 or an empty text.
    reply["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void seed(Driver& driver, Words& words, Json& /*reply*/) {
    // Launching comes before seeding, so nothing the launch draws can use up numbers of the new
    // sequence.
    driver.host();
    seedRandom(words.number<std::uint64_t>());
}

void step(Driver& driver, Words& words, Json& /*reply*/) {
    driver.step(words.count());
}

void key(Driver& driver, Words& words, Json& /*reply*/) {
    // The direction is read into a variable first, since "down" and "up" are also names of keys:
    // "key up down" releases the down key.
    const bool down = words.choice(keyDirections);
    down ? driver.keyDown(words.choice(keys)) : driver.keyUp(words.choice(keys));
}

void touch(Driver& driver, Words& words, Json& /*reply*/) {
    // Phase and finger are read in statements of their own, because the order in which a call
    // evaluates its arguments is not fixed.
    const TouchPhase phase = words.choice(touchPhases);
    const int finger = words.number<int>();
    driver.touch(phase, finger, words.point());
}

void tap(Driver& driver, Words& words, Json& /*reply*/) {
    driver.tap(words.point());
}

void press(Driver& driver, Words& words, Json& /*reply*/) {
    driver.press(words.rest());
}

void stage(Driver& driver, Words& words, Json& /*reply*/) {
    const int theme = words.number<int>();
    driver.startStage(theme, words.number<int>());
}

void host(Driver& driver, Words& words, Json& /*reply*/) {
    if (words.choice(hostVerbs)) {
        driver.host().standIns.hold();
    } else if (!driver.host().standIns.answer(words.choice(answers))) {
        throw DriveError("nothing waits for an answer");
    }
}

void monkey(Driver& driver, Words& words, Json& /*reply*/) {
    Monkey(driver).play(words.count());
}

void state(Driver& driver, Words& /*words*/, Json& reply) {
    // The balances and scenes below belong to a launched game, so it is launched before they are
    // read.
    driver.host();
    reply = {{"page", game().getPage()},
             {"scenes", scenes().depth()},
             {"coins", game().getCoin()},
             {"gems", game().getGem()}};
    // A stage that exists but is not running adds nothing; the reply then ends with the balances.
    if (const HelloWorld* layer = game().getCurrentStageLayer(); layer && layer->isRunning()) {
        addStageState(reply, *layer);
    }
}

void nodes(Driver& driver, Words& /*words*/, Json& reply) {
    driver.host();
    reply["nodes"] = Json::array();
    for (const Seen& seen : visibleNodes()) {
        // Pairs that begin with a text become the members of an object, while the four plain
        // numbers of the box become an array.
        reply["nodes"].push_back({{"picture", seen.picture},
                                  {"name", seen.node->name()},
                                  {"text", seen.text},
                                  {"tag", seen.node->tag()},
                                  {"box", {seen.box.x, seen.box.y, seen.box.width, seen.box.height}}});
    }
}

void shot(Driver& driver, Words& words, Json& reply) {
    reply["drawCalls"] = driver.screenshot(words.rest());
}

// One entry for each command: its word, two texts for the help, and the function that carries it
// out. The function adds its results to the reply, which starts as an empty object.
struct Command {
    const char* name;
    const char* arguments;
    const char* effect;
    void (*run)(Driver&, Words&, Json& reply);
};

// The size is written out and has to grow with the table. A size larger than the number of entries
// would leave null pointers at the end, which the search would compare with a name.
constexpr std::array<Command, 14> commands{{
    {"set", "KEY VALUE", "writes a saved value; the game launches at the first command but set and get", set},
    {"get", "KEY", "reads a saved value", get},
    {"seed", "N", "reseeds the game's generator", seed},
    {"step", "N", "runs N frames", step},
    {"key", "down|up K", "K is left, right, up, down, jump, fire, off or back", key},
    {"touch", "down|move|up|cancel ID X Y", "one finger, in design points from the bottom left", touch},
    {"tap", "X Y", "down, a frame, up, a frame", tap},
    {"press", "NAME", "taps the frontmost node with that picture, name or text", press},
    {"stage", "T S", "starts stage T-S, past locks and the opening", stage},
    {"host", "hold | answer ok|fail|cancel", "keeps back the answers to purchases and videos; gives the oldest", host},
    {"monkey", "N", "N frames of random input", monkey},
    {"state", "", "page, scenes and balances; in a stage also the hero and the enemies", state},
    {"nodes", "", "each visible node with a picture, name or text, back to front", nodes},
    {"shot", "FILE", "writes a PNG of the screen", shot},
}};

Json carryOut(Driver& driver, Words& words) {
    const std::string name = words.word();
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) {
        throw DriveError("there is no command " + name);
    }
    Json reply = Json::object();
    command->run(driver, words, reply);
    // Only the command knows how many words it needs, so a surplus shows after it has run: "step 5
    // 6" runs five frames and then fails because of the 6.
    if (!words.atEnd()) {
        throw DriveError("too many arguments: " + words.rest());
    }
    return reply;
}

std::string oneLine(const Json& json) {
    // Compact, with line breaks inside texts escaped, so the result is one line. Bytes that are
    // not valid UTF-8 are replaced; the strict setting would throw an exception that is not a
    // std::runtime_error and so would pass through execute.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

Reply execute(Driver& driver, const std::string& line) {
    Words words(line);
    try {
        // A blank line or a comment gives an empty text, while a command with nothing to tell
        // gives "{}".
        return {words.atEnd() ? "" : oneLine(carryOut(driver, words))};
    } catch (const std::runtime_error& error) {
        return {oneLine({{"error", error.what()}}), true};
    }
}

std::string_view keyName(Key key) {
    // The key has to be in the table, as the result of the search is used without a check. A new
    // Key needs its entry there.
    return std::ranges::find(keys, key, [](const auto& entry) { return entry.second; })->first;
}

std::string commandsHelp() {
    std::string help = "Commands:";
    for (const Command& command : commands) {
        // The columns hold 7 and 30 characters. The longest name has 6 and the longest arguments
        // 28, so a longer one would need wider columns to stay apart from its neighbour.
        help += formatText("\n  %-7s%-30s%s", command.name, command.arguments, command.effect);
    }
    return help;
}

} // namespace quorvane
