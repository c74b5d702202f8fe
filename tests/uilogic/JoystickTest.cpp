/*
 * Drives a joystick with simulated touches and keys and checks the directions it posts. The
 * fixture is itself the joystick's listener: what arrives in recv piles up until a test takes it.
 * Game state and the joystick's settings are static, so the fixture sets them before each test.
 */
#include "uilogic/hud/Joystick.h"

#include <gmock/gmock.h>

#include "app/game/Game.h"
#include "config/system/SeparateValues.h"
#include "engine/sprites/Sprite.h"
#include "support/Stage.h"

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Point kCenter{140, 120};

struct Buttons : JoystickButtons {
  void onTouchesBegan(const engine::Touches&) override { heard += "down "; }
  void onTouchesEnded(const engine::Touches&) override { heard += "up "; }
  void onTouchesCancelled(const engine::Touches&) override { heard += "cancel "; }
  bool hasTouch() const override { return false; }

  std::string heard;
};

class Stick : public testing::Test, public Listener {
 protected:
  Stick() {
    stage.scene().addChild(stick);
    stick->setOnlySingleListener(this);
    stick->Active();
    Game::chgState(GameState::Playing);
    SeparateValues::sJoystickResetTime = 0.2f;
    SeparateValues::sJoystickLeftBorder = 10;
  }

  void recv(int, int, Point direction, int) override { posted.push_back(direction); }
  using Listener::recv;
  // Empties the list as it reads it, so each check sees only what was posted since the last.
  std::vector<Point> take() { return std::exchange(posted, {}); }

  // Declared before the stage, so it is destroyed after it; the stick may be given pointers to it.
  Buttons buttons;
  test::Stage stage;
  Joystick* stick =
      Joystick::joystickWithCenter(kCenter, 60, engine::make<engine::Sprite>(), engine::make<engine::Sprite>());
  std::vector<Point> posted;
};

TEST_F(Stick, PostsCentreMinusThumbBeyondItsDeadZone) {
  // A pull of 200 is cut to the radius of 60; letting go posts the zero point.
  stage.tap(kCenter + Point(200, 0));
  EXPECT_THAT(take(), ElementsAre(Point(-60, 0), Point()));

  // 3 across and 4 up is 5 from the centre, within the dead zone.
  stage.touchDown(kCenter + Point(3, 4));
  EXPECT_THAT(take(), IsEmpty());
  stage.touchMove(kCenter + Point(0, 30));
  stage.step();
  EXPECT_THAT(take(), ElementsAre(Point(0, -30), Point(0, -30))) << "once a frame";

  stick->sendJosDirByKeyboard(ObjOrientation::UpRight);
  // A key gives the full radius on the diagonal: 60 / √2 is about 42.43 on each axis.
  EXPECT_NEAR(take().at(0).distanceTo({-42.43, -42.43}), 0, 0.01);
}

TEST_F(Stick, KeepsSteeringForAMomentAfterSlidingOffABorder) {
  // x = 5 lies beyond the border at 10. The pull holds at 0.1 s and is zero by 0.3 s, past the
  // reset time of 0.2 s.
  stage.drag(kCenter, {5, 120});
  stage.run(0.1f);
  EXPECT_EQ(take().back(), Point(60, 0));
  stage.run(0.2f);
  EXPECT_EQ(take().back(), Point());

  stage.drag(kCenter, {5, 120});
  stage.touchDown(kCenter + Point(30, 0));
  stage.run(0.5f);
  EXPECT_EQ(take().back(), Point(-30, 0)) << "a new touch calls the release off";
}

TEST_F(Stick, HandsOtherTouchesToItsButtonsAndRestsOutsidePlay) {
  EXPECT_TRUE(stick->isTouching()) << "without buttons";
  // One object fills both slots, so it hears each touch twice.
  stick->mAttackButton = stick->mSpecialSkill = &buttons;
  EXPECT_FALSE(stick->isTouching());

  stage.tap({509, 120});  // the area ends at 1136 / 2 - 60
  EXPECT_EQ(buttons.heard, "down down up up ");
  Game::chgState(GameState::Starting);
  stage.tap(kCenter + Point(30, 0));
  stick->pressKey(engine::kKeyUp);
  EXPECT_THAT(take(), IsEmpty());
  EXPECT_EQ(buttons.heard, "down down up up ");
  Game::chgState(GameState::Playing);
}

}  // namespace
