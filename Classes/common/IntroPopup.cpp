/*
 * Builds the guide, the speech panel and the skip button, then lets timed actions run the talk.
 * There are two ways out, the end of the last text or a tap on the skip button, and both go
 * through leave(), which clears the screen and tells the scene. At least one text is needed,
 * because the last one carries the call to leave() and trySkip() reaches for it.
 */
#include "IntroPopup.h"

namespace game {
namespace {

constexpr Colour kInk{196, 28, 0};

}  // namespace

IntroPopup* IntroPopup::addTo(Layer& scene, std::span<const InfoText> texts, std::function<void()> SetTouch) {
    return scene.add(std::make_unique<IntroPopup>(texts, std::move(SetTouch)), {}, {.z = kZ});
}

IntroPopup::IntroPopup(std::span<const InfoText> texts, std::function<void()> SetTouch)
    : onLeaving(std::move(SetTouch)) {
    DimOverlay = addSprite("black_img.png", kCentre, {.z = kZ, .scale = kWide});
    buildCharacter();
    buildSpeech(texts);
    SkipButton = addSprite("skip.png", {1300, 694}, {.z = kZ, .scale = 0.8});
    flySkipButton(970 + iphone5pos);
}

void IntroPopup::buildCharacter() {
    character = addSprite("Comon_Character.png", {270, -100}, {.z = kZ, .anchor = {0.5, 0.1}});
    Sprite* eyelids = character->addSprite("Comon_EyeClose.png", {229.49, 545.79}, {.shown = false});
    eyelids->run(forever(wait(1), appear(), wait(0.1), vanish(), wait(1)));
    mouth = character->addSprite("char_LIps1.png", {229.49, 483.45});
    mouth->run(wait(0.5), forever(animate(frames("char_LIps%d.png", 1, 17), 0.2)));
}

void IntroPopup::buildSpeech(std::span<const InfoText> texts) {
    speechPanel = addSprite("Comon_Popup.png", {289.88, 439.85}, {.z = kZ, .anchor = {0, 0.1}, .scale = 0});
    speechPanel->run(scaleTo(1, 0.4));
    for (const InfoText& text : texts) {
        const auto& [size, width, offset, start, hold] = text.setting;
        Label* line = speechPanel->addLabel(text.words, {"BRITANIC.ttf", size, kInk, width},
                                            speechPanel->size().centre() + offset, {.opacity = 0});
        // With a start of 1 and a hold of 3, the words are fully shown at 1.2 s, begin to fade at
        // 4.2 and are gone at 4.4. The last text would then call leave() at 4.6.
        const Action reading = sequence(wait(start), fadeTo(255, 0.2), wait(hold), fadeTo(0, 0.2));
        line->run(&text == &texts.back() ? sequence(reading, wait(0.2), call(this, &IntroPopup::leave)) : reading);
        lines.push_back(line);
    }
}

void IntroPopup::flySkipButton(double toX) {
    SkipButton->run(together(moveTo({toX, SkipButton->position().y}, 0.4), rotateBy(360, 0.4)));
}

void IntroPopup::trySkip(Point touch) {
    // The button is busy while it flies in or dips, so touches are ignored then and a double tap
    // counts once.
    if (!SkipButton->contains(touch) || !SkipButton->isIdle()) return;
    playEffect("tap.mp3");
    // The last text still has leave() queued at its end; without this it would run a second time.
    lines.back()->stopActions();
    SkipButton->run(dip(0.6), call(this, &IntroPopup::leave));
}

void IntroPopup::leave() {
    // The talking loop would otherwise replace the closing picture with its next frame.
    mouth->stopActions();
    mouth->setPicture("char_LIps9.png");
    speechPanel->run(scaleTo(0, 0.3));
    (lines.size() > 1 ? lines[1] : lines[0])->setScale(0);
    character->run(wait(0.4), moveTo({-400 - iphone5pos, -100}, 0.5));
    // The 0.9 s is the character's wait of 0.4 plus its move of 0.5, so the scene brightens once
    // the guide has left.
    DimOverlay->run(wait(0.9), fadeTo(0, 0.2));
    flySkipButton(1200 + iphone5pos);
    onLeaving();
}

}  // namespace game
