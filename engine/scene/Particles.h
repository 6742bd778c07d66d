#pragma once

#include "scene/Node.h"
#include "scene/ParticleRecipe.h"

namespace engine {

/// A particle effect, which removes itself when it is over.
class Particles : public Node {
public:
    explicit Particles(const std::string& description);

private:
    struct Particle {
        Point position;
        Point velocity;
        double width;
        double rotation;
        double spin;
        Colour colour;
        double life;
        double age = 0;
    };

    void emit();
    void advance();
    double strengthAt(double lived) const;
    void draw(DrawList& quads, const Transform& toTarget) const override;

    ParticleRecipe recipe_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    double age_ = 0;
    double due_ = 0;  ///< Particles owed at the recipe's rate.
};

}  // namespace engine
