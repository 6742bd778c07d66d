#pragma once

#include "SoundLoop.h"

namespace game {

/// The board on which the child draws freely, with the chalk and the duster from its ledge. The strokes go into a
/// window-sized canvas, and a copy of the wall with a hole in it hides those that miss the board.
class Chalkboard {
public:
    enum class Tool { None, Chalk, Duster };

    void buildSlate(Layer& scene, const Sprite& wall);
    /// A tool is heard only while it meets `writingArea`.
    void buildLedge(Layer& scene, Rect writingArea);

    void offerChalk();
    /// Says whether this has picked the chalk for the first time.
    bool press(Point touch);
    void drag(Point touch);
    /// The tool goes back to the ledge but stays chosen, so the next stroke can start anywhere.
    void release();
    /// The drawing is over: both tools lie still, and neither is chosen.
    void close();

private:
    struct LedgeTool {
        Sprite* sprite = nullptr;
        Sprite* shadow = nullptr;
        Point rest;
        double tilt = 0;  ///< In the hand.
    };

    const LedgeTool& chosenTool() const { return chosen == Tool::Chalk ? chalk : duster; }
    void choose(Tool tool, double brushScale, Blend blend, int strength);
    void lift();
    void strokeBack(Point from, Point to);
    void soundOnBoard(const char* sound);

    Canvas* canvas = nullptr;
    Sprite brush{"Brush_1.png"};
    LedgeTool chalk;
    LedgeTool duster;
    Rect audible;
    SoundLoop rubSound;

    Tool chosen = Tool::None;
    Point finger;
    bool chalkTried = false;
};

}  // namespace game
