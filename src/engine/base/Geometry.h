#pragma once

#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }

/// A place or an offset in points; y goes up.
struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  /// Takes any two numbers, so that `{column * 80, 40.5}` needs no casts.
  constexpr Point(auto px, auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
  constexpr bool operator==(const Point&) const = default;

  float length() const { return std::hypot(x, y); }
  float distanceTo(Point other) const { return (other - *this).length(); }
  /// The same direction with length 1; zero stays zero.
  Point normalized() const { return *this == Point() ? Point() : *this / length(); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;

  constexpr Point center() const { return {width / 2, height / 2}; }
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
  constexpr Rect(auto x, auto y, auto width, auto height) : origin(x, y), size(width, height) {}

  constexpr bool operator==(const Rect&) const = default;

  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr Point center() const { return origin + size.center(); }

  /// Edges count as inside, here and in intersects().
  constexpr bool contains(Point point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
  }
  constexpr bool intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
  }
  /// The smallest rectangle that holds both.
  Rect united(const Rect& other) const;
  /// What lies in both; empty when they do not overlap.
  Rect intersection(const Rect& other) const;
};

/// The affine map x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;

  /// The map that applies `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  /// A map that flattens the plane has no inverse: then every point is sent far away, so that no hit test succeeds.
  Transform inverted() const;
};

/// Common anchor points.
namespace anchor {
inline constexpr Point kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Point kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

}  // namespace engine
