/*
 * Turns finger positions into progress along a straight path of points and repaints the road line
 * there. The order of calls matters: build creates the pictures, begin moves the old line onto the
 * canvas and takes over brush and eraser, paintTowards advances them, and showFinished replaces
 * the canvas with a whole new line.
 */
#include "CentreLine.h"

namespace game {
namespace {

constexpr double kReach = 51;
constexpr int kEnoughPoints = 48;
constexpr Point kBristles{30, -100};

}  // namespace

void CentreLine::build(Layer& scene) {
    layer = &scene;
    newLine = scene.addSprite("newLine.png", kCentre, {.scale = kWide, .shown = false});
    oldLine = scene.addSprite("oldLine.png", kCentre, {.scale = kWide});
    canvas = scene.add(std::make_unique<Canvas>(kScreen), kCentre);
}

void CentreLine::begin(Sprite* paintBrush, Sprite* contactBox) {
    brush = paintBrush;
    eraser = contactBox;
    eraser->setBlend(kBlendErase);
    eraser->setScale(5.5);
    canvas->paint(*oldLine);
    oldLine->hide();
    // Over the opaque street this blend adds nothing, so the new line is seen only in the canvas's holes.
    newLine->setBlend(kBlendUnder);
    newLine->show();
    moveBrush(0);
}

bool CentreLine::paintTowards(Point touch) {
    double nearest = kReach;
    for (int i = 0; i < kPoints; ++i) {
        const double away = distance(touch, layer->fromScreen(PaintPath(i)));
        // Each point nearer than those before it counts, so one call can paint several: from
        // progress 0, a finger on point 4 paints 1, 2, 3 and 4.
        if (away >= nearest) continue;
        nearest = away;
        if (i > paintProgress) paint(i);
        if (markerCount >= kEnoughPoints || paintProgress == kPoints - 1) return true;
    }
    return false;
}

void CentreLine::moveBrush(int index) {
    brush->place(layer->fromScreen(PaintPath(index)));
    eraser->place(layer->fromScreen(PaintPath(index) + kBristles));
}

void CentreLine::paint(int index) {
    paintProgress = index;
    ++markerCount;
    moveBrush(index);
    canvas->paint(*eraser);
    canvas->paint(*newLine);
}

void CentreLine::showFinished() {
    canvas->setZ(-1);
    // The whole picture also covers the points that a fast finger skipped.
    oldLine->setPicture("newLine.png");
    oldLine->show();
    oldLine->setZ(2);
    newLine->setZ(2);
}

}  // namespace game
