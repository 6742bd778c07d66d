/*
 * Maps a level number from 1 to 8 to the first scene of that level, which the caller then owns.
 * Other numbers fall back to level 1, so 0 or 9 opens the same scene as 1.
 */
#include "Levels.h"

#include "AriPollution.h"
#include "ClassRoomClean.h"
#include "Organic_Compost1.h"
#include "PelletsMaking.h"
#include "Plastic_Waste_Compose.h"
#include "ReverClean.h"
#include "RoadClean.h"
#include "Sorting.h"

namespace game {

std::unique_ptr<Scene> firstSceneOf(int level) {
    switch (level) {
        case 1: return RoadClean::scene();
        case 2: return ClassRoomClean::scene();
        case 3: return ReverClean::scene();
        case 4: return AriPollution::scene();
        case 5: return Sorting::scene();
        case 6: return Organic_Compost1::scene();
        case 7: return PelletsMaking::scene();
        case 8: return Plastic_Waste_Compose::scene();
        default: return RoadClean::scene();
    }
}

}  // namespace game
