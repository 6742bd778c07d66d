/*
 * Finds the data folders from the path of the running executable, so the working directory does
 * not matter.
 */
#include "AssetFolders.h"

namespace host {

namespace fs = std::filesystem;

std::vector<fs::path> assetFolders(const fs::path& chosen) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path share = program / "share/tidytown";
    // Covers an installed program: from `/usr/bin` this leads to `/usr/share/tidytown`.
    if (!fs::exists(share)) share = program.parent_path() / "share/tidytown";

    std::vector<fs::path> folders{chosen.empty() ? share / "Resources" : chosen};
    if (fs::exists(share / "fonts")) folders.push_back(share / "fonts");
    return folders;
}

}  // namespace host
