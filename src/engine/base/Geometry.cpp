/*
 * Holds the rectangle and transform operations that are too long for the header.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::united(const Rect& other) const {
  const float left = std::min(minX(), other.minX());
  const float bottom = std::min(minY(), other.minY());
  return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(minX(), other.minX());
  const float bottom = std::max(minY(), other.minY());
  return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
          std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const {
  // Each corner becomes a rectangle of no size, so this relies on united() counting empty
  // rectangles too.
  const auto corner = [this](float x, float y) { return Rect(apply(Point(x, y)), {}); };
  return corner(rect.minX(), rect.minY())
      .united(corner(rect.maxX(), rect.minY()))
      .united(corner(rect.minX(), rect.maxY()))
      .united(corner(rect.maxX(), rect.maxY()));
}

Transform Transform::inverted() const {
  constexpr float kFarAway = -1e9f;
  const float determinant = a * d - b * c;
  if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  const float f = 1 / determinant;
  // For a scale of 2 and a shift of 10 along x, the determinant is 4 and f is 0.25: a becomes 0.5
  // and tx becomes -5.
  return {d * f, -b * f, -c * f, a * f, (c * ty - d * tx) * f, (b * tx - a * ty) * f};
}

}  // namespace engine
