/*
 * Slides a row of buttons out of one corner and back in. The constructor puts all buttons on the
 * same point and hides those listed by fan(); taps then reach menuItemFunction, which picks the
 * work by tag. fanOut and foldIn both read their delays and strides from fan(), so that the way
 * back is as long as the way out. Both move by offsets, which makes the starting place matter.
 */
#include "SettingPannel.h"

#include "HostHelper.h"
#include "LevelScreen.h"

namespace game {
namespace {

enum Tag { kSetting = 1001, kLevel, kSound, kShare, kMusic };

constexpr Point kCorner{-600, 310};
constexpr double kButtonScale = 0.8;
constexpr double kMusicVolumeInLevels = 0.2;

Action press() {
    return dip(1, kButtonScale);
}

Action wave(double stride) {
    // Four jumps of 0.2 seconds whose height alternates between 25 and -25: a stride of 87 carries
    // a button 348 to the right in 0.8 seconds.
    return repeat(2, jumpBy({stride, 0}, 25, 0.2), jumpBy({stride, 0}, -25, 0.2));
}

void calm(Button& button) {
    // A dip that is stopped halfway leaves the button at the scale it had reached, hence the
    // reset.
    button.stopActions();
    button.setScale(kButtonScale);
}

}  // namespace

SettingPannel::SettingPannel() {
    menu = add(std::make_unique<Menu>([this](Button& sender) { menuItemFunction(sender); }), kCentre);
    level = addButton("Level.png", kLevel);
    sound = addButton("Sound.png", kSound);
    music = addButton("Music_on.png", kMusic);
    share = addButton("Share.png", kShare);
    setting = addButton("Setting.png", kSetting);
    for (const Leaf& leaf : fan()) {
        leaf.button->hide();
        leaf.button->setEnabled(false);
    }
    applySound();
    applyMusic(kMusicVolumeInLevels);
}

Button* SettingPannel::addButton(const std::string& picture, int tag) {
    Button* button = menu->addButton(picture, kCorner, {.scale = kButtonScale});
    button->setTag(tag);
    return button;
}

std::array<SettingPannel::Leaf, 4> SettingPannel::fan() const {
    return {{{share, 0.05, 87}, {music, 0.1, 66}, {sound, 0.15, 44}, {level, 0.2, 22}}};
}

void SettingPannel::applySound() {
    // The flag is true while effects are muted.
    sound->setPicture(SoundOnOff ? "Mute.png" : "Sound.png");
    audio().setEffectsVolume(SoundOnOff ? 0 : 1);
}

void SettingPannel::applyMusic(double volume) {
    music->setPicture(MusicOnOff ? "Music_off.png" : "Music_on.png");
    audio().setMusicVolume(MusicOnOff ? 0 : volume);
}

void SettingPannel::OpenSettingPanel() {
    // The fan comes first, because fanOut stops the actions of level and would end a pulse begun
    // before it.
    if (!open) fanOut();
    level->run(forever(dip(0.6, kButtonScale)));
}

void SettingPannel::menuItemFunction(Button& sender) {
    // The test is on sound because level may be pulsing without end and so never fall idle.
    if (!sound->isIdle()) return;
    playEffect("tap.mp3");
    switch (sender.tag()) {
        case kSetting: return toggleFan();
        case kLevel: return leaveForMap();
        case kSound:
            sound->run(press());
            SoundOnOff = !SoundOnOff;
            return applySound();
        case kMusic:
            music->run(press());
            MusicOnOff = !MusicOnOff;
            return applyMusic(kMusicVolume);
        case kShare: share->run(press()); return shareScreenshot();
    }
}

void SettingPannel::toggleFan() {
    if (!share->isIdle()) return;
    setting->run(dip(0.6, kButtonScale));
    open ? foldIn() : fanOut();
}

void SettingPannel::fanOut() {
    open = true;
    for (const auto& [button, delay, stride] : fan()) {
        // A level can end while the fan is folding, and the fold would hide the buttons again.
        calm(*button);
        // wave adds to the current place, so a button caught halfway through a fold must start
        // from the corner again.
        button->place(kCorner);
        button->setEnabled(true);
        button->run(wait(delay), appear(), wave(stride));
    }
}

void SettingPannel::foldIn() {
    open = false;
    // Ends the pulse before the fold is added; stopping afterwards would cut the fold too.
    calm(*level);
    for (const auto& [button, delay, stride] : fan()) {
        button->setEnabled(false);
        button->run(wait(delay), wave(-stride), vanish());
    }
}

void SettingPannel::leaveForMap() {
    // This also cuts the tap that menuItemFunction has just started, so it is played again.
    stopAllEffects();
    playEffect("tap.mp3");
    calm(*level);
    level->run(press());
    replaceScene(LevelScreen::scene, fade(1));
}

void SettingPannel::shareScreenshot() {
    Canvas screenshot(size());
    menu->hide();
    screenshot.paint(*parent());
    menu->show();
    // Without a new picture the dialog would offer an old one, or none.
    if (screenshot.saveAsJpeg(dataDirectory() / HostHelper::kSharedImage)) HostHelper::shareImage();
}

}  // namespace game
