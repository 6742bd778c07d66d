#pragma once

#include <string>

#include "Playtest.h"

namespace host {

/// Carries out one line of a script and returns the answer, one line of JSON. See docs/playtest.md.
std::string answer(Playtest& playtest, const std::string& command, bool withFrameTimes);

}  // namespace host
