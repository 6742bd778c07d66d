#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// A program's options. The program asks for each one it knows, and `finish` refuses the rest. Mistakes are thrown as
/// std::runtime_error.
class CommandLine {
public:
    CommandLine(int count, char** words) : words_(words + 1, words + count) {}

    bool flag(const std::string& name) { return std::erase(words_, name) > 0; }
    std::optional<std::string> value(const std::string& name);
    std::uint64_t number(const std::string& name, std::uint64_t otherwise);
    void finish() const;

private:
    std::vector<std::string> words_;
};

}  // namespace host
