/*
 * Reads whole files, replaces them in one step and locks directories, through POSIX calls. A
 * replacement is written to a temporary file, forced to disk and renamed over the target, and then
 * the directory is synced too. The order matters: a rename before the sync could leave the new
 * name on incomplete contents after a power cut.
 */
#include "storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/Log.h"

namespace engine {
namespace {

int openDirectory(const std::filesystem::path& directory) {
    return open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool writeAll(int descriptor, std::string_view contents) {
    // `write` may take only part of the data, so the loop goes on with the rest. An interrupted
    // call wrote nothing and is simply repeated.
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    return true;
}

bool writeToDisk(const std::filesystem::path& file, std::string_view contents) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, contents) && fsync(descriptor) == 0;
    // `close` comes first in the condition so that the descriptor is released even when writing
    // failed.
    return close(descriptor) == 0 && written;
}

// Makes a rename inside the directory durable. This is best effort: the new contents are already
// in place, so a failure is not reported.
void syncDirectory(const std::filesystem::path& directory) {
    const int descriptor = openDirectory(directory);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    const std::string temporary = file.string() + ".tmp";
    // The temporary file lies beside the target, since a rename is atomic only within one file
    // system. If writing fails, the rename is skipped and the old file stays untouched.
    if (!writeToDisk(temporary, contents) || rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        logLine("Cannot write " + file.string() + ": " + reason);
        unlink(temporary.c_str());
        return false;
    }
    syncDirectory(file.parent_path());
    return true;
}

DirectoryLock::DirectoryLock(const std::filesystem::path& directory) {
    std::error_code ignored;  // The write that follows reports what is wrong.
    std::filesystem::create_directories(directory, ignored);
    descriptor_ = openDirectory(directory);
    // Waits until any other holder lets go. The lock is advisory: it holds back only those who
    // also take it.
    if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
}

DirectoryLock::~DirectoryLock() {
    // Closing the descriptor also releases the lock.
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
