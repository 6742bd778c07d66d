#pragma once

#include <cmath>
#include <optional>

namespace engine {

/// Design units, with the origin at the bottom left.
struct Point {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }
};

/// One number scales both ways.
struct Scale {
    double x;
    double y;

    constexpr Scale(double both = 1) : x(both), y(both) {}
    constexpr Scale(double alongX, double alongY) : x(alongX), y(alongY) {}
    constexpr bool operator==(const Scale&) const = default;
};

/// Borders count as inside, but a rectangle of no size holds and meets nothing.
struct Rect {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return top - bottom; }
    constexpr double area() const { return empty() ? 0 : width() * height(); }
    constexpr Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool empty() const { return right <= left || top <= bottom; }

    bool contains(Point point) const;
    bool contains(const Rect& other) const;
    bool meets(const Rect& other) const;
    Rect common(const Rect& other) const;
    Rect joined(const Rect& other) const;
};

/// An affine map. `outer * inner` applies `inner` first.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales and turns clockwise about `pivot`, then puts the pivot on `position`.
    static Transform placing(Point pivot, Point position, Scale scale, double degrees);

    Point operator()(Point point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Transform operator*(const Transform& inner) const;

    /// The smallest rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    bool isCollapsed() const;
    std::optional<Transform> inverse() const;
};

}  // namespace engine
