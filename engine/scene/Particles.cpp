/*
 * Simulates one particle effect in fixed steps. The constructor loads the recipe and schedules
 * `advance`, which has `emit` create the particles that are owed, moves them all, drops those that
 * have outlived their life and removes the node once nothing is left to come. `draw` only reads
 * that state and turns each living particle into a quad.
 */
#include "scene/Particles.h"

#include <numbers>

#include "runtime/Runtime.h"

namespace engine {

Particles::Particles(const std::string& description) {
    Runtime& runtime = Runtime::current();
    runtime.report({Event::Kind::Particles, description});
    if (std::optional<ParticleRecipe> recipe = ParticleRecipe::load(runtime.assets().find(description))) {
        recipe_ = std::move(*recipe);
        texture_ = runtime.textures().get(recipe_.picture);
    } else {
        // With the default recipe `burst` and `rate` are 0, so nothing is ever emitted. `emit`
        // needs at least one colour and `draw` needs a texture, and here there is neither.
        runtime.assets().reportMissing(description);
        recipe_.duration = -1;  // Whoever made an endless effect may still want to remove it.
    }
    // The burst is booked as a debt, which the first `advance` pays in full, even if the duration
    // is 0.
    due_ = recipe_.burst;
    every(kFrameSeconds, &Particles::advance);
}

void Particles::emit() {
    Random& random = Runtime::current().random();
    const auto any = [&](ParticleRecipe::Range range) { return random.between(range.low, range.high); };
    const double heading = any(recipe_.angle) * std::numbers::pi / 180;
    particles_.push_back({
        .position = {any({-recipe_.spread.x, recipe_.spread.x}), any({-recipe_.spread.y, recipe_.spread.y})},
        .velocity = Point{std::cos(heading), std::sin(heading)} * any(recipe_.speed),
        .width = any(recipe_.size),
        .rotation = any({0, 360}),
        .spin = any(recipe_.spin),
        .colour = recipe_.colours[random.below(static_cast<int>(recipe_.colours.size()))],
        .life = any(recipe_.life),
    });
}

void Particles::advance() {
    const bool emitting = recipe_.duration < 0 || age_ < recipe_.duration;
    age_ += kFrameSeconds;
    if (emitting) due_ += recipe_.rate * kFrameSeconds;
    // Whole particles are paid out and the fraction is carried over. At 0.4 a step the debt runs
    // 0.4, 0.8, 1.2, so the third step emits one and keeps 0.2.
    for (; due_ >= 1; --due_) emit();

    // Exponential decay loses the same share of speed per second whatever the step length; a drag
    // of 0 gives a factor of 1.
    const double slowing = std::exp(-recipe_.drag * kFrameSeconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * slowing + recipe_.gravity * kFrameSeconds;
        particle.position = particle.position + particle.velocity * kFrameSeconds;
        particle.rotation += particle.spin * kFrameSeconds;
        particle.age += kFrameSeconds;
    }
    // Whatever is left has an age below its life, so `draw` never sees a lived share of 1 or more
    // and never divides by a life of 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting && particles_.empty()) remove();
}

double Particles::strengthAt(double lived) const {
    const double rising = lived < recipe_.fadeIn ? lived / recipe_.fadeIn : 1;
    const double falling = 1 - lived < recipe_.fadeOut ? (1 - lived) / recipe_.fadeOut : 1;
    return recipe_.opacity * std::min(rising, falling);
}

void Particles::draw(DrawList& quads, const Transform& toTarget) const {
    for (const Particle& particle : particles_) {
        const Size picture = texture_->size();
        const double lived = particle.age / particle.life;
        // A recipe's size is a width, so it is divided by the picture's own. Size 32 with growth
        // 2, halfway through life, on a picture 64 wide: 32 * 1.5 / 64 = 0.75.
        const double scale = particle.width * std::lerp(1.0, recipe_.growth, lived) / picture.width;
        Colour tint = particle.colour;
        tint.alpha = static_cast<std::uint8_t>(255 * strengthAt(lived));
        const Transform placed = Transform::placing(picture.centre(), particle.position, scale, particle.rotation);
        quads.push_back({texture_, toTarget * placed, tint});
    }
}

}  // namespace engine
