/*
 * Passes each message as an argument, so its percent signs print unchanged.
 */
#include "core/Log.h"

#include <cstdio>

namespace engine {

void logLine(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace engine
