/*
 * Checks that the progress file stays readable and complete through full disks, sudden death,
 * damage and a second running copy. Each test opens stores on a temporary folder, sets flags and
 * compares the whole file, whose lines are sorted by key.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "TemporaryFolder.h"
#include "storage/Files.h"
#include "storage/Store.h"

namespace engine {
namespace {

class StoreFile : public testing::Test {
protected:
    /// In a process of its own whose writes stop after a few bytes: with a failure, or with its death.
    void setWithRoomFor(rlim_t bytes, void (*onFull)(int)) const {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit none{0, 0};
            const rlimit room{bytes, bytes};
            // Keeps the deadly variant from leaving a core dump.
            setrlimit(RLIMIT_CORE, &none);
            setrlimit(RLIMIT_FSIZE, &room);
            // Writing past the limit raises SIGXFSZ. Ignored, it makes the write fail; by default
            // it kills the process.
            std::signal(SIGXFSZ, onFull);
            Store store(folder.path());
            store.set("Level2", true);
            // Leaves without destructors, since the child's copy of the fixture would otherwise
            // delete the parent's folder. Status 0 means that the flag was remembered although it
            // could not be written.
            _exit(store.get("Level2") ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(onFull == SIG_IGN ? status == 0 : WIFSIGNALED(status));
    }

    play::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "progress.txt";
};

TEST_F(StoreFile, KeepsWhatAnotherRunningCopyHasWritten) {
    Store first(folder.path());
    Store second(folder.path());
    first.set("Level2", true);
    second.set("Level3", true);
    // `first` was opened before Level3 was written, so it has to pick that line up from the file
    // when it writes.
    first.set("Ad", false);
    EXPECT_EQ(readFile(file), "Ad=false\nLevel2=true\nLevel3=true\n");
}

TEST_F(StoreFile, StaysWholeWhenTheDiskIsFullOrTheProcessDiesInMidWrite) {
    Store(folder.path()).set("Level1", true);
    for (const auto onFull : {SIG_IGN, SIG_DFL}) {
        setWithRoomFor(15, onFull);
        EXPECT_EQ(readFile(file), "Level1=true\n");
    }
    Store(folder.path()).set("Level3", true);
    EXPECT_EQ(readFile(file), "Level1=true\nLevel3=true\n");
}

TEST_F(StoreFile, DamagedFileIsSetAsideAndItsReadableLinesKept) {
    // The length is given because the text contains a zero byte, at which it would otherwise end.
    const std::string damaged("Level1=true\r\n\0\xff=true\nLevel2=tr\nLevel3=true", 42);
    std::ofstream(file) << damaged;
    const Store store(folder.path());
    EXPECT_TRUE(store.get("Level3"));
    EXPECT_FALSE(store.get("Level2"));
    // Opening the store is enough to repair the file. The carriage return and the missing last
    // line break do no harm.
    EXPECT_EQ(readFile(file), "Level1=true\nLevel3=true\n");
    EXPECT_EQ(readFile(file.string() + ".damaged"), damaged);
}

TEST_F(StoreFile, RemembersWhatItCouldNotWriteUntilItCan) {
    const std::filesystem::path blocked = folder.path() / "data";
    std::ofstream(blocked) << "not a folder";
    Store store(blocked);
    store.set("Level2", true);
    EXPECT_TRUE(store.get("Level2"));

    std::filesystem::remove(blocked);
    // Once the obstacle is gone, the next write creates the folder and brings along the earlier
    // flag.
    store.set("Level3", true);
    EXPECT_EQ(readFile(blocked / "progress.txt"), "Level2=true\nLevel3=true\n");
}

}  // namespace
}  // namespace engine
