/*
 * Carries the pot through one drag: `take` shows the ring, `carryTo` follows the finger, and
 * `putBack` or `pour` ends it. The caller remembers whether a drag is on, and `pour` disarms the
 * pot so that `canBeTakenAt` refuses it from then on.
 */
#include "PouringPot.h"

#include "Cues.h"

namespace game {
namespace {

constexpr double kHopperReach = 90;

}  // namespace

void PouringPot::build(Layer& stage, const Layout& where) {
    layout = where;
    potShadow = stage.addSprite("Pot_Shadow.png", layout.shadow);
    pot = stage.addSprite("Common_Pot.png", layout.home, {.z = layout.z});
    pot->addSprite("Common_Pot_Front.png", {135.54, 117.95}, {.z = 3});
    // The ring goes on the parent, so the stage must already have one.
    dropTarget = addDropTarget(*stage.parent(), layout.ring, /*z*/ 10);
}

bool PouringPot::canBeTakenAt(Point touch) const {
    return isArmed(pot) && pot->contains(touch);
}

void PouringPot::take() {
    playEffect("tap.mp3");
    dropTarget->show();
}

bool PouringPot::carryTo(Point touch) {
    lift();
    pot->place(touch);
    return pot->contains(layout.ring);
}

bool PouringPot::isOverHopper() const {
    return distance(pot->position(), layout.hopper) < kHopperReach;
}

void PouringPot::putBack() {
    pot->place(layout.home);
    potShadow->show();
    dropTarget->hide();
}

void PouringPot::pour(Point point, Action tipping, double secondsHome) {
    disarm(pot);
    dropTarget->hide();
    pot->place(point);
    // The shadow returns only once the pot has landed.
    pot->run(std::move(tipping), moveTo(layout.home, secondsHome), call([this] { potShadow->show(); }));
}

void PouringPot::hide() {
    pot->hide();
    potShadow->hide();
}

}  // namespace game
