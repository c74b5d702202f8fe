#pragma once

#include "engine/base/Geometry.h"
#include "graph/ObjOrientation.h"

/// Turns vectors into the eight directions, and destinations into velocities and back.
class ObjMotionUtils {
 public:
  ObjMotionUtils() = delete;

  /// Farther than any map reaches: a walk of this length goes on until it is stopped.
  static constexpr int sLongDistance = 10000;

  /// By the signs of the difference.
  static ObjOrientation calculateOrientation(engine::Point from, engine::Point to);
  /// The sector of 45 degrees opposite to `vector`, which the joystick measures from the thumb to its centre.
  static ObjOrientation calculateOrientationRadian(engine::Point vector);
  /// Likewise, where one can only run left and right.
  static ObjOrientation catchCopyCalculateOrientation(engine::Point vector);
  /// sLongDistance on each axis that the direction has; zero for none.
  static engine::Point longWalkOffset(ObjOrientation direction);

  static engine::Point walkDestinationToSpeedVector(engine::Point from, engine::Point to, float speed);
  static engine::Point speedVectorToWalkDestination(engine::Point position, engine::Point velocity);
  /// Pulls `target` back along the line from `start`, once to the area's sides and once to its top or bottom, and gives
  /// the farther of the two.
  static engine::Point speedVectorToWalkDestinationForArea(engine::Point start, engine::Point target,
                                                           const engine::Rect& area, bool = false);
  /// The speed that takes one from `a` to `c` in the time that `velocity` needs from `b` to `c`.
  static float getAreaSpeed(engine::Point a, engine::Point b, engine::Point c, engine::Point velocity);
};
