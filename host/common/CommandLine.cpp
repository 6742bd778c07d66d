/*
 * Takes each option out of the list of words as it is asked for, so whatever remains is unknown.
 * `finish` must therefore come after all the other queries.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace host {

std::optional<std::string> CommandLine::value(const std::string& name) {
    const auto option = std::find(words_.begin(), words_.end(), name);
    if (option == words_.end()) return std::nullopt;
    if (option + 1 == words_.end() || option[1].empty()) throw std::runtime_error(name + " needs a value");
    std::string found = option[1];
    // Only the first occurrence goes. A repeated option stays behind for `finish` to refuse.
    words_.erase(option, option + 2);
    return found;
}

std::uint64_t CommandLine::number(const std::string& name, std::uint64_t otherwise) {
    const std::optional<std::string> text = value(name);
    if (!text) return otherwise;
    std::uint64_t parsed = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, parsed);
    // Parsing must reach the end of the text: "12x" stops at the x and is refused. So are signs,
    // leading spaces and numbers too large for 64 bits.
    if (error != std::errc() || stop != end) throw std::runtime_error(name + " needs a whole number");
    return parsed;
}

void CommandLine::finish() const {
    if (!words_.empty()) throw std::runtime_error("Unknown option: " + words_.front());
}

}  // namespace host
