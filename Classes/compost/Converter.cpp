/*
 * Assembles the converter from a back and a front sprite standing on the same foot point, with the
 * shadows and open lid hung on the back one and the closed lid, keyhole and start button on the
 * front one.
 */
#include "Converter.h"

#include "Cues.h"

namespace game {
namespace {

constexpr Point kFootAnchor{0.5, 0.3};
constexpr Point kLid{311.41, 488.51};

}  // namespace

void Converter::build(Node& parent, Point foot, const char* frontPicture, int frontZ) {
    backBody = parent.addSprite("organic_MachinBack.png", foot, {.anchor = kFootAnchor});
    backBody->addSprite("organic_MachinShadow1.png", {266.02, 234.95}, {.z = -1});
    backBody->addSprite("organic_MachinShadow2.png", {275.09, 15.26}, {.z = -1});
    // Starts hidden because the closed lid shows; opening the machine means toggling both sprites.
    openLid = backBody->addSprite("organic_Machine_Door_toop2.png", kLid, {.shown = false});

    frontBody = parent.addSprite(frontPicture, foot, {.z = frontZ, .anchor = kFootAnchor});
    closedLid = frontBody->addSprite("organic_Machine_Door_toop1.png", kLid);
    frontBody->addSprite("organic_Machine_keyHole.png", {177.17, 335.7});
    startButton = frontBody->addSprite("organic_MachinButton_off.png", {284.01, 333.76}, {.opacity = kDisarmed});
}

}  // namespace game
