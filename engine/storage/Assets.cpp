/*
 * Walks the asset directories once, at construction, and indexes every regular file by its bare
 * name. Lookups use that index alone, so a file added later is not found.
 */
#include "storage/Assets.h"

#include <stdexcept>

#include "core/Log.h"

namespace engine {

namespace fs = std::filesystem;

Assets::Assets(const std::vector<fs::path>& directories, Observer observer) : observer_(std::move(observer)) {
    for (const fs::path& directory : directories) {
        std::error_code error;
        const fs::recursive_directory_iterator entries(directory, error);
        if (error) throw std::runtime_error("Cannot read the assets in " + directory.string() + ": " + error.message());
        for (const fs::directory_entry& entry : entries) {
            // `emplace` keeps an entry that is already there, which is what lets the earlier
            // directory win. An entry whose type cannot be read counts as no regular file and is
            // skipped.
            if (entry.is_regular_file(error)) files_.emplace(entry.path().filename(), entry.path());
        }
    }
}

fs::path Assets::find(const std::string& name) const {
    const auto found = files_.find(name);
    return found == files_.end() ? fs::path() : fs::path(found->second);
}

void Assets::reportMissing(const std::string& name) {
    // The set remembers each name, so neither the log nor the observer hears of it twice.
    if (!reported_.insert(name).second) return;
    logLine("Missing or damaged asset: " + name);
    observer_({Event::Kind::Missing, name});
}

}  // namespace engine
