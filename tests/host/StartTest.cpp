// How build/tidytown starts, or refuses to.

#include "Matchers.h"
#include "Process.h"

namespace play {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

// Starts the game with a bare environment and a home folder of its own, then judges it by its exit
// code, its output and the files it leaves.
class Start : public testing::Test {
protected:
    // The words are settings for the environment, then the game, then its options. The working
    // folder is the root, so a path relative to the build folder would not be found.
    Process start(const Words& environment, const Words& options, const fs::path& game = program("tidytown")) const {
        Words command{"--chdir=/",
                      "--unset=DISPLAY",
                      "--unset=WAYLAND_DISPLAY",
                      "--unset=XDG_RUNTIME_DIR",
                      "SDL_VIDEODRIVER=offscreen",
                      "SDL_AUDIODRIVER=dummy",
                      "XDG_DATA_HOME=",
                      "HOME=" + home.path().string()};
        // Added after the defaults, so a test's own value for the same variable wins:
        // "SDL_VIDEODRIVER=" replaces "offscreen".
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(game);
        command.insert(command.end(), options.begin(), options.end());
        return Process(command);
    }

    /// The title is the first to write to the store.
    static bool reachesTheTitle(Process& game, const fs::path& data) {
        // A game that has ended stops the waiting at once, and the second check then turns that
        // into a failure.
        return eventually([&] { return game.hasEnded() || fs::exists(data / "progress.txt"); }) && !game.hasEnded();
    }

    TemporaryFolder home;
};

TEST_F(Start, RefusesInOneLine) {
    const struct {
        Words environment;
        Words options;
        const char* says;
    } cases[] = {
        // Without this hint a machine with a free console would lend it.
        {{"SDL_VIDEODRIVER=", "SDL_KMSDRM_DEVICE_INDEX=99"}, {}, "no display"},
        {{"SDL_VIDEODRIVER=dummy"}, {}, "OpenGL ES 2"},
        {{}, {"--assets", "/no/such/folder"}, "/no/such/folder"},
        {{}, {"--fulscreen"}, "--fulscreen"},
        {{}, {"--data"}, "--data needs a value"},
        {{"HOME="}, {}, "--data"},
    };
    for (const auto& [environment, options, says] : cases) {
        SCOPED_TRACE(says);
        Process game = start(environment, options);
        EXPECT_EQ(game.finish(), 1);
        EXPECT_THAT(game.errors(), HasSubstr(says));
        // Counting line ends proves that the complaint is a single whole line.
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }
}

TEST_F(Start, GivesHelpAndVersionWithoutADisplay) {
    for (const auto& [option, says] : {std::pair("--help", "Usage: "), std::pair("--version", "Tidy Town 1.")}) {
        // The empty value takes away the offscreen driver, and the display variables are unset, so
        // the answer must come before any window is opened.
        Process game = start({"SDL_VIDEODRIVER="}, {option});
        EXPECT_THAT(game.readLine(), StartsWith(says));
        EXPECT_EQ(game.finish(), 0);
    }
}

TEST_F(Start, PlaysOnWithoutASoundDevice) {
    // No audio driver has this name, so opening the sound fails while the video still works.
    Process game = start({"SDL_AUDIODRIVER=none"}, {"--data", home.path() / "chosen"});
    ASSERT_TRUE(reachesTheTitle(game, home.path() / "chosen")) << game.errors();
    EXPECT_EQ(game.terminate(), 0);
    EXPECT_THAT(game.errors(), HasSubstr("No sound"));
}

TEST_F(Start, RunsFromAnInstallationThatWasMoved) {
    // Naming the one component leaves the manifest of a real installation alone, which may belong to root.
    Process install(
        {"cmake", "--install", program(""), "--component", "Unspecified", "--prefix", home.path() / "first"});
    ASSERT_EQ(install.finish(), 0) << install.errors();
    const fs::path prefix = home.path() / "second";
    // After the move, a path to the first folder that was fixed at installation leads nowhere.
    fs::rename(home.path() / "first", prefix);
    // A link could lead back to the build or source folder and hide a file that was never copied.
    for (const auto& entry : fs::recursive_directory_iterator(prefix)) EXPECT_FALSE(entry.is_symlink()) << entry;
    EXPECT_TRUE(fs::exists(prefix / "share/tidytown/fonts/BRITANIC.ttf"));

    Process game = start({}, {}, prefix / "bin/tidytown");
    // XDG_DATA_HOME is empty, so the data goes to the default place under HOME.
    ASSERT_TRUE(reachesTheTitle(game, home.path() / ".local/share/tidytown")) << game.errors();
    EXPECT_EQ(game.terminate(), 0);
    EXPECT_THAT(game.errors(), testing::Not(HasSubstr("Missing")));
}

}  // namespace
}  // namespace play
