/*
 * Converts between vectors, the eight directions, walk destinations and speeds. The functions keep
 * no state and y grows upwards. Differences between two positions are read by their signs, while
 * joystick vectors are read by angle and point the opposite way to the movement.
 */
#include "core/object/ObjMotionUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using engine::Point;
using enum ObjOrientation;

namespace {

constexpr float kDeadZone = 0.01f;
constexpr float kJoystickAtRest = 1e-6f;

int signOf(float value, float deadZone) {
  if (std::abs(value) < deadZone) return 0;
  return value > 0 ? 1 : -1;
}

bool isAtRest(Point vector) { return signOf(vector.x, kJoystickAtRest) == 0 && signOf(vector.y, kJoystickAtRest) == 0; }

}  // namespace

ObjOrientation ObjMotionUtils::calculateOrientation(Point from, Point to) {
  constexpr ObjOrientation kBySigns[3][3] = {{DownLeft, Down, DownRight}, {Left, None, Right}, {UpLeft, Up, UpRight}};
  // Rows go by the sign of y, from down to up, and columns by that of x, from left to right;
  // adding 1 turns -1, 0 and 1 into indices. From (0, 0) to (5, -3) gives row 0, column 2:
  // DownRight.
  return kBySigns[signOf(to.y - from.y, kDeadZone) + 1][signOf(to.x - from.x, kDeadZone) + 1];
}

ObjOrientation ObjMotionUtils::calculateOrientationRadian(Point vector) {
  constexpr std::array kSectors{Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight};
  constexpr float kNearlyZero = 0.001f;
  constexpr int kSectorDegrees = 45;
  if (isAtRest(vector)) return None;

  const float x = std::abs(vector.x) < kJoystickAtRest ? kNearlyZero : vector.x;
  const float y = std::abs(vector.y) < kJoystickAtRest ? kNearlyZero : vector.y;
  auto angle = static_cast<float>(std::atan(y / x) * 180 / std::numbers::pi);
  // The arc tangent can't tell a vector from its opposite. For a negative x it already gives the
  // opposite direction, which is the one wanted; for a positive x half a turn is added. So (1, 0)
  // gives about 180 degrees, Left.
  if (x > 0) angle += 180;
  // Adding a full turn keeps the number positive for the division. Half a sector is then added to
  // centre each sector on its direction: for (-1, 1) the angle is -45, hence 315, and (315 + 22) /
  // 45 is 7, DownRight.
  const int wholeDegrees = static_cast<int>(std::floor(angle)) + 360;
  return kSectors[(wholeDegrees + kSectorDegrees / 2) / kSectorDegrees % kSectors.size()];
}

ObjOrientation ObjMotionUtils::catchCopyCalculateOrientation(Point vector) {
  if (isAtRest(vector)) return None;
  return vector.x < 0 ? Right : Left;
}

Point ObjMotionUtils::longWalkOffset(ObjOrientation direction) {
  Point offset;
  if (facesLeft(direction)) offset.x = -sLongDistance;
  if (facesRight(direction)) offset.x = sLongDistance;
  if (direction == Up || direction == UpLeft || direction == UpRight) offset.y = sLongDistance;
  if (direction == Down || direction == DownLeft || direction == DownRight) offset.y = -sLongDistance;
  return offset;
}

Point ObjMotionUtils::walkDestinationToSpeedVector(Point from, Point to, float speed) {
  return (to - from).normalized() * speed;
}

Point ObjMotionUtils::speedVectorToWalkDestination(Point position, Point velocity) {
  return position + velocity.normalized() * sLongDistance;
}

Point ObjMotionUtils::speedVectorToWalkDestinationForArea(Point start, Point target, const engine::Rect& area, bool) {
  const Point way = target - start;
  // A line along an axis never meets the edges that run with it; there the point is only moved onto the edge.
  Point atSide(std::min(std::max(target.x, area.minX()), area.maxX()), target.y);
  // Slides the point along the line by proportion. From (0, 0) towards (200, 100) with the side at
  // x 100, y becomes 100 * 100 / 200 = 50. A target between the sides is left as it is.
  if (atSide.x != target.x && way.x != 0) atSide.y = start.y + (atSide.x - start.x) * way.y / way.x;
  Point atTopOrBottom(target.x, std::min(std::max(target.y, area.minY()), area.maxY()));
  if (atTopOrBottom.y != target.y && way.y != 0) {
    atTopOrBottom.x = start.x + (atTopOrBottom.y - start.y) * way.x / way.y;
  }
  return start.distanceTo(atTopOrBottom) > start.distanceTo(atSide) ? atTopOrBottom : atSide;
}

float ObjMotionUtils::getAreaSpeed(Point a, Point b, Point c, Point velocity) {
  // Without a distance from b to c there is no time to match, and the division below would be by
  // zero; the plain speed is given instead.
  if (b == c) return velocity.length();
  // With a 300 and b 100 away from c, a speed of 50 brings b there in 2 seconds, so a needs 300 *
  // 50 / 100 = 150.
  return a.distanceTo(c) * velocity.length() / b.distanceTo(c);
}
