/*
 * Checks the functions that turn vectors into facings and walk destinations, then plays a shake on
 * a node frame by frame. The vector functions are called directly with fixed points, and the shake
 * test alone needs a stage to advance time.
 */
#include <gtest/gtest.h>

#include "core/object/GxShake.h"
#include "core/object/ObjMotionUtils.h"
#include "support/Stage.h"

namespace {

using engine::Point;
using enum ObjOrientation;

TEST(Motion, AWalkFacesByTheSignsOfItsWay) {
  // A component as small as 0.005 counts as zero, so (0.005, 10) is plain Up. Beyond that the sign
  // decides and not the angle: (100, 1) is already UpRight, however flat it is.
  const std::pair<Point, ObjOrientation> cases[] = {{{0.005, 0.005}, None}, {{0.005, 10}, Up},    {{0, -1}, Down},
                                                    {{-5, 0.001}, Left},    {{5, 0}, Right},      {{100, 1}, UpRight},
                                                    {{-1, 9}, UpLeft},      {{1, -9}, DownRight}, {{-1, -1}, DownLeft}};
  for (const auto& [way, facing] : cases) {
    EXPECT_EQ(ObjMotionUtils::calculateOrientation({}, way), facing) << way.x << ", " << way.y;
  }
}

TEST(Motion, TheJoystickPointsOppositeToItsVectorInWholeDegrees) {
  const auto pushedAt = [](float degrees) {
    return ObjMotionUtils::calculateOrientationRadian(
        Point(std::cos(engine::toRadians(degrees)), std::sin(engine::toRadians(degrees))) * -60);
  };
  // Equal eighths would change at 22.5 and 337.5. Here 22.9 is still Right and 337.9 still
  // DownRight, because the angle is taken in whole degrees.
  const std::pair<float, ObjOrientation> cases[] = {{0, Right},          {22.9f, Right}, {23.1f, UpRight}, {90, Up},
                                                    {135, UpLeft},       {180, Left},    {225, DownLeft},  {270, Down},
                                                    {337.9f, DownRight}, {338.1f, Right}};
  for (const auto& [degrees, facing] : cases) EXPECT_EQ(pushedAt(degrees), facing) << degrees;

  EXPECT_EQ(ObjMotionUtils::calculateOrientationRadian({0, 5}), Down);
  EXPECT_EQ(ObjMotionUtils::calculateOrientationRadian({1e-7, 1e-7}), None);
  // This function reads the same axis differently: a vector pointing up gives Left here and Down
  // in the joystick function.
  EXPECT_EQ(ObjMotionUtils::catchCopyCalculateOrientation({0, 3}), Left);
}

TEST(Motion, AFarDestinationIsPulledBackAlongItsLine) {
  const engine::Rect area(0, 0, 1000, 400);
  EXPECT_EQ(ObjMotionUtils::speedVectorToWalkDestination({100, 100}, {0, 2}), Point(100, 10100));
  // The line rises at 45 degrees and is cut where x meets the right edge at 1000. The y of 1000
  // stays above the area's height of 400, since the point is kept on its line.
  EXPECT_EQ(ObjMotionUtils::speedVectorToWalkDestinationForArea({100, 100}, {5100, 5100}, area), Point(1000, 1000));
  EXPECT_FLOAT_EQ(ObjMotionUtils::getAreaSpeed({0, 0}, {100, 0}, {200, 0}, {50, 0}), 100);
}

TEST(Motion, AShakeStaysNearItsOriginAndEndsOnIt) {
  test::Stage stage;
  auto* node = stage.add<engine::Node>();
  const Point origin(300, 200);
  node->setPosition(origin);
  node->runAction(GxShake::create(1, origin, 10, 25));
  int jolts = 0;
  for (int frame = 0; frame < 39; ++frame) {
    const Point before = node->getPosition();
    stage.step();
    jolts += node->getPosition() != before;
    // The box reaches 10 to either side of the origin, the strength given to the shake.
    EXPECT_TRUE(engine::Rect(290, 190, 20, 20).contains(node->getPosition()));
  }
  EXPECT_EQ(jolts, 19);  // every second frame
  stage.step();
  EXPECT_EQ(node->getPosition(), origin);

  node->runAction(GxShake::create(1, origin, 10, 25));
  stage.step(4);
  ASSERT_NE(node->getPosition(), origin);
  // Stopping the shake halfway must not leave the node displaced: it is off its origin here and
  // back on it two frames later.
  node->stopAllActions();
  stage.step(2);
  EXPECT_EQ(node->getPosition(), origin);
}

}  // namespace
