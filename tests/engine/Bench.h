/*
 * Runs the engine without the game, so that a test can build scenes by hand, send them input, step
 * frames and look at the resulting pixels and events. A test calls launch() itself, or derives
 * from RunningBench, whose constructor does so; until then `layer` is null and `game` is empty.
 * The first scene puts its probe into `layer`, to which tests add their nodes and from which they
 * read the input received.
 */
#pragma once

#include <fstream>

#include "Engine.h"
#include "Matchers.h"

namespace play {

using namespace engine;

/// The real engine with an empty scene in place of the game, and an asset folder of its own.
class Bench : public testing::Test {
protected:
    /// Writes down its input.
    class Probe : public Layer {
    public:
        Probe() {
            setTouchEnabled(true);
            setBackKeyEnabled(true);
        }

        void touchBegan(Point touch) override { record("began", touch); }
        void touchMoved(Point touch) override { record("moved", touch); }
        void touchEnded(Point touch) override { record("ended", touch); }
        void backKeyPressed() override { input.emplace_back("back"); }
        void tick() { ++ticks; }

        std::vector<std::string> input;
        int ticks = 0;

    private:
        void record(const std::string& what, Point touch) {
            input.push_back(what + " " + std::to_string(std::lround(touch.x)) + " " +
                            std::to_string(std::lround(touch.y)));
        }
    };

    /// Files have to be in `assets` by then.
    void launch() {
        class Blank : public Application {
        public:
            explicit Blank(SceneEntry first) : first_(std::move(first)) {}

            void onLaunch(Size) override {
                setDesignSize({1024, 768});
                replaceScene(first_);
            }

        private:
            SceneEntry first_;
        };
        // Launching again replaces the running engine with a new one. The `data` folder stays the
        // same, and `layer` is set anew when the new first scene is built.
        game.emplace(host::Playtest::Options{.data = data.path(), .assets = assets.path()},
                     std::make_unique<Blank>(entry("First", layer)));
    }

    /// For a scene with one probe, which is put into `probe` when the scene is built.
    static SceneEntry entry(const std::string& name, Probe*& probe) {
        // The variable is captured by reference and written each time the scene is built, so it
        // has to outlive the entry.
        return [name, &probe] {
            auto scene = std::make_unique<Scene>(name);
            probe = scene->add(std::make_unique<Probe>());
            return scene;
        };
    }

    static Sprite* addBlock(Node& parent, Colour colour, Point position, const Look& look = {},
                            Size size = {100, 100}) {
        const Image pixels(static_cast<int>(size.width), static_cast<int>(size.height), colour.premultiplied());
        return parent.add(std::make_unique<Sprite>(std::make_shared<Texture>("block", pixels)), position, look);
    }

    void writeAsset(const std::string& name, const std::string& contents) const {
        std::ofstream(assets.path() / name, std::ios::binary) << contents;
    }

    void runFrames(int count) {
        while (count-- > 0) game->frame();
    }

    Colour pixelAt(Point point) {
        // The screen has 1366 columns for 1024 design units and counts its rows from the top: the
        // point (300, 200) is read at column 400, row 568.
        return game->screenshot().at(static_cast<int>(point.x * 1366 / 1024), static_cast<int>(768 - point.y));
    }

    std::vector<std::string> namesOf(Event::Kind kind) {
        std::vector<std::string> names;
        for (const Event& event : game->takeEvents()) {
            if (event.kind == kind) names.push_back(event.name);
        }
        return names;
    }

    // Both folders are declared before `game`, so they are destroyed after it.
    TemporaryFolder data;
    TemporaryFolder assets;
    Probe* layer = nullptr;
    std::optional<host::Playtest> game;
};

class RunningBench : public Bench {
protected:
    RunningBench() { launch(); }
};

MATCHER_P(LooksLike, colour, "") {
    // Leaves room for rounding in blends: an expected 128 accepts 125 to 131. Alpha is not
    // compared.
    return std::abs(arg.red - colour.red) <= 3 && std::abs(arg.green - colour.green) <= 3 &&
           std::abs(arg.blue - colour.blue) <= 3;
}

inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Point kMiddle{512, 384};

}  // namespace play
