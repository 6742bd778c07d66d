/*
 * Takes the player through the tools in the order of the Tool enum. offer() presents a thumb,
 * pick() puts the tool in `held`, and drag() moves it and rubs whatever grime it touches. When
 * clear() finds nothing left for the held tool, finishTool() retires it and offers the next one or
 * reports the end. The vacuum differs in that a repeating action wears the grime away, so it works
 * without being moved.
 */
#include "CleaningTools.h"

namespace game {
namespace {

using Tool = CleaningTools::Tool;

constexpr ToolLayout kTools[] = {
    {"classroom_Spider_web_tool_thumb.png",
     {984.28 + iphone5pos, 575.07},
     "classroom_Spider_web-tool_Use.png",
     {0.5, 0.3}},
    {"classroom_Towel_thumb.png", {983.31 + iphone5pos, 467.74}, "classroom_Towe_Use.png"},
    {"classroom_Mop_thumb.png", {976.82 + iphone5pos, 393.89}, "classroom_Mop_Use.png", {0.8, 0.85}},
    {"classroom_Hand_vacuum_thumb.png", {974.23 + iphone5pos, 302.04}, "classroom_Hand_vacuum_Use.png", {0.9, 0.8}},
    {"classroom_Duster_thomb.png", {976.33 + iphone5pos, 206.71}, "classroom_Duster_Use.png"},
};

struct Job {
    const char* voice;
    double voiceSeconds;
    const char* sound;
    int wear;                      ///< The opacity that one rub takes off the grime.
    int goneAt;                    ///< The opacity at which the rest of it goes.
    double flight;                 ///< Seconds back to the tray when the job is done.
    std::optional<Point> probe{};  ///< From the finger. Without one, the whole tool cleans.
};

// One row for each tool in enum order, without None. Mop has the value 3 and so uses the third
// row; a new tool needs its row at the matching place.
constexpr Job kJobs[] = {
    {"Step_2_4.mp3", 1.7, "tool1.mp3", 2, 25, 0.2},
    {"Step_2_5.mp3", 1.7, "tool2.mp3", 2, 25, 0.2},
    {"Step_2_6.mp3", 2.08, "tool3.mp3", 2, 45, 0.1, Point{-20, -140}},
    {"Step_2_7.mp3", 2.08, "tool4.mp3", 2, 25, 0.1, Point{-80, -20}},
    {"Step_2_8.mp3", 2.45, "sc3_vata_stick.mp3", 1, 15, 0.1},
};

constexpr Point kDirt[] = {{698.61, 548.64}, {172.02, 446.82}, {216.44, 161.8},
                           {664.24, 293.05}, {127.59, 339.5},  {643.32, 139.84}};
constexpr Point kPuddles[] = {{207.04, 225.2}, {698.77, 291.59}, {239.46, 128.89}};

constexpr int kWallPatches = 2;  ///< The rest of the dirt lies on the floor.
constexpr double kMarkerTurn = 2;

// Must not be called with None, which would give index -1. Code that uses `held` here runs while a
// tool is in hand.
const Job& jobOf(Tool tool) {
    return kJobs[static_cast<int>(tool) - 1];
}

}  // namespace

CleaningTools::CleaningTools(Layer& classroom, std::function<void()> onFinished)
    : scene(classroom), finished(std::move(onFinished)) {}

void CleaningTools::buildStains() {
    for (int n = 1; n <= std::ssize(kDirt); ++n) {
        addGrime(n <= kWallPatches ? Tool::Towel : Tool::Vacuum, numbered("classroom_dirt%d.png", n), kDirt[n - 1]);
    }
    for (int n = 1; n <= std::ssize(kPuddles); ++n) {
        addGrime(Tool::Mop, numbered("classroom_water%d.png", n), kPuddles[n - 1]);
    }
}

void CleaningTools::buildScribbleAndWebs() {
    Sprite* marker = addDropTarget(scene, {391.21, 654.43}, /*z*/ 0, kMarkerTurn);
    scribble = scene.addSprite("classroom_Chalkraff.png", {403.05, 633.03});
    // Not added through addGrime(), because the sprite is also kept in `scribble` for
    // scribbleBox() and the marker has a position of its own.
    grime.push_back({Tool::Duster, scribble, marker});
    addGrime(Tool::WebBrush, "ClassRoom_Spider1.png", {777.08, 604.58}, /*markerZ*/ 5);
    addGrime(Tool::WebBrush, "ClassRoom_Spider1.png", {172.5, 606.52}, /*markerZ*/ 5);
    addGrime(Tool::WebBrush, "ClassRoom_Spider2.png", {91.28, 191.72}, /*markerZ*/ 5);
}

void CleaningTools::addGrime(Tool tool, const std::string& picture, Point position, int markerZ) {
    grime.push_back({tool, scene.addSprite(picture, position), addDropTarget(scene, position, markerZ, kMarkerTurn)});
}

void CleaningTools::buildTray() {
    // Stays hidden: its picture serves as an area to test against the grime, which hold() moves
    // along at an offset from the finger.
    probe = scene.addSprite("classroom_Hand_vacuum_thumb.png", {80.09, 536.64}, {.z = -1, .shown = false});
    tray.build(scene, "classroom_sidePanel.png", kTools);
}

void CleaningTools::offer(Tool tool, double after) {
    tray.offer(tool, after, /*fadeSeconds*/ 0.1);
    tray.thumb(tool).run(wait(after + 0.1), VoiceOver(jobOf(tool).voice, jobOf(tool).voiceSeconds));
}

void CleaningTools::pick(Point touch) {
    const auto tool = tray.offeredAt(touch);
    // Beside its pulse a thumb runs its voice, which has to be heard out.
    if (!tool || tray.thumb(*tool).actionCount() != 1) return;
    playEffect("tap.mp3");
    held = *tool;
    const Point slot = tray.thumb(held).position();
    tray.take(held, slot);
    hold(slot);  // Or the vacuum would suck wherever the probe was last left.
    for (const Grime& patch : grime) {
        if (patch.isLeftFor(held)) patch.marker->show();
    }
    if (held == Tool::Vacuum) VacumClener();
}

// The vacuum needs no rubbing: it hums and sucks in every frame until it is let go.
void CleaningTools::VacumClener() {
    rubSound.start(jobOf(held).sound);
    // Runs on the probe, so the stopActions() in letGo() is what ends it.
    probe->run(forever(wait(kFrameSeconds), call(this, &CleaningTools::wearAway)));
}

void CleaningTools::drag(Point touch) {
    // Also the case when the last patch has just gone while the finger is still down and moving.
    if (held == Tool::None) return;
    hold(touch);
    if (held != Tool::Vacuum) rub();
}

void CleaningTools::hold(Point touch) {
    tray.sprite(held).place(touch);
    // With the mop at (300, 400) the probe goes to (280, 260), since the offset is (-20, -140).
    if (const auto& offset = jobOf(held).probe) probe->place(touch + *offset);
}

bool CleaningTools::touches(const Grime& patch) const {
    return patch.isLeftFor(held) && patch.sprite->meets(jobOf(held).probe ? *probe : tray.sprite(held));
}

void CleaningTools::rub() {
    if (std::ranges::none_of(grime, [this](const Grime& patch) { return touches(patch); })) return rubSound.stop();
    rubSound.start(jobOf(held).sound);
    wearAway();
}

void CleaningTools::wearAway() {
    for (const Grime& patch : grime) {
        if (!touches(patch)) continue;
        patch.marker->hide();
        patch.sprite->setOpacity(patch.sprite->opacity() - jobOf(held).wear);
        // The limit itself counts as gone: with a wear of 2 and a limit of 25, a patch at 27 drops
        // to 25 and is cleared. The loop ends there because clear() may have finished the tool and
        // reset `held`.
        if (patch.sprite->opacity() <= jobOf(held).goneAt) return clear(patch);
    }
}

void CleaningTools::clear(const Grime& patch) {
    if (held != Tool::Vacuum) rubSound.stop();
    if (held == Tool::Duster) stopAllEffects();
    // Zero opacity is the record that a patch is done. isLeftFor() tests it, so this must come
    // before the search for remaining patches below.
    patch.sprite->setOpacity(0);
    StepSparkle(scene, patch.sprite->position());
    if (std::ranges::none_of(grime, [this](const Grime& other) { return other.isLeftFor(held); })) finishTool();
}

void CleaningTools::finishTool() {
    const Tool tool = letGo();
    tray.retire(tool, jobOf(tool).flight);
    if (tool == Tool::Duster) return finished();
    // Relies on the enum values being consecutive, as in Mop 3 to Vacuum 4, and on Duster being
    // the last, which has returned above.
    offer(static_cast<Tool>(static_cast<int>(tool) + 1), /*after*/ 0.2);
}

void CleaningTools::release() {
    // After finishTool() nothing is held any more, so lifting the finger doesn't put a retired
    // tool back on the tray.
    if (held != Tool::None) tray.putBack(letGo(), 0.1);
}

Tool CleaningTools::letGo() {
    rubSound.stop();
    probe->stopActions();
    for (const Grime& patch : grime) patch.marker->hide();
    return std::exchange(held, Tool::None);
}

}  // namespace game
