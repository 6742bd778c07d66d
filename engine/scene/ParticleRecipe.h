#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "graphics/Image.h"

namespace engine {

/// A particle effect as its property list describes it, key for key. Units are design units, seconds and degrees.
struct ParticleRecipe {
    /// Each particle draws its own value.
    struct Range {
        double low = 0;
        double high = 0;
    };

    std::string picture;
    int burst = 0;        ///< Particles at the start.
    double rate = 0;      ///< Further particles a second,
    double duration = 0;  ///< for this long; for ever if negative.
    Range life;
    Point spread;  ///< Half the size of the box in which particles are born.
    Range angle;   ///< 0 is right, 90 is up.
    Range speed;
    Point gravity;
    double drag = 0;
    Range size;         ///< Width at birth.
    double growth = 1;  ///< Width at death over width at birth.
    Range spin;
    std::vector<Colour> colours;
    double opacity = 1;
    double fadeIn = 0;  ///< As a share of the life, like `fadeOut`.
    double fadeOut = 0;

    static std::optional<ParticleRecipe> load(const std::filesystem::path& file);
};

}  // namespace engine
