#pragma once

#include "SoundLoop.h"
#include "ToolTray.h"

namespace game {

/// The five tools, which are offered one after the other, and the grime that each of them rubs away.
class CleaningTools {
public:
    enum class Tool { None, WebBrush, Towel, Mop, Vacuum, Duster };

    /// `onFinished` is called when the last tool has done its work.
    CleaningTools(Layer& classroom, std::function<void()> onFinished);

    // Apart, because the furniture stands between them.
    void buildStains();
    void buildScribbleAndWebs();
    void buildTray();
    Rect scribbleBox() const { return scribble->box(); }

    void offerFirst() { offer(Tool::WebBrush, /*after*/ 0); }
    void pick(Point touch);
    void drag(Point touch);
    void release();

private:
    struct Grime {
        Tool tool;
        Sprite* sprite;
        Sprite* marker;

        bool isLeftFor(Tool held) const { return tool == held && sprite->opacity() > 0; }
    };

    void addGrime(Tool tool, const std::string& picture, Point position, int markerZ = 0);
    void offer(Tool tool, double after);
    void hold(Point touch);
    bool touches(const Grime& patch) const;
    void rub();
    void VacumClener();
    void wearAway();
    void clear(const Grime& patch);
    void finishTool();
    Tool letGo();

    Layer& scene;
    std::function<void()> finished;
    ToolTray<Tool> tray;
    std::vector<Grime> grime;
    Sprite* scribble = nullptr;
    Sprite* probe = nullptr;  ///< Follows the working end of the mop and the vacuum.
    SoundLoop rubSound;

    Tool held = Tool::None;
};

}  // namespace game
