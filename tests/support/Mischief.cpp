/*
 * Plays a level properly for a random number of frames, breaks off, and then makes random touches,
 * waits and interruptions. The break is an exception thrown from the player's frame hook, which
 * can come in the middle of a drag and leave the finger down for the pranks to start from. The
 * choices are drawn from the one seeded generator, so their order matters for repeating a run.
 */
#include "Mischief.h"

namespace play {
namespace {

constexpr Rect kReach{-171, 0, 1195, 768};

struct Distraction {};

}  // namespace

void Mischief::playAndStray(const Walkthrough& walkthrough) {
    // Lasts 1 to 180 frames, or, one time in four, 1 to 900.
    int attention = 1 + random_.below(random_.below(4) == 0 ? 900 : 180);
    player_.onFrame = [&attention] {
        if (--attention == 0) throw Distraction();
    };
    try {
        walkthrough.playUntil(
            player_, [this] { return player_.heard(Walkthrough::kFanfare) || player_.scene() == "LevelScreen"; });
    } catch (const Distraction&) {
    }
    // If the walkthrough ended first, the hook could still throw during the pranks. It also refers
    // to a local variable of this method.
    player_.onFrame = nullptr;

    for (int left = random_.below(12); left >= 0; --left) prank();
    player_.up();
}

void Mischief::prank() {
    const int choice = random_.below(100);
    // One time in eight the finger is not lifted first, so a new touch can come on top of a held
    // one.
    if (choice < 85 && random_.below(8) > 0) player_.up();
    if (choice < 40) {
        press(somewhereTempting());
        player_.up();
    } else if (choice < 70) {
        press(somewhereTempting());
        player_.slide(somewhereTempting(), 1 + random_.below(15));
    } else if (choice < 85) {
        scribble();
    } else if (choice < 96) {
        player_.wait(random_.between(0, 1));
    } else {
        interrupt();
    }
}

Point Mischief::anywhere() {
    Point point{random_.between(kReach.left, kReach.right), random_.between(kReach.bottom, kReach.top)};
    // Four cases in twelve put the point right on an edge.
    switch (random_.below(12)) {
        case 0: return {kReach.left, point.y};
        case 1: return {kReach.right, point.y};
        case 2: return {point.x, kReach.bottom};
        case 3: return {point.x, kReach.top};
        default: return point;
    }
}

// Mostly on some sprite, hidden ones too: that is where a level may wrongly take a touch.
Point Mischief::somewhereTempting() {
    if (random_.below(4) == 0) return anywhere();
    const std::vector<Seen> seen = player_.look();
    // Needs at least one sprite in the scene.
    const Rect box = seen[random_.below(static_cast<int>(seen.size()))].box;
    const Point point{random_.between(box.left, box.right), random_.between(box.bottom, box.top)};
    return {std::clamp(point.x, kReach.left, kReach.right), std::clamp(point.y, kReach.bottom, kReach.top)};
}

void Mischief::press(Point point) {
    // With exits shut, a touch on the visible Level.png button is dropped, because that button
    // leads to the map.
    const std::optional<Seen> exit = exits_ == Exits::Shut ? player_.find("Level.png") : std::nullopt;
    if (!exit || !exit->box.contains(point)) player_.down(point);
}

void Mischief::scribble() {
    press(somewhereTempting());
    for (int left = random_.below(20); left >= 0; --left) player_.move(somewhereTempting());
}

void Mischief::interrupt() {
    const int choice = random_.below(40);
    if (choice == 0) {
        player_.game().recreateSurface();
        player_.screenshot();
    } else if (choice < 10 && exits_ == Exits::Open) {
        player_.back();
    } else {
        player_.game().pause();
        player_.tap(anywhere());
        player_.game().resume();
    }
}

}  // namespace play
