/*
 * Plays the settings panel of an open level: how it fans out and folds away, how its sound
 * switches carry over to a later visit, and what picture its share button saves. The fixture opens
 * level 1 and taps the setting button, so a test body starts with the panel already open. Checks
 * read either the sprites on screen or the events logged since the last forget().
 */
#include "Matchers.h"
#include "SettingPannel.h"

namespace play {
namespace {

class Panel : public testing::Test {
protected:
    Panel() {
        player.openLevel(1);
        press("Setting.png");
    }

    void press(const std::string& button) {
        player.tap(button);
        player.wait(1.1);
    }

    double volume(const std::string& name) const {
        // Events are in order of time, so the last match is the current volume; -1 means none was
        // logged since forget().
        double latest = -1;
        for (const Event& event : player.events()) {
            if (event.kind == Event::Kind::Volume && event.name == name) latest = event.value;
        }
        return latest;
    }

    Player player;
};

TEST_F(Panel, FansOutIgnoresTapsWhileMovingAndFoldsAway) {
    EXPECT_THAT(player.see("Level.png").at, IsAt(0, 694));
    EXPECT_THAT(player.see("Share.png").at, IsAt(260, 694));
    player.forget();
    player.tap("Setting.png");
    // The panel is still folding, so the second tap must do nothing: two taps, but one tap.mp3.
    player.wait(0.5);
    press("Setting.png");
    EXPECT_EQ(player.heard("tap.mp3"), 1);
    for (const char* button : {"Level.png", "Sound.png", "Music_on.png", "Share.png"})
        EXPECT_FALSE(player.sees(button));
}

TEST_F(Panel, SwitchesOutlastTheLevel) {
    EXPECT_EQ(volume("music"), 0.2);
    press("Music_on.png");
    press("Music_off.png");
    EXPECT_EQ(volume("music"), 0.1);
    press("Music_on.png");
    press("Sound.png");
    press("Level.png");
    ASSERT_EQ(player.scene(), "LevelScreen");

    // With the log emptied, the zeros below must come from volume events of the new visit.
    player.forget();
    player.openLevel(1);
    EXPECT_EQ(volume("music"), 0);
    EXPECT_EQ(volume("effects"), 0);
    press("Setting.png");
    EXPECT_TRUE(player.sees("Music_off.png"));
    press("Mute.png");
    EXPECT_EQ(volume("effects"), 1);
}

TEST_F(Panel, LevelEndOpensItEvenWhileItFolds) {
    player.tap("Setting.png");
    player.wait(0.4);
    player.game().runtime().stage().scene()->forEach([](engine::Node& node) {
        if (auto* panel = dynamic_cast<game::SettingPannel*>(&node)) panel->OpenSettingPanel();
    });
    player.wait(2);
    EXPECT_THAT(player.see("Level.png").at, IsAt(0, 694));
}

TEST_F(Panel, SharesTheSceneWithoutItsButtonsButOnlyIfItWasSaved) {
    const std::filesystem::path file = player.dataFolder() / "Image_Save.png";
    // A folder at the picture's path keeps the file from being written.
    std::filesystem::create_directory(file);
    press("Share.png");
    EXPECT_EQ(player.count(Event::Kind::Host, "ShowShareDailog"), 0);

    std::filesystem::remove(file);
    press("Share.png");
    EXPECT_EQ(player.count(Event::Kind::Host, "ShowShareDailog"), 1);
    const engine::Image shared = engine::loadImage(file).value();
    EXPECT_LT(Player::colourAt(shared, player.see("Setting.png").at).red, 120);
    EXPECT_GT(Player::colourAt(shared, player.see("skip.png").at + Point{-20, 20}).green, 120);
}

}  // namespace
}  // namespace play
