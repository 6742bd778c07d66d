/*
 * Connects an intro, a shredder and a next button into one scene. The end of the intro calls
 * SetTouch, which starts the shredder; the shredder's completion callback shows the button, and
 * its tap moves to the next scene. Touches are passed on to these helpers, which do the actual
 * work.
 */
#include "PelletsMaking.h"

#include "PelletsMaking2.h"
#include "SoundAction.h"

namespace game {
namespace {

constexpr InfoText kIntro[] = {
    {"Collect the Green/Horticulture waste from sorting.",
     {.size = 37, .width = 400, .offset = {30, 20}, .start = 0.5, .hold = 2}},
    {"Process that garbage in grass shredding, give the cyclone heating .",
     {.size = 30, .width = 550, .offset = {30, 10}, .start = 2.9, .hold = 8}},
    {"Drying to it & get the resultant product from green waste treatment is biomass pellets.",
     {.size = 30, .width = 550, .offset = {30, 10}, .start = 11.3, .hold = 6}},
};

constexpr Shredder::Piece kPieces[] = {
    {{851.5, 238.65}, {212.39, 535.18}},  {{768.65, 288.1}, {239.46, 559.58}}, {{896.89, 242.14}, {269.78, 548.64}},
    {{830.09, 242.14}, {266.27, 507.22}}, {{848.58, 210.2}, {271.29, 576.12}}, {{882.95, 224.71}, {317.28, 568.58}},
    {{722.77, 275.13}, {257.3, 560.15}},  {{756.16, 219.2}, {228.44, 572.55}}, {{782.11, 239.14}, {279.83, 538.18}},
    {{850, 223.74}, {305.17, 566.07}},    {{703.8, 248.14}, {212.87, 547.1}},  {{677.21, 280.08}, {208.01, 559.1}},
    {{900, 223.74}, {212.39, 566.07}},    {{750, 208.14}, {257.3, 572.55}},    {{677.21, 320}, {239.46, 559.1}},
};

constexpr Shredder::Load kGreenWaste{
    .wastePictures = "pellets_wood_waste%d.png",
    .pieces = kPieces,
    .cutPictures = "pellets_wood_cut%d.png",
    .cutKinds = 10,
    .hintAfterDrop = 1.5,
    .hintAfterRelease = 1.5,
    .handleHint = {256, 250},
    .handKeepsTilt = true,
    .firstSinks = 1,
    .nextSinks = 0.3,
};

}  // namespace

PelletsMaking::PelletsMaking() {
    HintHand* hand = HintHand::addTo(*this, /*z*/ 600);
    // The callback looks up nextButton only when shredding is done, so the button may be made
    // last. It must follow the intro, whose overlay it takes.
    shredder = Shredder::addTo(*this, kGreenWaste, hand, [this] { nextButton->StageComplet(); });
    intro = IntroPopup::addTo(*this, kIntro, [this] { SetTouch(); });
    nextButton = NextButton::addTo(*this, intro->dimOverlay(), [this] { MoveToNext(); });
}

void PelletsMaking::SetTouch() {
    run(wait(1.2), VoiceOver("Step_8_1.mp3", 3.16));
    shredder->start();
}

void PelletsMaking::MoveToNext() {
    replaceScene(PelletsMaking2::scene);
}

void PelletsMaking::touchBegan(Point touch) {
    // No piece can be picked up while the intro is showing. Moves and releases are passed on
    // without this test.
    if (intro->isGone()) shredder->touchBegan(touch);
}

void PelletsMaking::touchMoved(Point touch) {
    shredder->touchMoved(touch);
}

void PelletsMaking::touchEnded(Point touch) {
    intro->trySkip(touch);
    nextButton->tryTap(touch);
    shredder->touchEnded(touch);
}

}  // namespace game
