/*
 * Reads a particle effect from an XML property list, replacing each absent or unusable value by a
 * default of its own. Only a missing picture name makes loading fail, and that also covers a file
 * that cannot be read or parsed, since every lookup then finds nothing.
 */
#include "scene/ParticleRecipe.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>

#include "core/Owned.h"
#include "storage/Files.h"

namespace engine {
namespace {

/// Far beyond any effect's needs; keeps a damaged number from hanging the game.
constexpr double kLargestNumber = 1e4;

// Accepts real and whole numbers. A node of another type, or none at all, gives `otherwise`.
double numberOf(plist_t value, double otherwise = 0) {
    double number = otherwise;
    if (plist_get_node_type(value) == PLIST_REAL) plist_get_real_val(value, &number);
    if (plist_get_node_type(value) == PLIST_UINT) {
        std::uint64_t whole = 0;
        plist_get_uint_val(value, &whole);
        // A negative whole number arrives wrapped round as unsigned, so its bits are read as
        // signed: 2^64 - 5 becomes -5.
        number = static_cast<double>(static_cast<std::int64_t>(whole));
    }
    // Too large a number is replaced, not clamped: 20000 gives `otherwise`. NaN fails the
    // comparison too, so it never reaches the casts to int.
    return std::abs(number) <= kLargestNumber ? number : otherwise;
}

template <typename Pair>
Pair pairOf(plist_t array) {
    // An absent array or item counts as 0, so a short array still makes a pair.
    return {numberOf(plist_array_get_item(array, 0)), numberOf(plist_array_get_item(array, 1))};
}

std::string textOf(plist_t value) {
    return plist_get_node_type(value) == PLIST_STRING ? plist_get_string_ptr(value, nullptr) : "";
}

std::vector<Colour> coloursOf(plist_t array) {
    std::vector<Colour> colours;
    for (std::uint32_t i = 0; i < plist_array_get_size(array); ++i) {
        const std::string text = textOf(plist_array_get_item(array, i));
        if (!text.starts_with('#')) continue;
        // "#FF8000" is split into the bytes 255, 128 and 0. Reading stops at the first character
        // that is not a hexadecimal digit.
        const unsigned long rgb = std::strtoul(text.c_str() + 1, nullptr, 16);
        colours.push_back({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                           static_cast<std::uint8_t>(rgb)});
    }
    // The list is never returned empty, so there is a colour to take.
    if (colours.empty()) colours.push_back(kWhite);
    return colours;
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(const std::filesystem::path& file) {
    const std::string xml = readFile(file).value_or("");
    plist_t parsed = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &parsed);
    // Frees the tree on every return. The recipe holds copies of its texts, so nothing in it
    // points into the tree.
    const Owned<void, plist_free> root(parsed);
    const auto item = [parsed](const char* key) { return plist_dict_get_item(parsed, key); };
    if (textOf(item("picture")).empty()) return std::nullopt;

    // Absent numbers become 0, except growth and opacity, which become 1. A burst of 12.9 is cut
    // to 12, and an opacity of 1.5 is clamped to 1.
    return ParticleRecipe{
        .picture = textOf(item("picture")),
        .burst = static_cast<int>(numberOf(item("burst"))),
        .rate = numberOf(item("rate")),
        .duration = numberOf(item("duration")),
        .life = pairOf<Range>(item("life")),
        .spread = pairOf<Point>(item("spread")),
        .angle = pairOf<Range>(item("angle")),
        .speed = pairOf<Range>(item("speed")),
        .gravity = pairOf<Point>(item("gravity")),
        .drag = std::max(numberOf(item("drag")), 0.0),
        .size = pairOf<Range>(item("size")),
        .growth = numberOf(item("growth"), 1),
        .spin = pairOf<Range>(item("spin")),
        .colours = coloursOf(item("colours")),
        .opacity = std::clamp(numberOf(item("opacity"), 1), 0.0, 1.0),
        .fadeIn = numberOf(item("fadeIn")),
        .fadeOut = numberOf(item("fadeOut")),
    };
}

}  // namespace engine
