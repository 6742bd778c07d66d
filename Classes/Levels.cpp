#include "Levels.h"

#include "RoadClean.h"

namespace game {

std::unique_ptr<Scene> firstSceneOf(int level) {
    switch (level) {
        default: return RoadClean::scene();
    }
}

}  // namespace game
