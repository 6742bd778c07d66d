/*
 * Builds the host's dialogs as layers that take touches and the back key. The constructor sets up
 * what they share, a veil that fades in and a panel that springs open with a heading, and the
 * static functions then fill the panel with pictures, a note and buttons. Every way out, button or
 * back key, leads through `close`, which plays the closing animation, runs the chosen action and
 * removes the dialog.
 */
#include "Dialog.h"

#include <cstdlib>
#include <utility>

#include "Globals.h"

namespace host {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kFont = "BRITANIC.ttf";
constexpr Colour kInk{29, 43, 58};
constexpr int kVeilOpacity = 150;
constexpr double kOpenSeconds = 0.3;
constexpr double kCloseSeconds = 0.15;
constexpr double kWidestText = 620;
constexpr Size kPhoto{448, 252};
constexpr Point kPictureSpot{0, 18};
/// The buttons sit on the panel's lower edge.
constexpr double kRim = -240;

// Gives the pixels a texture of their own instead of going through the runtime's textures by name.
std::unique_ptr<Sprite> spriteOf(Image pixels) {
    return std::make_unique<Sprite>(std::make_shared<Texture>("", std::move(pixels)));
}

// Width and height are scaled separately, so other proportions are distorted to fit. From 896 by
// 504 to the photo's 448 by 252 both factors are 0.5.
Scale stretch(Size from, Size to) {
    return {to.width / from.width, to.height / from.height};
}

// Shortens a path for display: with a home of `/home/user`, `/home/user/a/b.png` becomes
// `~/a/b.png`. A path outside it would start with `..` and is shown in full, as is an absolute one
// when HOME is not set.
std::string withTilde(const fs::path& file) {
    const char* home = std::getenv("HOME");
    const fs::path relative = file.lexically_relative(home ? home : "");
    return relative.empty() || *relative.begin() == ".." ? file : "~" / relative;
}

}  // namespace

std::unique_ptr<Dialog> Dialog::askToLeave(std::function<void()> leave) {
    auto dialog = std::make_unique<Dialog>("Leave Tidy Town?");
    dialog->panel_->addSprite("dialog_leave.png", {0, -2});
    // The action does not run at the tap but once the dialog has closed.
    dialog->addButton("dialog_yes.png", {-110, kRim}, std::move(leave));
    dialog->addButton("dialog_no.png", {110, kRim});
    return dialog;
}

std::unique_ptr<Dialog> Dialog::showSaved(const fs::path& picture) {
    auto dialog = std::make_unique<Dialog>("Your picture is saved!");
    // Read anew each time, since every picture is saved under the same name.
    if (std::optional<Image> pixels = loadImage(picture)) {
        // The size must be read before the pixels are moved away on the next line. If the picture
        // cannot be loaded, the frame appears without it.
        const Scale scale = stretch(pixels->size(), kPhoto);
        dialog->panel_->add(spriteOf(std::move(*pixels)), kPictureSpot, {.scale = scale});
    }
    dialog->panel_->addSprite("dialog_frame.png", kPictureSpot);
    dialog->addNote(withTilde(picture), 22);
    dialog->addButton("dialog_yes.png", {0, kRim});
    return dialog;
}

std::unique_ptr<Dialog> Dialog::sayThanks() {
    auto dialog = std::make_unique<Dialog>("Thank you for playing!");
    dialog->panel_->addSprite("dialog_more.png", kPictureSpot);
    dialog->addNote("No more games here, but lots more to tidy!", 28);
    dialog->addButton("dialog_yes.png", {0, kRim});
    return dialog;
}

Dialog::Dialog(const std::string& heading) {
    setTouchEnabled(true);
    setBackKeyEnabled(true);

    // A single pixel stretched over the whole layer, invisible until the fade begins.
    veil_ = add(spriteOf(Image(1, 1, kInk)), size().centre(), {.scale = stretch({1, 1}, size()), .opacity = 0});
    veil_->run(fadeTo(kVeilOpacity, kOpenSeconds));

    Layer* narrowed = addLayer({}, {.scale = game::kNarrow});
    // The panel starts at scale 0, so all that the static functions add to it after construction
    // grows along with it.
    panel_ = narrowed->add(std::make_unique<Node>(), size().centre(), {.scale = 0});
    panel_->run(scaleTo(1, kOpenSeconds, backOut));
    panel_->addSprite("dialog_panel.png");
    panel_->addLabel(heading, {kFont, 48, kInk}, {0, 194});
}

void Dialog::addNote(const std::string& text, int size) {
    Label* note = panel_->addLabel(text, {kFont, size, kInk}, {0, -146});
    // Long text is shrunk to fit and short text is never enlarged: a width of 775 gives 620 / 775
    // = 0.8, a width of 400 stays at 1.
    note->setScale(std::min(kWidestText / note->size().width, 1.0));
}

void Dialog::addButton(const std::string& picture, Point position, std::function<void()> onChosen) {
    const auto choose = [this, onChosen = std::move(onChosen)](Button&) { close(onChosen); };
    // Each button gets a menu of its own, because the handler is given to the menu and not to the
    // button.
    panel_->add(std::make_unique<Menu>(choose))->addButton(picture, position);
}

void Dialog::backKeyPressed() {
    // The back key closes the dialog without any action, so in the leave dialog it means staying.
    close([] {});
}

void Dialog::close(std::function<void()> afterwards) {
    // A second tap or key during the closing animation is ignored; otherwise the action could run
    // twice.
    if (std::exchange(closing_, true)) return;
    setBackKeyEnabled(false);
    playEffect("tap.mp3");
    // The dialog may be closed while it is still opening, and the opening actions would then work
    // against the closing ones.
    veil_->stopActions();
    veil_->run(fadeTo(0, kCloseSeconds));
    panel_->stopActions();
    panel_->run(scaleTo(0, kCloseSeconds));
    // The wait matches the length of both closing animations, so the action comes when they are
    // over and the removal comes last.
    run(wait(kCloseSeconds), call(std::move(afterwards)), removeSelf());
}

}  // namespace host
