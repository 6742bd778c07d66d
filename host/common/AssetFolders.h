#pragma once

#include <filesystem>
#include <vector>

namespace host {

/// The pictures and sounds (those in `chosen`, if it is given) and the fonts that came with the program, whether it
/// runs from the build folder or is installed.
std::vector<std::filesystem::path> assetFolders(const std::filesystem::path& chosen = {});

}  // namespace host
