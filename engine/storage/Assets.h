#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Event.h"

namespace engine {

/// Finds the game's files by their name alone, in whichever folder they lie.
class Assets {
public:
    /// The first directory that has a name wins. Throws std::runtime_error if one is not a directory.
    Assets(const std::vector<std::filesystem::path>& directories, Observer observer);

    /// An empty path, which no loader can open, if there is no such file.
    std::filesystem::path find(const std::string& name) const;

    /// Logs an asset that could not be loaded, once.
    void reportMissing(const std::string& name);

private:
    Observer observer_;
    std::unordered_map<std::string, std::string> files_;
    std::set<std::string> reported_;
};

}  // namespace engine
