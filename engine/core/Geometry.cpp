/*
 * Does the arithmetic of upright rectangles and affine maps. Rectangles are tested and combined by
 * their borders, with empty ones handled apart; maps are built from a pivot and a position,
 * chained, inverted, or applied to a rectangle's corners to find its new bounds.
 */
#include "core/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

// The factor by which the map changes areas, negative if it mirrors; it is 0 when the axes are
// parallel.
double determinant(const Transform& map) {
    return map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x;
}

}  // namespace

bool Rect::contains(Point point) const {
    return !empty() && left <= point.x && point.x <= right && bottom <= point.y && point.y <= top;
}

bool Rect::contains(const Rect& other) const {
    return contains(Point{other.left, other.bottom}) && contains(Point{other.right, other.top});
}

bool Rect::meets(const Rect& other) const {
    if (empty() || other.empty()) return false;
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
}

// Rectangles that lie apart give crossed borders, which empty() recognises: spans 0 to 2 and 5 to
// 7 give left 5, right 2.
Rect Rect::common(const Rect& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

Rect Rect::joined(const Rect& other) const {
    // An empty rectangle is skipped, or a default one would stretch the result to the origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

Transform Transform::placing(Point pivot, Point position, Scale scale, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const Point xAxis = Point{cosine, -sine} * scale.x;
    const Point yAxis = Point{sine, cosine} * scale.y;
    // The origin is solved so that the map sends `pivot` exactly to `position`.
    return {xAxis, yAxis, position - xAxis * pivot.x - yAxis * pivot.y};
}

Transform Transform::operator*(const Transform& inner) const {
    const auto turned = [this](Point axis) { return xAxis * axis.x + yAxis * axis.y; };
    // Axes are directions and are only turned; the inner origin is a point, so it takes the outer
    // offset as well.
    return {turned(inner.xAxis), turned(inner.yAxis), (*this)(inner.origin)};
}

// Once turned, any corner may be the outermost, so all four are mapped.
Rect Transform::bounds(const Rect& rect) const {
    const Point a = (*this)({rect.left, rect.bottom});
    const Point b = (*this)({rect.right, rect.bottom});
    const Point c = (*this)({rect.right, rect.top});
    const Point d = (*this)({rect.left, rect.top});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right, top};
}

bool Transform::isCollapsed() const {
    return std::abs(determinant(*this)) < 1e-12;
}

std::optional<Transform> Transform::inverse() const {
    if (isCollapsed()) return std::nullopt;
    const double factor = 1 / determinant(*this);
    const Point x = Point{yAxis.y, -xAxis.y} * factor;
    const Point y = Point{-yAxis.x, xAxis.x} * factor;
    // Undoes the offset in the new axes: for scale 2 and origin (10, 0), the axes shrink to 0.5
    // and the origin becomes (-5, 0).
    return Transform{x, y, x * -origin.x - y * origin.y};
}

}  // namespace engine
