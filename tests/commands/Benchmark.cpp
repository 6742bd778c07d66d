// Plays the whole game with every frame drawn at 1366x768, and prints what each scene costs.

#include <GLES2/gl2.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>

#include "CommandLine.h"
#include "Walkthrough.h"

namespace {

using namespace play;

struct SceneCosts {
    std::string name;
    std::vector<double> frames;
    double opening = 0;  ///< The slowest of the frames in which it was built.
    double megabytes = 0;
};

// Picks an actual value, rounding the rank down: of 7 values the median is the fourth smallest,
// and of 200 the 99th percentile has index 197. The values are copied because nth_element reorders
// them. An empty list gives 0.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto rank = values.begin() + static_cast<long>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), rank, values.end());
    return *rank;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports kilobytes. The figure is the highest of the whole process so far and cannot
    // fall from scene to scene.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The median time from the start of a new process until `show` has put something on the screen.
double millisecondsToShow(void (*show)(const std::filesystem::path& data)) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        const TemporaryFolder data;
        const Clock::time_point start = Clock::now();
        // The child must leave through _exit inside show; if it returned, it would carry on with
        // this loop and fork children of its own.
        if (fork() == 0) show(data.path());
        // The clock stops when the child has ended, so its exit is part of the time.
        wait(nullptr);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return percentile(times, 0.5);
}

void showBareWindow(const std::filesystem::path&) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const host::Video video;
    const host::GlWindow window(video, host::kWindowWidth, host::kWindowHeight, SDL_WINDOW_HIDDEN);
    glClear(GL_COLOR_BUFFER_BIT);
    // Waits until the clear has really been carried out, not merely queued.
    glFinish();
    _exit(0);
}

void showSplash(const std::filesystem::path& data) {
    host::Playtest game({.data = data, .draw = true});
    game.frame();
    _exit(0);
}

std::vector<SceneCosts> playThrough(int onlyLevel) {
    std::vector<SceneCosts> scenes;
    std::string previous;
    Player player({.draw = true});
    player.onFrame = [&] {
        auto costs =
            std::find_if(scenes.begin(), scenes.end(), [&](auto& scene) { return scene.name == player.scene(); });
        // A new scene goes to the end, which keeps the scenes in the order of their first
        // appearance.
        if (costs == scenes.end()) costs = scenes.insert(costs, {.name = player.scene(), .frames = {}});
        const double milliseconds = player.game().takeFrameMilliseconds().at(0);
        // The exchange yields the scene of the frame before. A frame that differs from it is the
        // first of its scene and counts as opening; the rest count as ordinary frames. A scene
        // visited again keeps its slowest opening.
        if (std::exchange(previous, player.scene()) == player.scene()) {
            costs->frames.push_back(milliseconds);
        } else {
            costs->opening = std::max(costs->opening, milliseconds);
        }
        costs->megabytes = peakMegabytes();
    };
    player.wait(5);
    for (const auto& [level, walkthrough] : Walkthrough::all()) {
        // Level 0 stands for all levels.
        if (onlyLevel != 0 && level != onlyLevel) continue;
        player.forget();
        player.openLevel(level);
        player.wait(3);
        walkthrough->finish(player);
        player.wait(2);
        player.leaveLevel();
    }
    return scenes;
}

void print(const std::vector<SceneCosts>& scenes) {
    // The splash is one full-screen picture and nothing else.
    const double yardstick = percentile(scenes.front().frames, 0.5);
    std::printf("Yardstick, a frame with one full-screen picture: %.2f ms\n\n", yardstick);
    std::printf("%-22s %7s %18s %18s %18s %12s\n", "ms (yardsticks)", "frames", "median", "99th percentile", "opening",
                "peak so far");
    for (const SceneCosts& scene : scenes) {
        std::printf("%-22s %7zu", scene.name.c_str(), scene.frames.size());
        for (const double time : {percentile(scene.frames, 0.5), percentile(scene.frames, 0.99), scene.opening}) {
            // With a yardstick of 2 ms, a frame of 6 ms prints as 6.00 ( 3.0).
            std::printf(" %10.2f (%5.1f)", time, time / yardstick);
        }
        std::printf(" %9.0f MB\n", scene.megabytes);
    }
}

}  // namespace

int main(int count, char** words) try {
    host::CommandLine line(count, words);
    const auto level = static_cast<int>(line.number("--level", 0));
    line.finish();

    // Measured before the game is played here, so that the forked children do not inherit a
    // running game.
    const double bare = millisecondsToShow(showBareWindow);
    const double splash = millisecondsToShow(showSplash);
    std::printf("To the splash: %.0f ms, %.2f times a bare GL window's %.0f ms\n", splash, splash / bare, bare);
    print(playThrough(level));
    return 0;
} catch (const std::exception& problem) {
    std::fprintf(stderr, "benchmark: %s\n", problem.what());
    return 1;
}
