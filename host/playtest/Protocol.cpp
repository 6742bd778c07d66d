/*
 * Turns a line of text into calls on a Playtest and the outcome into one JSON object. The first
 * word selects the command in carryOut, and Arguments reads the rest of the same stream. The
 * answer then gives the time, the scene and the events gathered since the previous answer,
 * followed by what the command adds. A bad command puts an "error" there instead, so a script can
 * go on after it.
 */
#include "Protocol.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace host {

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

// In seconds. At 60 frames a second this is 60,000,000 frames at most, which fits a long of 32
// bits.
constexpr double kLongestWait = 1e6;

// The one exception that becomes an "error" in the answer. Others pass through answer() to its
// caller.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words after a command's name. Each reader takes all of them, so a bad command is refused before it acts.
class Arguments {
public:
    explicit Arguments(std::istream& words) : words_(words) {}

    void none() {
        if (std::string extra; words_ >> extra) throw BadCommand("unexpected \"" + extra + "\"");
    }

    Point point() {
        // Braces evaluate from left to right, so the first number is x. The arguments of a call in
        // parentheses would have no fixed order.
        const Point point{number(), number()};
        none();
        return point;
    }

    long frames() {
        const double seconds = number();
        none();
        if (seconds < 0 || seconds > kLongestWait) throw BadCommand("the time is out of range");
        // Rounded to the nearest frame: 0.2 seconds are 12 frames, 0.01 (0.6 of a frame) is one,
        // and 0.008 (0.48) is none.
        return std::lround(60 * seconds);
    }

    std::string file() {
        std::string name;
        // The rest of the line is the name, so it may have spaces inside. Blanks before it are
        // skipped, and blanks or a carriage return after it are cut off. With nothing but blanks
        // left, getline fails and the name counts as missing.
        if (!std::getline(words_ >> std::ws, name)) throw BadCommand("a file name is missing");
        return name.erase(name.find_last_not_of(" \t\r") + 1);
    }

private:
    double number() {
        double value = 0;
        if (!(words_ >> value)) throw BadCommand("a number is missing");
        return value;
    }

    std::istream& words_;
};

/// Without the noise of the last digits, and never -0.
double tidy(double value) {
    // For example, -0.00001 * 1e4 = -0.1 rounds to -0, and adding 0.0 turns that into plain 0.
    return std::round(value * 1e4) / 1e4 + 0.0;
}

Json describe(const TimedEvent& event) {
    const auto as = [&](const char* kind, const Json& fields) {
        Json json{{"t", tidy(event.time)}, {"event", kind}};
        json.update(fields);
        return json;
    };
    // A two-element array, which the JSON library takes for a key and its value when it stands in
    // a list of such pairs. Alone in braces it would be ambiguous, so kinds with no other field
    // say Json::object.
    const Json name{"name", event.name};
    switch (event.kind) {
        case Event::Kind::Sound: return as("sound", {name, {"id", event.id}, {"loop", event.loop}});
        case Event::Kind::Stop: return as("stop", {name, {"id", event.id}});
        case Event::Kind::StopAll: return as("stopall", Json::object());
        case Event::Kind::Music: return as("music", Json::object({name}));
        case Event::Kind::Volume: return as("volume", {name, {"value", event.value}});
        case Event::Kind::Particles: return as("particles", Json::object({name}));
        case Event::Kind::Scene: return as("scene", Json::object({name}));
        case Event::Kind::Host: return as("host", Json::object({name}));
        case Event::Kind::Missing: return as("missing", Json::object({name}));
    }
    return {};
}

// Position, scale and rotation are the sprite's own values. "at" (its pivot) and "box" (left,
// bottom, right, top) have gone through toScreen, so "at" is in the units that the touch commands
// take.
Json describe(const Sprite& sprite) {
    const Point at = sprite.toScreen()(sprite.pivot());
    const Rect box = sprite.toScreen().bounds(Rect::of(sprite.size()));
    return {{"name", sprite.picture()},
            {"x", tidy(sprite.position().x)},
            {"y", tidy(sprite.position().y)},
            {"sx", tidy(sprite.scale().x)},
            {"sy", tidy(sprite.scale().y)},
            {"rotation", tidy(sprite.rotation())},
            {"opacity", sprite.opacity()},
            {"z", sprite.z()},
            {"tag", sprite.tag()},
            {"shown", sprite.isShownWithAncestors()},
            {"at", {tidy(at.x), tidy(at.y)}},
            {"box", {tidy(box.left), tidy(box.bottom), tidy(box.right), tidy(box.top)}}};
}

/// Returns what the command adds to the answer.
Json carryOut(Playtest& playtest, const std::string& name, Arguments arguments) {
    // A new command that takes one point or nothing needs only an entry in one of these two
    // tables. The touches and "back" run a frame each; "pause", "resume" and "surface" run none.
    static const std::map<std::string, void (Playtest::*)(Point)> touches{
        {"down", &Playtest::down}, {"move", &Playtest::move}, {"up", &Playtest::up}};
    static const std::map<std::string, void (Playtest::*)()> signals{{"back", &Playtest::back},
                                                                     {"pause", &Playtest::pause},
                                                                     {"resume", &Playtest::resume},
                                                                     {"surface", &Playtest::recreateSurface}};
    Json extra = Json::object();
    if (touches.contains(name)) {
        (playtest.*touches.at(name))(arguments.point());
    } else if (signals.contains(name)) {
        arguments.none();
        (playtest.*signals.at(name))();
    } else if (name == "wait") {
        for (long left = arguments.frames(); left > 0; --left) playtest.frame();
    } else if (name == "look") {
        arguments.none();
        extra["nodes"] = Json::array();
        for (const Sprite* sprite : playtest.sprites()) extra["nodes"].push_back(describe(*sprite));
    } else if (name == "shot") {
        const std::string file = arguments.file();
        if (!savePng(playtest.screenshot(), file)) throw BadCommand("cannot write " + file);
    } else {
        throw BadCommand("unknown command \"" + name + "\"");
    }
    return extra;
}

}  // namespace

std::string answer(Playtest& playtest, const std::string& command, bool withFrameTimes) {
    std::istringstream words(command);
    std::string name;
    // An empty line leaves the name empty and is answered as an unknown command, so every line
    // gets its answer.
    words >> name;
    Json extra;
    try {
        extra = carryOut(playtest, name, Arguments(words));
    } catch (const BadCommand& problem) {
        extra = {{"error", problem.what()}};
    }

    // Built after the command has run, so time, scene and events show the state it left behind,
    // also when it was refused.
    Json json{{"t", tidy(playtest.time())}, {"scene", playtest.scene()}, {"events", Json::array()}};
    for (const TimedEvent& event : playtest.takeEvents()) json["events"].push_back(describe(event));
    if (withFrameTimes) json["ms"] = playtest.takeFrameMilliseconds();
    json.update(extra);
    // Bytes that are not valid UTF-8, perhaps from a word of the script repeated in an error, are
    // replaced, where the default would throw. The -1 keeps the answer on one line.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace host
