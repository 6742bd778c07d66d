/*
 * Plays the game from the first level to the last in three separate processes that share one data
 * folder. Each one leaves abruptly, so the next can build only on progress that had already been
 * written.
 */
#include <sys/wait.h>

#include <iostream>

#include "Levels.h"
#include "Matchers.h"
#include "storage/Files.h"

namespace play {
namespace {

/// Plays some levels in a process of its own, which ends without any tidying up, as if it had been killed.
void playSitting(const std::filesystem::path& data, int firstLevel, int lastLevel) try {
    Player player({.data = data});
    player.goToMap();
    // One level more than has been finished must be open: the second sitting starts at level 4 and
    // expects four. It fails if the sitting before lost its progress.
    if (std::ssize(player.look("level_Unlock.png")) != firstLevel) throw std::runtime_error("Wrong levels are open");
    for (int level = firstLevel; level <= lastLevel; ++level) {
        player.enterLevel(level);
        Walkthrough::of(level).finish(player);
        player.screenshot();
        player.leaveLevel();
        player.forget();
    }
    _exit(player.missingAssets().empty() ? 0 : 1);
} catch (const std::exception& problem) {
    std::cerr << problem.what() << '\n';
    // The child must not return or throw into the test runner, which it shares with its parent as
    // a copy.
    _exit(1);
}

TEST(WholeGame, PlaysFromAnEmptyStoreToTheEndInThreeSittings) {
    const TemporaryFolder data;
    for (const auto& [firstLevel, lastLevel] : {std::pair{1, 3}, {4, 5}, {6, game::kLevelCount}}) {
        // Only the parent goes past this line, since playSitting() ends its process on every path.
        if (fork() == 0) playSitting(data.path(), firstLevel, lastLevel);
        // Stays at -1 if no child could be started or waited for, so that this fails too.
        int status = -1;
        ::wait(&status);
        ASSERT_EQ(status, 0) << "in the sitting from level " << firstLevel;
    }
    // Keys are sorted, so the two lines being neighbours also shows that no Level9 was recorded.
    EXPECT_THAT(engine::readFile(data.path() / "progress.txt").value(),
                testing::HasSubstr("Level8=true\nLevelScreenAd"));
}

}  // namespace
}  // namespace play
