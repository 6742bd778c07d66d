#pragma once

#include <span>

#include "Cues.h"

namespace game {

struct ToolLayout {
    const char* thumb;
    Point slot;
    const char* inUse;
    Point grip{0.5, 0.5};  ///< The anchor by which the finger holds it.
};

struct TrayDepths {
    int panel = 0;
    int thumbs = 0;
    int inUse = 50;
};

/// The panel at the right edge with a `ToolThumb` for each tool, and the `UseSprite` that the finger drags in its
/// place. `Tool` is the level's enum, which counts its tools from 1.
template <typename Tool>
class ToolTray {
public:
    void build(Node& parent, const std::string& picture, std::span<const ToolLayout> layouts, TrayDepths z = {}) {
        board = parent.addSprite(picture, {970.82 + iphone5pos, 398.92}, {.z = z.panel});
        for (const ToolLayout& layout : layouts) {
            tools.push_back(
                {parent.addSprite(layout.thumb, layout.slot, {.z = z.thumbs, .opacity = kUnavailable}),
                 parent.addSprite(layout.inUse, layout.slot, {.z = z.inUse, .anchor = layout.grip, .scale = 0})});
        }
    }

    Sprite& panel() const { return *board; }
    Sprite& thumb(Tool tool) const { return *tools[static_cast<int>(tool) - 1].ToolThumb; }
    Sprite& sprite(Tool tool) const { return *tools[static_cast<int>(tool) - 1].UseSprite; }

    /// The tool whose thumb is lit and lies under the touch.
    std::optional<Tool> offeredAt(Point touch) const {
        for (int number = 1; number <= std::ssize(tools); ++number) {
            const auto tool = static_cast<Tool>(number);
            if (isArmed(&thumb(tool)) && thumb(tool).contains(touch)) return tool;
        }
        return std::nullopt;
    }

    /// Lights the thumb and makes it pulse.
    void offer(Tool tool, double after = 0, double fadeSeconds = 0) {
        thumb(tool).run(wait(after), fadeTo(kArmed, fadeSeconds), scaleTo(1), HighlightPulse());
    }

    /// Shows the thumb as not available.
    void dim(Tool tool, double after = 0) { thumb(tool).run(wait(after), fadeTo(kUnavailable), scaleTo(1)); }

    /// Takes the tool out of the tray and puts it under the finger. Stops the thumb's actions, a voice among them.
    void take(Tool tool, Point touch) {
        thumb(tool).stopActions();
        thumb(tool).setScale(0);
        sprite(tool).place(touch);
        sprite(tool).setScale(1);
    }

    /// For the tool's sprite: flies to the thumb and disappears.
    Action flyHome(Tool tool, double seconds) const {
        return sequence(moveTo(thumb(tool).position(), seconds), scaleTo(0));
    }

    /// The tool has been let go, and is offered again.
    void putBack(Tool tool, double seconds = 0.2) {
        sprite(tool).run(flyHome(tool, seconds));
        offer(tool, seconds);
    }

    /// The tool has done its work.
    void retire(Tool tool, double seconds = 0.2) {
        sprite(tool).run(flyHome(tool, seconds));
        dim(tool, seconds);
    }

private:
    static constexpr int kUnavailable = 150;

    struct Pair {
        Sprite* ToolThumb;
        Sprite* UseSprite;
    };

    Sprite* board = nullptr;
    std::vector<Pair> tools;
};

}  // namespace game
