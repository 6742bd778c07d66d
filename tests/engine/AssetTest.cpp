/*
 * Writes small or spoilt asset files, launches the game on them and checks the pixels drawn, the
 * events reported and the state of the sound channels. Files are written before launch in each
 * test, and frames are then run by number so that a picture or particle is examined at a known
 * age. Sounds are counted through SDL_mixer itself, across all channels.
 */
#include <SDL_mixer.h>

#include "AssetFolders.h"
#include "Bench.h"
#include "storage/Files.h"

namespace play {
namespace {

using testing::UnorderedElementsAre;

class AssetFiles : public Bench {
protected:
    static std::string shipped(const std::string& name) {
        // Reads a real asset of the game to build test files from; value() throws if it cannot be
        // read, which ends the test there.
        return readFile(Assets(host::assetFolders(), {}).find(name)).value();
    }
};

TEST_F(AssetFiles, MissingOrDamagedOnesAreReportedOnceAndPlayGoesOn) {
    const std::string picture = shipped("Play.png");
    writeAsset("short.png", picture.substr(0, picture.size() / 2));
    // Overwrites 400 bytes from offset 200 on, so the start of the file still looks like a picture
    // while its contents are spoilt.
    writeAsset("garbled.png", std::string(picture).replace(200, 400, 400, 'x'));
    for (const char* name : {"noise.mp3", "noise.plist", "noise.ttf"}) writeAsset(name, "noise");
    launch();

    // The second round asks for the same files again, and must add no further reports.
    for (int round = 0; round < 2; ++round) {
        layer->addSprite("absent.png", {100, 100});
        layer->addSprite("short.png", {300, 100});
        layer->addSprite("garbled.png", {500, 100});
        layer->addLabel("words", {"noise.ttf", 40}, {700, 100});
        layer->addParticles("noise.plist", kMiddle);
        stopEffect(playEffect("noise.mp3"));
        audio().playMusic("absent.mp3");
        runFrames(5);
    }
    // Something with full red has to be drawn in place of each picture and of the text whose font
    // is unusable.
    for (const double x : {100, 300, 500, 700}) EXPECT_EQ(pixelAt({x, 100}).red, 255) << x;
    EXPECT_THAT(namesOf(Event::Kind::Missing),
                UnorderedElementsAre("absent.png", "short.png", "garbled.png", "noise.ttf", "noise.plist", "noise.mp3",
                                     "absent.mp3"));
}

TEST_F(AssetFiles, AnimationLeavesItsLastPictureAtThatPicturesSize) {
    savePng(Image(10, 10, kRed), assets.path() / "f1.png");
    savePng(Image(30, 20, kBlue), assets.path() / "f2.png");
    launch();
    Sprite* sprite = layer->addSprite("f1.png", kMiddle);
    sprite->run(animate(frames("f%d.png", 1, 2), 0.5));
    runFrames(29);
    EXPECT_EQ(pixelAt(kMiddle), kRed);
    runFrames(100);
    // 12 to the right of the middle is inside the second picture, which reaches 15, but outside
    // the first, which reaches 5. Blue there shows that the size changed too.
    EXPECT_EQ(pixelAt(kMiddle + Point{12, 0}), kBlue);
    EXPECT_EQ(sprite->box().width(), 30);
}

TEST_F(AssetFiles, ParticlesFlyAndThenRemoveThemselves) {
    savePng(Image(8, 8, kWhite), assets.path() / "dot.png");
    // Gives both ends of the range the same value, so that nothing is left to chance.
    const auto range = [](const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><array><real>" + value + "</real><real>" + value + "</real></array>";
    };
    writeAsset("puff.plist",
               "<plist><dict><key>picture</key><string>dot.png</string><key>burst</key><integer>3</integer>"
               "<key>colours</key><array><string>#00ff00</string></array>" +
                   range("life", "1") + range("angle", "90") + range("speed", "200") + range("size", "30") +
                   "</dict></plist>");
    launch();
    layer->addParticles("puff.plist", kMiddle);
    runFrames(30);
    // At 200 a second straight up, half a second brings the particles 100 above the middle.
    EXPECT_EQ(pixelAt(kMiddle + Point{0, 100}), kGreen);
    // Goes to frame 62, just past the particles' life of one second.
    runFrames(32);
    int nodes = 0;
    layer->forEach([&](Node&) { ++nodes; });
    EXPECT_EQ(nodes, 1);
}

TEST_F(AssetFiles, ThirtyTwoEffectsPlayAtOnceAndOldIdsAreHarmless) {
    writeAsset("hum.mp3", shipped("machine_4.mp3"));
    launch();
    const EffectId old = loopEffect("hum.mp3");
    stopEffect(old);
    std::vector<EffectId> loops(32);
    for (EffectId& loop : loops) loop = loopEffect("hum.mp3");
    // The old sound's channel may now be in use by a new loop, so stopping the old id again, or an
    // empty one, must leave all 32 playing.
    stopEffect(old);
    stopEffect({});
    audio().releaseUnused();
    EXPECT_EQ(Mix_Playing(-1), 32);

    stopEffect(loops[5]);
    EXPECT_EQ(Mix_Playing(-1), 31);
    audio().setEffectsVolume(0);
    // A volume of -1 only asks, and channel -1 means the average over all channels, so 0 shows
    // that each is silent.
    EXPECT_EQ(Mix_Volume(-1, -1), 0);
    audio().pause();
    // Pausing must take in every loop still playing: 32 less the one stopped above.
    EXPECT_EQ(Mix_Paused(-1), 31);
    audio().resume();
    EXPECT_EQ(Mix_Paused(-1), 0);
    stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace play
