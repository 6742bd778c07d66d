/*
 * Turns finger movements into stamps of one brush on a canvas. press chooses a tool, which sets
 * the brush's size, blend and strength; drag stamps along the way from the last finger position,
 * and release lays the tool down. buildSlate and buildLedge come before the rest, since the other
 * methods use their canvas and sprites without a check.
 */
#include "Chalkboard.h"

#include "Cues.h"
#include "MaskNode.h"

namespace game {
namespace {

constexpr Point kBoard{407.1, 638.46};
constexpr Point kChalkRest{473.58, 509.16};
constexpr Point kDusterRest{569.88, 519.21};
constexpr Point kTip{-30, 0};
/// How much chalk one stamp lays: a stroke builds up from many, thick along its middle and thin at its rim.
constexpr int kChalkStrength = 32;

}  // namespace

void Chalkboard::buildSlate(Layer& scene, const Sprite& wall) {
    scene.addSprite("board_in.png", kBoard);
    canvas = scene.add(std::make_unique<Canvas>(kScreen), kCentre);
    // Chalk skips the pits in the slate's grain: this picture of them, over the strokes, lets the slate show through.
    scene.addSprite("board_grain.png", kBoard);
    MaskNode* mask = scene.add(MaskNode::createMaskForObject(wall, std::make_unique<Sprite>("board_in.png")));
    mask->maskSprite().place(kBoard);
    mask->mask();
}

void Chalkboard::buildLedge(Layer& scene, Rect writingArea) {
    audible = writingArea;
    Sprite* chalkShadow = scene.addSprite("classroom_chalkSHadow.png", {474.06, 503.25});
    chalk = {scene.addSprite("classroom_Chalk.png", kChalkRest), chalkShadow, kChalkRest};
    Sprite* dusterShadow = scene.addSprite("ClassRoom_GreenDustershadow.png", {567.93, 504.7});
    duster = {scene.addSprite("CalssRoom_GreenDuster.png", kDusterRest), dusterShadow, kDusterRest, /*tilt*/ 45};
}

void Chalkboard::offerChalk() {
    chalk.sprite->run(wait(1), HighlightPulse());
    // A separate run, so the voice starts along with the pulse instead of after it.
    chalk.sprite->run(wait(1), VoiceOver("Step_2_9.mp3", 2.13));
}

bool Chalkboard::press(Point touch) {
    finger = touch;
    if (chalk.sprite->contains(touch)) {
        choose(Tool::Chalk, /*brushScale*/ 1, kBlendOver, kChalkStrength);
    } else if (duster.sprite->contains(touch)) {
        choose(Tool::Duster, /*brushScale*/ 3, kBlendErase, /*strength*/ 255);
    }
    // `chalkTried` is set only when the chalk is chosen, so picking the duster first does not use
    // up the one true answer.
    if (chosen != Tool::Chalk || std::exchange(chalkTried, true)) return false;
    duster.sprite->run(wait(4), HighlightPulse());
    return true;
}

void Chalkboard::choose(Tool tool, double brushScale, Blend blend, int strength) {
    playEffect("tap.mp3");
    chosen = tool;
    brush.setScale(brushScale);
    brush.setBlend(blend);
    brush.setOpacity(strength);
    chosenTool().sprite->stopActions();
    chosenTool().sprite->run(dip());
    lift();
}

void Chalkboard::lift() {
    chosenTool().shadow->hide();
    chosenTool().sprite->setRotation(chosenTool().tilt);
}

void Chalkboard::drag(Point touch) {
    const Point previous = std::exchange(finger, touch);
    if (chosen == Tool::None) return;
    // release has laid the tool flat and shown its shadow, so a new stroke has to lift it again.
    lift();
    if (chosen == Tool::Duster) soundOnBoard("sc3_vata_stick.mp3");
    strokeBack(touch, previous);
    if (chosen == Tool::Chalk) soundOnBoard("write_snd.mp3");
}

// One stamp for each unit of the way, so that a quick finger leaves no gaps.
void Chalkboard::strokeBack(Point from, Point to) {
    const double length = distance(from, to);
    // A length of 10.5 gives 11 stamps, for i from 0 to 10. A finger that has not moved gives one,
    // and the test for 0 avoids dividing by zero. The walk ends near the old position, so the tool
    // trails one move behind.
    for (int i = 0; i <= length; ++i) {
        const Point point = i == 0 ? from : from + (to - from) * (i / length);
        chosenTool().sprite->place(point);
        brush.place(point + kTip);
        canvas->paint(brush);
    }
}

void Chalkboard::soundOnBoard(const char* sound) {
    if (chosenTool().sprite->box().meets(audible)) {
        rubSound.start(sound);
    } else {
        rubSound.stop();
    }
}

void Chalkboard::release() {
    // chosenTool() answers with the duster for None too, so this check has to come first.
    if (chosen == Tool::None) return;
    rubSound.stop();
    const LedgeTool& tool = chosenTool();
    tool.sprite->place(tool.rest);
    tool.sprite->setRotation(0);
    tool.shadow->show();
}

void Chalkboard::close() {
    release();
    chosen = Tool::None;
    // The pulse may be cut off in mid-swing, so the scale is set back as well.
    duster.sprite->stopActions();
    duster.sprite->setScale(1);
}

}  // namespace game
