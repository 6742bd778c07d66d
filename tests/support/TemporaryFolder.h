/*
 * Ties a folder on disk to the lifetime of an object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace play {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the chosen name over the X's, so it needs a writable string.
        std::string name = std::filesystem::temp_directory_path() / "tidytown-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
        path_ = name;
    }

    ~TemporaryFolder() {
        // Given an error code, remove_all does not throw a filesystem error out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace play
