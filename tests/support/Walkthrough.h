#pragma once

#include "Player.h"

namespace play {

/// How to play a level. Defining one at namespace scope enters it for the tests and commands that go over all levels.
class Walkthrough {
public:
    /// Looks at the screen and makes the next right move, if there is one to make now, with the finger up at the end.
    /// It keeps nothing in mind between calls, so it can carry on from wherever a level has been left.
    using NextMove = void (*)(Player&);

    Walkthrough(int levelNumber, const char* levelName, NextMove nextMove);

    /// In level order.
    static const std::map<int, const Walkthrough*>& all();
    static const Walkthrough& of(int level) { return *all().at(level); }

    /// Skips the intro and plays on until `done`, which is asked between moves. Throws if the level is stuck.
    void playUntil(Player& player, const std::function<bool()>& done) const;
    void playUntilHeard(Player& player, const std::string& sound) const;
    /// Until the fanfare.
    void finish(Player& player) const { playUntilHeard(player, kFanfare); }

    static constexpr const char* kFanfare = "test2.mp3";

    const int level;
    const std::string name;

private:
    NextMove nextMove_;
};

}  // namespace play
