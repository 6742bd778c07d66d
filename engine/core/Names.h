#pragma once

#include <string>
#include <vector>

namespace engine {

/// `pattern` with `number` in place of every "%d".
std::string numbered(std::string pattern, int number);

/// The names numbered `first` to `last`, which may count down.
std::vector<std::string> frames(const std::string& pattern, int first, int last);

}  // namespace engine
