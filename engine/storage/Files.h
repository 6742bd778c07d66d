#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Leaves either the old file or the new one, whenever the process or the power stops. A failure is logged.
bool replaceFile(const std::filesystem::path& file, std::string_view contents);

/// Keeps other running copies of the game from writing to a directory, which is made if need be.
class DirectoryLock {
public:
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace engine
