#pragma once

#include "scene/Layer.h"

namespace engine {

/// The root of all that is on the screen at one time.
class Scene : public Layer {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    /// A scene that holds one new layer of that kind.
    template <std::derived_from<Layer> Kind>
    static std::unique_ptr<Scene> of(std::string name) {
        auto scene = std::make_unique<Scene>(std::move(name));
        scene->add(std::make_unique<Kind>());
        return scene;
    }

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

using SceneEntry = std::function<std::unique_ptr<Scene>()>;

}  // namespace engine
