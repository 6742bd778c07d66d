#include "JigsawPiece.h"

namespace game {

constexpr double kSnapDistance = 20;

void JigsawPiece::take(Point touch, int z) const {
    playEffect("tap.mp3");
    thumb->stopActions();  // One that is still growing would come back, and stay in its slot for good.
    thumb->setScale(0);
    sprite->place(touch, z);
    sprite->setScale(1);
    sprite->show();
}

bool JigsawPiece::carryTo(Point touch) const {
    sprite->place(touch);
    if (distance(touch, shadow->position()) >= kSnapDistance) return false;
    sprite->setTag(kDone);
    sprite->place(shadow->position());
    sprite->run(dip(0.9));
    shadow->run(wait(0.4), vanish());
    StepSparkle(*sprite->parent(), shadow->position());
    return true;
}

void JigsawPiece::putBack(Scale thumbScale) const {
    sprite->setScale(0);
    thumb->setScale(thumbScale);
}

}  // namespace game
