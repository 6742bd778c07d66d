#pragma once

#include <map>
#include <set>

#include "Playtest.h"
#include "TemporaryFolder.h"
#include "core/Names.h"

namespace play {

using engine::Event;
using engine::numbered;
using engine::Point;
using engine::Rect;

/// A sprite or label as it was when the player looked.
struct Seen {
    std::string name;
    Point at;  ///< Its anchor.
    Rect box;
    double rotation;
    int opacity;
    bool visible;  ///< Shown, not transparent, not of scale 0, and at least partly on the screen.

    Point centre() const { return box.centre(); }
    /// Visible at full opacity, as an offered thumb or an armed control is.
    bool lit() const { return visible && opacity == 255; }
};

/// Someone who plays the real game with one finger, eyes and ears.
///
/// Points are in a level's units, which are square: x runs from -171 to 1195 across the screen, y from 0 to 768.
/// Whatever cannot be done (a picture that is not there, a wait that never ends) throws std::runtime_error.
class Player {
public:
    struct Options {
        std::uint64_t seed = 1;
        std::filesystem::path data{};  ///< A temporary folder if not given.
        bool draw = false;
    };

    Player() : Player(Options{}) {}
    explicit Player(const Options& options);

    // The finger. Each of these first four takes one frame.

    void down(Point point);
    void move(Point point);
    void up();
    void back();
    void tap(Point point);
    void tap(const std::string& picture) { tap(see(picture).centre()); }
    /// Moves the finger there in a straight line, over some frames.
    void slide(Point to, int frames = 12);
    void drag(Point from, Point to);
    /// Wiggles the finger about a point until `done`, for at most `seconds`. Says whether it is done.
    bool rub(Point point, const std::function<bool()>& done, double seconds = 10);

    // Time.

    void wait(double seconds);
    void waitUntil(const std::function<bool()>& done, double seconds = 60);
    void waitFor(const std::string& sound);
    double time() const { return game_.time(); }

    // Eyes.

    const std::string& scene() { return game_.scene(); }
    /// In drawing order: all sprites, or all that show one picture, visible or not.
    std::vector<Seen> look(const std::string& picture = {});
    /// The topmost visible one.
    std::optional<Seen> find(const std::string& picture);
    Seen see(const std::string& picture);
    bool sees(const std::string& picture) { return find(picture).has_value(); }
    bool seesLit(const std::string& picture);
    engine::Image screenshot() { return game_.screenshot(); }
    static engine::Colour colourAt(const engine::Image& screenshot, Point point);
    /// The whole screen.
    static Rect view();

    // Ears, and other events.

    const std::vector<host::TimedEvent>& events() const { return events_; }
    int count(Event::Kind kind, const std::string& name) const;
    int heard(const std::string& sound) const { return count(Event::Kind::Sound, sound); }
    /// When the latest such event was.
    double timeOf(Event::Kind kind, const std::string& name) const;
    std::vector<std::string> loopsPlaying() const;
    const std::vector<std::string>& missingAssets() const { return missing_; }
    /// Forgets the events so far, but not which loops are playing or which assets were missing.
    void forget();
    /// As a restarted game would find it on disk.
    bool stored(const std::string& key) const;

    // Getting about.

    /// From the splash or the title, to a map that stands still.
    void goToMap();
    /// Drags the map until the level's place is in view, and taps it.
    void tapLevel(int level);
    /// From the map to the level's first frame.
    void enterLevel(int level);
    /// The same from the splash or the title, with the level unlocked beforehand.
    void openLevel(int level);
    /// From the end of a level to the map, by the settings panel.
    void leaveLevel();
    /// Taps the skip button, and waits until the dimming has lifted.
    void skipIntro();

    /// Names a moment worth looking at. The first time, `onNote` is told.
    void note(const std::string& moment);
    std::function<void(const std::string&)> onNote;
    /// Called after every frame.
    std::function<void()> onFrame;

    host::Playtest& game() { return game_; }
    const std::filesystem::path& dataFolder() const { return data_; }

private:
    void afterFrame();

    TemporaryFolder temporary_;
    std::filesystem::path data_;
    host::Playtest game_;
    Point finger_;
    std::vector<host::TimedEvent> events_;
    std::map<std::pair<Event::Kind, std::string>, int> counts_;
    std::map<unsigned, std::string> loops_;
    std::vector<std::string> missing_;
    std::set<std::string> noted_;
};

}  // namespace play
