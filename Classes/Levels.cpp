#include "Levels.h"

#include "RoadClean.h"

namespace game {

std::unique_ptr<Scene> firstSceneOf(int level) {
    switch (level) {
        case 1: return RoadClean::scene();
        default: return RoadClean::scene();
    }
}

}  // namespace game
