// build/playtest, as docs/playtest.md promises it to scripts.

#include <nlohmann/json.hpp>

#include "Matchers.h"
#include "Process.h"
#include "storage/Files.h"

namespace play {
namespace {

using Json = nlohmann::json;
using testing::Contains;

// Runs the program with a data folder of its own and talks to it in lines: one command out, one
// JSON answer back.
class Script {
public:
    explicit Script(Words options = {}) : playtest_(command(std::move(options))) {}

    /// Waits for each answer before it sends the next command, and returns the last.
    template <typename... More>
    Json ask(const std::string& first, const More&... more) {
        // The two sides stay in step because one line is read for each line written. A reply that
        // is not JSON makes the parser throw, which fails the test.
        playtest_.writeLine(first);
        Json answer = Json::parse(playtest_.readLine());
        if constexpr (sizeof...(more) > 0) answer = ask(more...);
        return answer;
    }

    std::string shot() {
        // The space in the name checks that the command takes the whole rest of its line as the
        // path.
        const std::filesystem::path file = data_.path() / "a shot.png";
        ask("shot " + file.string());
        const engine::Size size = engine::measurePng(file).value();
        EXPECT_EQ(std::pair(size.width, size.height), std::pair(1366.0, 768.0));
        return engine::readFile(file).value();
    }

    int finish() { return playtest_.finish(); }

private:
    Words command(Words options) const {
        // The words go in front of the caller's options, so the settings for the environment come
        // before the program and the options after it.
        options.insert(options.begin(), {"--unset=DISPLAY", program("playtest"), "--data", data_.path()});
        return options;
    }

    // Must stay above playtest_, whose initialiser calls command() and so needs the path. It also
    // outlives the process, which is destroyed first.
    TemporaryFolder data_;
    Process playtest_;
};

TEST(Protocol, ReportsTimeSceneAndEventsFromTheLaunchToTheMap) {
    Script script;
    EXPECT_EQ(script.ask("wait 0"), R"({"t": 0, "scene": "SplashScreen", "events": [
        {"t": 0, "event": "music", "name": "bg.mp3"},
        {"t": 0, "event": "volume", "name": "music", "value": 0.1},
        {"t": 0, "event": "scene", "name": "SplashScreen"}]})"_json);
    // Time passes in whole frames: 1.995 seconds are 119.7 frames, which become 120 and so 2
    // seconds. The events are those since the last answer, so the launch is not told again.
    EXPECT_EQ(script.ask("wait 1.995"), R"({"t": 2, "scene": "MainScreen_1", "events": [
        {"t": 1.5, "event": "sound", "name": "title.mp3", "id": 1, "loop": false},
        {"t": 1.5, "event": "scene", "name": "MainScreen_1"}]})"_json);
    // The key acts at 2 and the command then takes one frame, so the answer is timed 121 / 60 =
    // 2.0167.
    EXPECT_EQ(script.ask("back"), R"({"t": 2.0167, "scene": "MainScreen_1", "events": [
        {"t": 2, "event": "stopall"},
        {"t": 2, "event": "sound", "name": "tap.mp3", "id": 2, "loop": false},
        {"t": 2, "event": "host", "name": "showExitDialog"}]})"_json);
    // Three commands take a frame each: 124 / 60 = 2.0667.
    EXPECT_EQ(script.ask("down 621.5 389", "move 622 390", "up 622 390")["t"], 2.0667);
    EXPECT_EQ(script.ask("wait 1")["scene"], "LevelScreen");
    EXPECT_EQ(script.finish(), 0);
}

TEST(Protocol, LooksAtNodesInDrawingOrderAndInTheUnitsOfATouch) {
    Script script;
    const Json nodes = script.ask("wait 2.5", "look")["nodes"];
    EXPECT_EQ(nodes.at(0)["name"], "MainBg.png");
    EXPECT_THAT(nodes, Contains(testing::Truly(
                           [](const Json& node) { return node["name"] == "Eyeclose.png" && node["shown"] == false; })));

    Json play = nodes.at(1);
    const std::vector<double> box = play["box"];
    // The middle of the box must agree with "at", the place to touch, while "x" is a different
    // number.
    EXPECT_NEAR((box.at(0) + box.at(2)) / 2, 620.95, 0.01);
    EXPECT_NEAR((box.at(1) + box.at(3)) / 2, 388.94, 0.01);
    // The box has been checked with a tolerance, so it is taken out before the exact comparison.
    play.erase("box");
    EXPECT_EQ(play, R"({"name": "Play.png", "x": 657.27, "y": 388.94, "sx": 1, "sy": 1, "rotation": 0, "opacity": 255,
                        "z": 0, "tag": -1, "shown": true, "at": [620.9525, 388.94]})"_json);
}

TEST(Protocol, ABadCommandChangesNothing) {
    Script script;
    // The answer to "wait 2" has already taken the events, and look takes no time, so a later look
    // can be compared whole.
    const Json before = script.ask("wait 2", "look");
    for (const char* bad : {"", "jump", "down 621", "down 621 389 1", "down nan 3", "up x y", "wait", "wait -1",
                            "wait 1s", "back 2", "pause now", "shot", "shot /no/such/folder/a.png", "\xff"}) {
        // Even the empty line and the byte that is not valid UTF-8 must get an answer that parses
        // as JSON, or ask() would throw.
        EXPECT_TRUE(script.ask(bad).contains("error")) << bad;
        EXPECT_EQ(script.ask("look"), before) << bad;
    }
}

TEST(Protocol, PauseAndANewSurfaceLeaveTheGameAsItWas) {
    Script script;
    script.ask("wait 2");
    const std::string before = script.shot();
    EXPECT_EQ(script.ask("pause", "down 621 389", "wait 3", "surface", "resume")["t"], 2);
    // Compares the PNG files byte for byte. With EXPECT_TRUE a failure does not print them.
    EXPECT_TRUE(script.shot() == before);
    EXPECT_EQ(script.ask("wait 1"), R"({"t": 3, "scene": "MainScreen_1", "events": []})"_json);
    // Shows that the picture does change with time, without which the equality above would prove
    // little.
    EXPECT_FALSE(script.shot() == before);
}

TEST(Protocol, TheSeedDecidesAllChance) {
    const auto titleWith = [](const char* seed) { return Script({"--seed", seed}).ask("wait 6", "look"); };
    const Json first = titleWith("1");
    EXPECT_EQ(titleWith("1"), first);
    // Another seed may happen to give the same title, so one difference among three is enough.
    EXPECT_TRUE(titleWith("2") != first || titleWith("3") != first || titleWith("4") != first);
}

TEST(Protocol, TimesEachFrameWhenDrawing) {
    Script script({"--draw"});
    const std::vector<double> times = script.ask("wait 0.1")["ms"];
    // A tenth of a second is six frames, while the look below draws none and so has no times.
    EXPECT_THAT(times, testing::AllOf(testing::SizeIs(6), testing::Each(testing::Gt(0))));
    EXPECT_EQ(script.ask("look")["ms"], Json::array());
}

TEST(Protocol, ReportsMissingAssetsAndPlaysOn) {
    const TemporaryFolder empty;
    const Json answer = Script({"--assets", empty.path()}).ask("wait 2");
    EXPECT_THAT(answer["events"], Contains(R"({"t": 0, "event": "missing", "name": "SplashIPAD.png"})"_json));
    EXPECT_EQ(answer["scene"], "MainScreen_1");
}

}  // namespace
}  // namespace play
