/*
 * Keeps flags in memory and in step with a text file. Construction and every `set` go through
 * `synchronise`, which holds the directory lock while it merges the file into `flags_`, lays the
 * unsaved changes on top and writes the result back if it differs. `get` reads memory only, so it
 * sees another process's changes no sooner than the next `synchronise`.
 */
#include "storage/Store.h"

#include <algorithm>
#include <sstream>

#include "core/Log.h"
#include "storage/Files.h"

namespace engine {
namespace {

// Accepts printable ASCII without spaces. An equals sign would pass too, but `parse` cuts at the
// first one, so no key it reads contains any.
bool isKey(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c <= '~'; });
}

/// Adds the readable lines to `flags` and says whether there were no others.
bool parse(const std::string& text, std::map<std::string, bool>& flags) {
    bool whole = true;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Accepts files with Windows line ends.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        const auto equals = line.find('=');
        // Without an equals sign the whole line becomes the key and the value stays empty, so the
        // line counts as damage.
        const std::string key = line.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
        if (isKey(key) && (value == "true" || value == "false")) {
            flags[key] = value == "true";
        } else {
            whole = false;
        }
    }
    return whole;
}

// The map is sorted, so equal flags always print as equal text. `synchronise` relies on that to
// tell whether a write is needed.
std::string print(const std::map<std::string, bool>& flags) {
    std::string text;
    for (const auto& [key, value] : flags) text += key + (value ? "=true\n" : "=false\n");
    return text;
}

}  // namespace

Store::Store(std::filesystem::path directory) : directory_(std::move(directory)) {
    synchronise();
}

bool Store::get(const std::string& key) const {
    const auto found = flags_.find(key);
    return found != flags_.end() && found->second;
}

void Store::set(const std::string& key, bool value) {
    // The change stays here until a write succeeds, so one that could not be saved is tried again
    // at the next `set`.
    unsaved_[key] = value;
    synchronise();
}

// The file is read again before each write, since another copy of the game may have added to it.
void Store::synchronise() {
    const DirectoryLock lock(directory_);
    const std::filesystem::path file = directory_ / "progress.txt";
    const std::string stored = readFile(file).value_or("");
    // Readable lines are kept even from a damaged file. The original is copied aside first,
    // because the write below replaces it without the unreadable lines.
    if (!parse(stored, flags_)) {
        const std::string aside = file.string() + ".damaged";
        logLine(file.string() + " is damaged; setting it aside as " + aside);
        replaceFile(aside, stored);
    }
    // This must follow the parsing, or the older values from the file would undo this process's
    // own changes.
    for (const auto& [key, value] : unsaved_) flags_[key] = value;
    const std::string text = print(flags_);
    if (text == stored || replaceFile(file, text)) unsaved_.clear();
}

}  // namespace engine
