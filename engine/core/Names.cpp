/*
 * Builds names from a pattern, singly or as a run of numbers.
 */
#include "core/Names.h"

namespace engine {

std::string numbered(std::string pattern, int number) {
    for (auto at = pattern.find("%d"); at != std::string::npos; at = pattern.find("%d", at)) {
        pattern.replace(at, 2, std::to_string(number));
    }
    return pattern;
}

std::vector<std::string> frames(const std::string& pattern, int first, int last) {
    const int direction = first <= last ? 1 : -1;
    std::vector<std::string> names;
    // Ends one step beyond `last`, so both ends are included: 3 to 1 gives 3, 2, 1.
    for (int number = first; number != last + direction; number += direction) {
        names.push_back(numbered(pattern, number));
    }
    return names;
}

}  // namespace engine
