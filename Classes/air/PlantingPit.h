#pragma once

#include "Globals.h"

namespace game {

/// A place for a tree: it is dug, given a sapling, filled in and watered, in that order.
class PlantingPit {
public:
    struct Layout {
        Point pit;
        Point heap;
        Point mound;
        Point tree;
        int treeZ;
        Point marker;
        Point dust;
        Point dugSparkle;
    };

    enum class State { Undug, Dug, Planted, Filled, Grown };

    void build(Layer& scene, const Layout& where);

    State state() const { return progress; }
    Point marker() const { return layout.marker; }
    bool meets(const Node& ContactBox) const { return ContactBox.meets(*pit); }

    /// One stroke of the shovel, which digs the pit or, once the sapling is in, fills it.
    void shovel();
    void plant();
    /// One frame's worth of water.
    void water();

private:
    void dig();
    void fill();
    void showDepth(int picture);
    void finishGrowing();
    void reach(State state, Point sparkle);

    Layer* layer = nullptr;
    Layout layout{};
    Sprite* heap = nullptr;
    Sprite* pit = nullptr;
    Sprite* mound = nullptr;
    Sprite* tree = nullptr;

    State progress = State::Undug;
    int depth = 0;  ///< The heap holds this many shovelfuls.
    int tickCount = 0;
};

}  // namespace game
