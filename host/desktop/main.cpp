/*
 * Turns the command line into a printed text or a running game. The options are all read and
 * line.finish() is called before anything acts on them; then one of three branches runs, with
 * --help winning over --version and both over the game. Whatever throws a std::exception on the
 * way ends in the handler around main, which prints the message and returns 1.
 */
#include <cstdlib>
#include <iostream>

#include "CommandLine.h"
#include "Desktop.h"
#include "Heap.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHelp = R"(Usage: tidytown [OPTION]...
Clean up the town, sort its waste and make something new of it.

  --fullscreen  start in full screen
  --data DIR    keep progress and saved pictures in DIR
                (default: $XDG_DATA_HOME/tidytown or ~/.local/share/tidytown)
  --assets DIR  take the pictures and sounds from DIR
  --help        show this text
  --version     show the version

Play with the mouse or a finger. Escape goes back, and F11 switches full screen.
)";

fs::path userDataDirectory() {
    // A relative XDG_DATA_HOME is passed over as if it were unset, and an empty HOME counts as
    // missing.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "tidytown";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tidytown";
    throw std::runtime_error("There is no home directory to keep progress in; name one with --data");
}

}  // namespace

int main(int count, char** words) try {
    host::poolFreedMemory();
    host::CommandLine line(count, words);
    const std::optional<std::string> data = line.value("--data");
    const std::optional<std::string> assets = line.value("--assets");
    const bool fullscreen = line.flag("--fullscreen");
    const bool help = line.flag("--help");
    const bool version = line.flag("--version");
    line.finish();

    if (help) {
        std::cout << kHelp;
    } else if (version) {
        std::cout << "Tidy Town " TIDYTOWN_VERSION "\n";
    } else {
        // userDataDirectory() runs only without --data, so a missing home directory is no error
        // when --data is given.
        host::Desktop({data ? fs::absolute(*data) : userDataDirectory(), assets.value_or(""), fullscreen}).run();
    }
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "tidytown: " << problem.what() << '\n';
    return 1;
}
