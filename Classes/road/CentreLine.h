#pragma once

#include "Globals.h"

namespace game {

/// The road's worn centre line, which the brush replaces with a fresh one: wherever it passes, the old line is erased
/// from a canvas and the new one is drawn into the hole.
class CentreLine {
public:
    /// The ends of the `PaintPath`. The brush takes the path for screen positions, the hints for the layer's.
    static constexpr Point kStart{731.2, 150.35};
    static constexpr Point kEnd{517.95, 643.49};

    void build(Layer& scene);

    /// `contactBox` becomes the eraser.
    void begin(Sprite* paintBrush, Sprite* contactBox);
    bool hasBegun() const { return brush != nullptr; }

    /// Paints forward to the point nearest the finger, and says whether that has finished the line.
    bool paintTowards(Point touch);
    /// The brush has come as far as the top of the line that the child sees, which the path overshoots.
    bool looksFinished() const { return paintProgress >= kLastDash; }
    void showFinished();

private:
    static constexpr int kPoints = 51;
    static constexpr int kLastDash = 40;

    static Point PaintPath(int index) { return kStart + (kEnd - kStart) * (index / (kPoints - 1.0)); }
    void moveBrush(int index);
    void paint(int index);

    Layer* layer = nullptr;
    Sprite* newLine = nullptr;
    Sprite* oldLine = nullptr;
    Canvas* canvas = nullptr;
    Sprite* brush = nullptr;
    Sprite* eraser = nullptr;
    int paintProgress = 0;  ///< The furthest point reached.
    int markerCount = 0;    ///< Points painted; a hasty finger skips some.
};

}  // namespace game
