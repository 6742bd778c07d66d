// Plays a level and writes a screenshot of each of its steps, for a person to look at.

#include <iostream>

#include "CommandLine.h"
#include "Walkthrough.h"

namespace {

using namespace play;

void photograph(const Walkthrough& walkthrough, const std::filesystem::path& folder) {
    Player player;
    int number = 0;
    // Set before the level opens, so that the notes made here and those of the walkthrough's moves
    // all become files.
    player.onNote = [&](const std::string& moment) {
        ++number;
        // Numbers below 10 get a zero so that the files sort in playing order: the first for the
        // air level is air-01-intro.png.
        const std::string name = walkthrough.name + (number < 10 ? "-0" : "-") + std::to_string(number) + "-" + moment;
        const std::filesystem::path file = folder / (name + ".png");
        // The exception ends the whole run, and main reports it with exit code 1.
        if (!savePng(player.screenshot(), file)) throw std::runtime_error("Cannot write " + file.string());
        std::cout << file.string() << '\n';
    };
    player.openLevel(walkthrough.level);
    player.wait(1.5);
    player.note("intro");
    walkthrough.finish(player);
    player.wait(1);
    player.note("fanfare");
    player.wait(4);
    player.note("end");
}

}  // namespace

int main(int count, char** words) try {
    host::CommandLine line(count, words);
    const std::optional<std::string> folder = line.value("--out");
    const auto level = static_cast<int>(line.number("--level", 0));
    line.finish();
    if (!folder) throw std::runtime_error("Usage: screenshots --out DIR [--level N]");

    std::filesystem::create_directories(*folder);
    for (const auto& [number, walkthrough] : Walkthrough::all()) {
        // Each level gets a new Player and its own numbering. A number that no walkthrough has
        // writes nothing and still ends with 0.
        if (level == 0 || level == number) photograph(*walkthrough, *folder);
    }
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "screenshots: " << problem.what() << '\n';
    return 1;
}
