#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// Named flags that outlast the process, kept as "Key=true" lines in progress.txt. Every change is on disk at once.
class Store {
public:
    explicit Store(std::filesystem::path directory);

    /// A missing key reads false.
    bool get(const std::string& key) const;
    void set(const std::string& key, bool value);

private:
    using Flags = std::map<std::string, bool>;

    void synchronise();

    std::filesystem::path directory_;
    Flags flags_;
    Flags unsaved_;
};

}  // namespace engine
