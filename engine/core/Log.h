#pragma once

#include <string>

namespace engine {

/// Writes one line to stderr.
void logLine(const std::string& message);

}  // namespace engine
