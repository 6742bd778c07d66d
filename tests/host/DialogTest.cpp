/*
 * Checks the host's dialogs, which lie on the stage's overlay above the game's scenes. The tests
 * open a dialog over the running game, tap or go back, and see whether the dialog or the scene
 * beneath has reacted.
 */
#include "Dialog.h"

#include "Matchers.h"

namespace play {
namespace {

using engine::Colour;
using engine::Event;
using host::Dialog;

constexpr Point kPlayButton{657, 389};

class DialogTest : public testing::Test {
protected:
    // Gives the first scene time to be ready for taps.
    DialogTest() { player.wait(2); }

    void open(std::unique_ptr<Dialog> dialog) {
        player.game().runtime().stage().overlay().add(std::move(dialog));
        player.wait(0.5);
    }

    Player player;
};

TEST_F(DialogTest, TakesTouchesAndTheBackKeyUntilThatClosesIt) {
    bool left = false;
    open(Dialog::askToLeave([&] { left = true; }));
    // Meant for the button beneath. If it got through, the scene would have changed by the check
    // below.
    player.tap(kPlayButton);
    player.back();
    player.wait(1);
    EXPECT_FALSE(left);
    EXPECT_EQ(player.scene(), "MainScreen_1");
    // The same key press must not also reach the scene, which would ask for its own exit dialog.
    EXPECT_EQ(player.count(Event::Kind::Host, "showExitDialog"), 0);

    player.tap(kPlayButton);
    player.wait(1);
    EXPECT_EQ(player.scene(), "LevelScreen");
}

TEST_F(DialogTest, OutlastsAChangeOfSceneBeneathIt) {
    bool left = false;
    player.tap(kPlayButton);
    // Opened while the change of scene is under way.
    open(Dialog::askToLeave([&] { left = true; }));
    player.wait(0.5);
    ASSERT_EQ(player.scene(), "LevelScreen");
    // Hits the dialog's own button, which has to work over the new scene.
    player.tap(Point{402, 144});
    player.wait(0.5);
    EXPECT_TRUE(left);
}

TEST_F(DialogTest, ShowsThePictureThatWasSavedLast) {
    const std::filesystem::path file = player.dataFolder() / "Image_Save.png";
    // Both pictures use the same file name, so a texture kept from the first round would show red
    // in the second.
    for (const Colour colour : {Colour{200, 30, 30}, Colour{30, 30, 200}}) {
        ASSERT_TRUE(engine::saveJpeg({1024, 768, colour}, file));
        open(Dialog::showSaved(file));
        const Colour shown = Player::colourAt(player.screenshot(), {512, 400});
        // JPEG changes colours slightly, hence the margin of 5.
        EXPECT_NEAR(shown.red, colour.red, 5);
        EXPECT_NEAR(shown.blue, colour.blue, 5);
        player.back();
        player.wait(0.5);
    }
    EXPECT_THAT(player.missingAssets(), IsEmpty());
}

}  // namespace
}  // namespace play
