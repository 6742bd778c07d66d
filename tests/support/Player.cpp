/*
 * Turns a player's touches, waits and looks into calls on the running game. Touches are converted
 * from level units to screen units on the way in, and sprites are converted back on the way out.
 * After each touch or frame, afterFrame() moves the game's new events into the log, the counts and
 * the list of playing loops, from which heard(), timeOf() and the waits get their answers. The
 * methods for getting about are built from these same taps and waits.
 */
#include "Player.h"

#include "Levels.h"

namespace play {
namespace {

using engine::Transform;

const Transform kToScreen = Transform::placing(game::kCentre, game::kCentre, game::kNarrow, 0);
const Transform kFromScreen = kToScreen.inverse().value_or(Transform{});
const Rect kInView = kFromScreen.bounds(Rect::of(game::kScreen));

constexpr const char* kPlaces[game::kLevelCount] = {
    "level_Road.png",         "level_School.png",           "level_waterRiver.png",
    "level_Air_Cleaning.png", "level_Garbage_Sorting .png", "level_Organic-Compost.png",
    "level_Pellets.png",      "level_Plastic_feul.png"};

Seen describe(const engine::Sprite& sprite) {
    const Transform toLevel = kFromScreen * sprite.toScreen();
    const Rect box = toLevel.bounds(Rect::of(sprite.size()));
    // Being shown is not enough: a hidden ancestor, an opacity of 0 or 1, or a box off the screen
    // makes a sprite invisible to find() and see().
    const bool visible = sprite.isShownWithAncestors() && sprite.opacity() > 1 && box.meets(kInView);
    return {sprite.picture(), toLevel(sprite.pivot()), box, sprite.rotation(), sprite.opacity(), visible};
}

long framesIn(double seconds) {
    return std::lround(seconds / engine::kFrameSeconds);
}

}  // namespace

Player::Player(const Options& options)
    : data_(options.data.empty() ? temporary_.path() : options.data),
      game_({.data = data_, .seed = options.seed, .draw = options.draw}) {
    // Collects what the game logged while starting, before the first frame is asked for.
    afterFrame();
}

void Player::afterFrame() {
    for (host::TimedEvent& event : game_.takeEvents()) {
        // Loops are kept by id, not by name, so stopping one leaves another playing of the same
        // sound in the list.
        if (event.kind == Event::Kind::Sound && event.loop) loops_[event.id] = event.name;
        if (event.kind == Event::Kind::Stop) loops_.erase(event.id);
        if (event.kind == Event::Kind::StopAll) loops_.clear();
        if (event.kind == Event::Kind::Missing) missing_.push_back(event.name);
        ++counts_[{event.kind, event.name}];
        // Moved last, since the lines above still read the name.
        events_.push_back(std::move(event));
    }
    // Called once the books are up to date, so the hook can ask heard(). It may throw, which then
    // leaves the touch or wait under way.
    if (onFrame) onFrame();
}

void Player::down(Point point) {
    game_.down(kToScreen(finger_ = point));
    afterFrame();
}

void Player::move(Point point) {
    game_.move(kToScreen(finger_ = point));
    afterFrame();
}

void Player::up() {
    // Lifts where the finger last was, so up() without a down() before it is still a valid call.
    game_.up(kToScreen(finger_));
    afterFrame();
}

void Player::back() {
    game_.back();
    afterFrame();
}

void Player::tap(Point point) {
    down(point);
    up();
}

void Player::slide(Point to, int frames) {
    const Point from = finger_;
    // Counts down to 0 so that the last move lands exactly on the target. With 3 frames, the moves
    // are at 2/3, 1/3 and 0 of the way still to go.
    for (int left = frames - 1; left >= 0; --left) move(to + (from - to) * (1.0 * left / frames));
}

void Player::drag(Point from, Point to) {
    down(from);
    slide(to);
    up();
}

bool Player::rub(Point point, const std::function<bool()>& done, double seconds) {
    // Alternates 3 units right and left of the point, one frame a move, and asks `done` before
    // each.
    for (long left = framesIn(seconds); left > 0 && !done(); --left) move(point + Point{left % 2 ? 3.0 : -3.0, 0});
    return done();
}

void Player::wait(double seconds) {
    // Rounded to the nearest frame, so less than half a frame waits for nothing.
    for (long left = framesIn(seconds); left > 0; --left) {
        game_.frame();
        afterFrame();
    }
}

void Player::waitUntil(const std::function<bool()>& done, double seconds) {
    // The condition is asked before the time limit, so one that already holds costs no frame, and
    // one that comes true on the last frame still counts.
    for (long left = framesIn(seconds); !done(); --left) {
        if (left == 0) throw std::runtime_error("Waited in vain in " + scene() + " until " + std::to_string(time()));
        wait(engine::kFrameSeconds);
    }
}

void Player::waitFor(const std::string& sound) {
    // A sound heard earlier and not yet forgotten ends the wait at once; call forget() first to
    // wait for a new one.
    waitUntil([&] { return heard(sound) > 0; });
}

std::vector<Seen> Player::look(const std::string& picture) {
    std::vector<Seen> seen;
    for (const engine::Sprite* sprite : game_.sprites()) {
        if (picture.empty() || sprite->picture() == picture) seen.push_back(describe(*sprite));
    }
    return seen;
}

std::optional<Seen> Player::find(const std::string& picture) {
    std::vector<Seen> seen = look(picture);
    std::erase_if(seen, [](const Seen& one) { return !one.visible; });
    // look() lists sprites in drawing order, so the last visible one is on top.
    return seen.empty() ? std::nullopt : std::optional(seen.back());
}

Seen Player::see(const std::string& picture) {
    if (std::optional<Seen> seen = find(picture)) return *seen;
    throw std::runtime_error(picture + " is not to be seen in " + scene());
}

bool Player::seesLit(const std::string& picture) {
    const std::vector<Seen> seen = look(picture);
    return std::any_of(seen.begin(), seen.end(), std::mem_fn(&Seen::lit));
}

engine::Colour Player::colourAt(const engine::Image& screenshot, Point point) {
    // Rows count down from the top, one to a unit, so y is flipped: 74 units below the top edge is
    // row 74. Columns are scaled to the width of the picture.
    return screenshot.at(static_cast<int>((point.x - kInView.left) / kInView.width() * screenshot.width),
                         static_cast<int>(kInView.top - point.y));
}

Rect Player::view() {
    return kInView;
}

int Player::count(Event::Kind kind, const std::string& name) const {
    const auto found = counts_.find({kind, name});
    return found == counts_.end() ? 0 : found->second;
}

double Player::timeOf(Event::Kind kind, const std::string& name) const {
    for (auto event = events_.rbegin(); event != events_.rend(); ++event) {
        if (event->kind == kind && event->name == name) return event->time;
    }
    throw std::runtime_error("No such event for " + name);
}

std::vector<std::string> Player::loopsPlaying() const {
    std::vector<std::string> names;
    names.reserve(loops_.size());
    for (const auto& loop : loops_) names.push_back(loop.second);
    return names;
}

void Player::forget() {
    events_.clear();
    counts_.clear();
}

bool Player::stored(const std::string& key) const {
    return engine::Store(data_).get(key);
}

void Player::goToMap() {
    waitUntil([&] { return scene() != "SplashScreen"; });
    if (scene() == "MainScreen_1") {
        // The fixed wait lets the map come to rest; if the map is already open, nothing is tapped.
        tap("Play.png");
        wait(0.5 + 4.2);
    }
}

void Player::tapLevel(int level) {
    // Looked up anew at each call, because the drag below moves the map.
    const auto place = [&] { return look(kPlaces[level - 1]).at(0).centre(); };
    const Point grip{game::kCentre.x, 40};
    const Point pull{std::clamp(game::kCentre.x - place().x, -600.0, 600.0), 0};
    // The finger travels 1.5 times the pull. For a place 900 units right of the centre, the pull
    // is cut to -600, and the finger goes from 600 right of the grip to 300 left of it. Places
    // within 200 units are tapped as they are.
    if (std::abs(pull.x) > 200) drag(grip - pull, grip + pull * 0.5);
    tap(place());
}

void Player::enterLevel(int level) {
    tapLevel(level);
    waitUntil([&] { return scene() != "LevelScreen"; }, 2);
}

void Player::openLevel(int level) {
    // Set before the level is tapped, since the map may refuse a locked one.
    game_.runtime().store().set(game::UnlockKey(level), true);
    goToMap();
    enterLevel(level);
}

void Player::leaveLevel() {
    wait(1.1);
    tap("Level.png");
    wait(1.1);
}

void Player::skipIntro() {
    wait(0.5);
    tap("skip.png");
    wait(0.4 + 1.1);
}

void Player::note(const std::string& moment) {
    // Without a listener nothing is marked as noted, so one attached later still hears of the
    // moment. The scene is part of the key, so the same name counts again in another scene.
    if (onNote && noted_.insert(scene() + moment).second) onNote(moment);
}

}  // namespace play
