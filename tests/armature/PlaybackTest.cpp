/*
 * Plays small skeletons, written as markup in the tests, and compares frame by frame where bones
 * stand, which pictures they show, which events arrive and what the display paints. A test hands
 * an armature to play, which makes the fixture its listener, then steps it with trace, which
 * counts frames so that recorded events carry theirs. As trace and sprite work on the armature
 * that play stored, play has to come first. The drawing tests flatten a canvas's draw list into a
 * Paint and compare it with one got by walking the display's child sprites. The SharedClock tests
 * run armatures of one skeleton side by side and demand the same state whether or not their tweens
 * were asked for.
 */
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "armature/Skeletons.h"
#include "engine/render/Canvas.h"
#include "engine/sprites/Sprite.h"

namespace {

using engine::Point;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Expected values are written to two or three decimals, as 70.71 for 100 times sin(45°) = 70.7107,
// so the comparison has to leave room for the rounding.
constexpr float kTolerance = 0.02f;
// The bone has no place of its own, so the x that trace reads is the x of the key frames alone.
constexpr const char* kArm = "<b name='arm' bi='limb'/>";

MATCHER_P2(IsAt, x, y, "") { return arg.distanceTo(Point(x, y)) < kTolerance; }

// The fixture is its own listener. A new fixture is made for each test, so frames, events and the
// hook start empty there, but they carry over between two calls of play within one test.
class Playback : public test::Skeletons, public GxBoneAnimationEventListener {
 protected:
  // Writes an event as "movement type at frame". As the tests show, type 1 comes when the blend
  // into a movement ends, 2 when a movement that does not loop is over, and 3 at the end of a
  // looping pass.
  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string&, bool) override {
    mEvents.push_back(fmt::format("{} {} at {}", movement, static_cast<int>(type), mFrame));
    // The hook runs after the event is recorded, so an event is still counted when its hook
    // removes the armature that sent it.
    if (mOnEvent) mOnEvent();
  }

  // Makes the armature the one that trace and sprite look at. The frame count starts again from 0,
  // while the events already recorded stay. The pointer does not own the armature, so it must not
  // be used once a test has removed it.
  void play(GxArmature* armature, const std::string& movement) {
    mArmature = armature;
    mFrame = 0;
    armature->getAnimation()->setAniEventListener(this);
    armature->getAnimation()->playTo(movement);
  }

  /// The x of the bone "arm" after each frame.
  std::vector<float> trace(int frames) {
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
      // Counted before the update, because events are sent during the update and take their frame
      // from here: the first update is frame 1.
      ++mFrame;
      mArmature->update(test::Stage::kFrame);
      // A skeleton without an "arm" yields no values, so the result can be shorter than the number
      // of frames; calling back() on it needs an arm.
      if (const GxBone* arm = mArmature->getBone("arm")) xs.push_back(arm->getGlobalX());
    }
    return xs;
  }

  // The bone must exist and have a display, as neither is checked. Asking for the display also
  // places the sprite at the bone's present pose, so this is more than a plain look.
  engine::Sprite& sprite(const std::string& bone) const { return *mArmature->getBone(bone)->getDisplay(); }

  // Pointwise also demands equal lengths, so a frame too many or too few fails as well as a wrong
  // value.
  static auto follows(const std::vector<float>& xs) { return Pointwise(FloatNear(kTolerance), xs); }

  GxArmature* mArmature = nullptr;
  // Raised by trace alone. Tests that step the stage instead leave it at 0 and count for
  // themselves.
  int mFrame = 0;
  std::vector<std::string> mEvents;
  // Called at each event if set, from inside the armature's update. Tests use it to remove or make
  // armatures at that delicate moment.
  std::function<void()> mOnEvent;
};

TEST_F(Playback, EasesIntoAMovementAndEndsItOnce) {
  // The key frames start at 0, 2 and 5. Blending takes frames 1 and 2, and as these count towards
  // the pass, frame 2 already stands on the second key frame at 120. From there x rises by 10 a
  // frame to 150 at frame 5, where the pass of drTW frames ends and the bone rests.
  play(build(kArm, R"(<mov name="swing" dr="6" to="2" drTW="5">
                        <b name="arm"><f dr="2" x="100"/><f dr="3" x="120"/><f x="150"/></b></mov>)"),
       "swing");
  // Half of the transition is sin(45°); its two frames count towards the pass.
  EXPECT_THAT(trace(7), follows({70.71, 120, 130, 140, 150, 150, 150}));
  EXPECT_THAT(mEvents, ElementsAre("swing 1 at 2", "swing 2 at 5"));
}

TEST_F(Playback, ALongLastKeyFrameLeadsBackTowardsTheFirst) {
  // The last key frame starts at 5 and lasts 5 frames, over which x goes from 100 back to the
  // first key frame's 0. The pass ends at 9, four fifths of the way, so the bone stops at 100 - 80
  // = 20 and stays there.
  play(build(kArm, R"(<mov name="swing" dr="10" to="1" drTW="9">
                        <b name="arm"><f dr="2"/><f dr="3"/><f dr="5" x="100"/></b></mov>)"),
       "swing");
  EXPECT_NEAR(trace(12).back(), 20, kTolerance);
}

TEST_F(Playback, LoopsReportsEachPassOnceAndPauses) {
  play(build(kArm, R"(<mov name="run" dr="4" to="1" drTW="4" lp="1">
                        <b name="arm"><f dr="2"/><f dr="2" x="20"/></b></mov>)"),
       "run");
  // A pass is four frames, up from 0 to 20 and back. The blend lasts a single frame, so frame 1
  // already stands at 10, and the ends of passes fall on frames 4 and 8.
  EXPECT_THAT(trace(9), follows({10, 20, 10, 0, 10, 20, 10, 0, 10}));
  EXPECT_THAT(mEvents, ElementsAre("run 1 at 1", "run 3 at 4", "run 3 at 8"));

  GxArmatureAnimation& player = *mArmature->getAnimation();
  player.pause();
  // A paused player ignores updates altogether: x keeps the 10 of frame 9, and after resuming the
  // next frame is the tenth, at 20.
  EXPECT_THAT(trace(2), follows({10, 10}));
  player.resume();
  EXPECT_THAT(trace(1), follows({20}));
  // One long update may span several passes. The player is at 10 frames, so this takes it to 17.5,
  // which is four full passes of 4 and a part of the fifth.
  mArmature->update(7.5f * test::Stage::kFrame);
  EXPECT_EQ(player.getLoop(), 4);
}

TEST_F(Playback, ADelayedBoneStartsPartWay) {
  play(build(kArm, R"(<mov name="run" dr="40" to="2" drTW="40" lp="1">
                        <b name="arm" dl="0.25"><f dr="20"/><f dr="20" x="200"/></b></mov>)"),
       "run");
  // The delay moves the start back by a quarter of the 40 frames, to frame 30. The two blending
  // frames lead there and do not count towards the bone's pass, so the third stands at frame 31.
  // Between 20 and 40 x falls from 200 by 10 a frame: 200 - 110 = 90.
  const std::vector<float> xs = trace(3);
  EXPECT_NEAR(xs[0], 70.71, kTolerance);  // on the way to frame 30, where x is 100
  EXPECT_NEAR(xs[2], 90, kTolerance);
}

TEST_F(Playback, SingleFramesCompleteAndEmptyDurationsDoNotHang) {
  GxArmature* armature = build(kArm, R"(
    <mov name="pose" dr="1" to="2"><b name="arm"><f x="10"/></b></mov>
    <mov name="stuck" dr="2" to="0" drTW="2"><b name="arm"><f x="50"/><f/></b></mov>
    <mov name="hollow" dr="2" to="1" drTW="2" lp="1"><b name="arm"><f dr="0" x="30"/><f dr="0"/></b></mov>
    <mov name="timeless" dr="2" to="1" drTW="0" lp="1"><b name="arm"><f x="40"/><f/></b></mov>)");
  play(armature, "pose");
  // The first value is 10 times sin(45°), half way through a blend of two frames.
  EXPECT_THAT(trace(3), follows({7.07, 10, 10}));
  // A movement of one frame is over as soon as its blend is, so the end is reported and no start
  // comes before it.
  EXPECT_THAT(mEvents, ElementsAre("pose 2 at 2"));
  // The order matters: "stuck", whose blend has no length, is expected to leave the bone at the 10
  // where "pose" put it. The other two have key frames or a pass of no length, and must settle on
  // their first key frame instead of looping for ever inside one update.
  for (const auto& [movement, x] : {std::pair{"stuck", 10}, {"hollow", 30}, {"timeless", 40}}) {
    play(armature, movement);
    EXPECT_EQ(trace(5).back(), x) << movement;
  }
}

TEST_F(Playback, ThePlayersSpeedTimesItsEventsAndNotItsBones) {
  play(build(kArm, R"(<mov name="run" dr="4" to="1" drTW="4" lp="1">
                        <b name="arm"><f dr="2"/><f dr="2" x="20"/></b></mov>)"),
       "run");
  trace(1);
  GxArmatureAnimation& player = *mArmature->getAnimation();
  // From here the player advances two frames per update: it stands at 1, then 3, 5, 7 and 9, and
  // so passes the ends at 4 and 8 in updates 3 and 5. The bone goes on through 2, 3, 4 and 5,
  // which gives 20, 10, 0 and 10.
  player.setScale(2);
  // The player's pass of four frames takes two; the bone's still takes four, in this movement and the next.
  EXPECT_THAT(trace(4), follows({20, 10, 0, 10}));
  EXPECT_THAT(mEvents, ElementsAre("run 1 at 1", "run 3 at 3", "run 3 at 5"));
  player.playTo("run");
  EXPECT_THAT(trace(5), follows({10, 20, 10, 0, 10}));
  EXPECT_EQ(mArmature->getBone("arm")->getTween().getScale(), 1);
}

TEST_F(Playback, ABoneThatIsAdvancedAloneKeepsItsOwnTime) {
  play(build(kArm + std::string("<b name='leg' bi='limb'/>"),
             R"(<mov name="run" dr="4" to="1" drTW="4" lp="1">
                  <b name="arm"><f dr="2"/><f dr="2" x="20"/></b>
                  <b name="leg"><f dr="2"/><f dr="2" x="20"/></b></mov>)"),
       "run");
  trace(1);
  // Moves the arm's tween one frame ahead without the player. The leg stays at frame 1, and the
  // lead is kept in the updates that follow, since the player advances each bone from where it
  // stands.
  mArmature->getAnimation()->updateTween("arm", test::Stage::kFrame);
  EXPECT_EQ(mArmature->getBone("arm")->getTweenNode().x, 20);
  std::vector<float> legs;
  for (int frame = 0; frame < 3; ++frame) legs.push_back(trace(1).back() - mArmature->getBone("leg")->getGlobalX());
  // The arm, one frame ahead, runs through 10, 0 and 10 while the leg runs through 20, 10 and 0;
  // the differences are written as arm minus leg.
  EXPECT_THAT(legs, follows({10 - 20, 0 - 10, 10 - 0}));
}

TEST_F(Playback, ATurnOfHalfACircleJumps) {
  GxFrameNode to;
  to.x = to.y = 100;
  to.skewX = 200;
  to.skewY = 100;
  GxTweenNode pose;
  // Starts from a pose of zeros, so the values of the target are also the distances to go.
  pose.betweenValue({}, to);
  pose.tweenTo(0.25);
  // A turn of more than half a circle is not eased but taken at once, and y goes with skewX: both
  // stand at their end after a quarter of the way. The turn of skewY is only 100, so it and x are
  // at a quarter, 25.
  EXPECT_EQ(Point(pose.skewX, pose.y), Point(200, 100));
  EXPECT_EQ(Point(pose.skewY, pose.x), Point(25, 25));
}

TEST_F(Playback, BonesComposeThroughTheirParents) {
  // The arm is turned a quarter clockwise, so its hand hangs below it and points down.
  play(build(R"(<b name="arm" bi="limb" x="100" y="-50" kX="60" kY="60"/>
                <b name="hand" bi="fist" parent="arm" x="30"/>
                <b name="stray" bi="fist" parent="nobody" x="7"/>)",
             R"(<mov name="pose" dr="1" to="1">
                  <b name="arm"><f kX="30" kY="30"/></b>
                  <b name="hand"><f x="10" cX="2" alpha="0.4" z="3"/></b>
                  <b name="stray"><f rotation="30"/></b></mov>)"),
       "pose");
  trace(1);
  // Key frames add to the bone's own values. The arm turns 60 + 30 = 90 degrees and stands at
  // (100, 50), since y changes its sign on the way from the file to the display. The hand lies 30
  // + 10 = 40 along the arm, which now points down: 50 - 40 = 10.
  EXPECT_THAT(sprite("hand").getPosition(), IsAt(100, 10));
  // Taking away where the origin lands removes the place and leaves the turn and scale, so the
  // axes can be checked alone.
  const auto axis = [this](const char* bone, Point direction) {
    const engine::Transform& map = sprite(bone).getTransformToParent();
    return map.apply(direction) - map.apply(Point());
  };
  EXPECT_THAT(axis("hand", {1, 0}), IsAt(0, -2));
  EXPECT_THAT(axis("hand", {0, 1}), IsAt(1, 0));
  // An alpha of 0.4 becomes 0.4 * 255 = 102.
  EXPECT_EQ(sprite("hand").getOpacity(), 102);
  EXPECT_EQ(sprite("hand").getDepth(), 3);
  // A bone whose parent does not exist is placed as one without a parent, instead of being
  // dropped.
  EXPECT_THAT(sprite("stray").getPosition(), IsAt(7, 0));
  EXPECT_THAT(axis("stray", {1, 0}), IsAt(0.866, -0.5));
}

TEST_F(Playback, KeyFramesSwapImagesAndHideBones) {
  play(build(kArm + std::string("<b name='idle' bi='fist'/>"),
             R"(<mov name="punch" dr="7" to="1" drTW="6"><b name="arm">
                  <f dr="2"/><f dr="2" img="fist" x="20"/><f dr="2" x="40"/><f x="90" hide="1"/></b></mov>)"),
       "punch");
  // Held across the change of picture, so the test also needs the bone to keep its sprite and swap
  // the picture inside it.
  const engine::Sprite* arm = &sprite("arm");
  trace(1);
  EXPECT_EQ(arm->getImageName(), "limb.png");
  // The movement says nothing about this bone, and a bone that a movement leaves out is hidden.
  EXPECT_FALSE(sprite("idle").isVisible());
  trace(3);
  // Frame 4 is where the third key frame starts. It names no picture, so the one set by the second
  // stays.
  EXPECT_EQ(arm->getImageName(), "fist.png");
  EXPECT_EQ(arm->getAnchorPoint(), Point(0, 1));
  // The arm holds 40 on the way to a hidden key frame; easing would have put it at 65 on frame 5.
  // It is hidden once that key frame is reached at frame 6.
  EXPECT_THAT(trace(2), follows({40, 40}));
  EXPECT_FALSE(arm->isVisible());
}

TEST_F(Playback, AnImageThatIsNotLoadedYetShowsOnceItIs) {
  play(build(kArm, R"(<mov name="wave" dr="10" to="1" drTW="10"><b name="arm">
                        <f dr="2"/><f dr="8" img="late"/><f/></b></mov>)"),
       "wave");
  const engine::Sprite& arm = sprite("arm");
  trace(4);
  // The key frame that asks for the picture started at frame 2. While the picture is missing the
  // bone keeps the old one.
  EXPECT_EQ(arm.getImageName(), "limb.png");
  engine::FrameCache::get().add("late.png", makeFrame("late"));
  // Still inside the same key frame, which runs to frame 10, so the picture has to be looked for
  // again during a key frame and not only as one begins.
  trace(1);
  EXPECT_EQ(arm.getImageName(), "late.png");
}

TEST_F(Playback, TheListenerMayRemoveTheArmatureAndTheStoreMayBeCleared) {
  play(build(kArm, "<mov name='swing' dr='4' to='2' drTW='3'><b name='arm'><f dr='3'/><f/></b></mov>"), "swing");
  const engine::Node* holder = mArmature->getParent();
  // Cleared while the armature plays, so the armature must keep the data it moves by alive itself.
  GxConnectionData::clearSkeletonData("knight");
  // Removes the armature from inside its own update, which has to finish without touching what is
  // gone. The end of the movement, due at frame 3, then goes unheard, which leaves one event.
  mOnEvent = [this] { mArmature->remove(); };
  mStage.step(5);
  EXPECT_EQ(mEvents.size(), 1u);
  EXPECT_EQ(holder->getChildCount(), 0);
}

TEST_F(Playback, AnEventMayDestroyAnotherArmatureOfTheSkeletonAndMakeOneThatTicksFromTheNextFrame) {
  // Takes the time from the test's own loop counter, because stepping the stage does not move the
  // fixture's frame count.
  struct Heard : GxBoneAnimationEventListener {
    void animationHandler(BoneAniEventType type, const std::string&, const std::string&, bool) override {
      events.push_back(fmt::format("{} at {}", static_cast<int>(type), *tick));
    }
    const int* tick = nullptr;
    std::vector<std::string> events;
  };
  play(build(kArm, "<mov name='swing' dr='4' to='2' drTW='3'><b name='arm'><f dr='3'/><f/></b></mov>"), "swing");
  // A weak reference, so that after the removal the test can ask whether the armature is gone
  // instead of following a dangling pointer.
  const engine::Weak<GxArmature> next = show();  // ticks after the first, beside it
  next->getAnimation()->playTo("swing");
  int tick = 0;
  Heard heard;
  heard.tick = &tick;
  GxArmature* made = nullptr;
  mOnEvent = [&] {
    // The first armature sends a second event at its end; without this the hook would remove and
    // make armatures again.
    if (made) return;
    next->remove();
    made = show();
    made->getAnimation()->setAniEventListener(&heard);
    made->getAnimation()->playTo("swing");
  };
  for (tick = 1; tick <= 5; ++tick) mStage.step();
  ASSERT_NE(made, nullptr);  // at the first armature's start, in the second tick
  EXPECT_FALSE(next);
  // It starts in its own second tick, the fourth.
  ASSERT_FALSE(heard.events.empty());
  // The new armature is made during tick 2 and first updated in tick 3. Its blend of two frames
  // therefore ends in tick 4; had it been updated in the tick that made it, this would be 3.
  EXPECT_EQ(heard.events.front(), "1 at 4");
}

TEST_F(Playback, ClothesChangeOnOneCopyAlone) {
  GxArmature* bystander =
      build("<b name='weapon' bi='sword-green'/>",
            R"(<mov name="stand" dr="40" to="1" drTW="40" lp="1"><b name="weapon">
           <f dr="20" img="sword-green"/><f dr="20" img="sword-green" x="200"/></b></mov>)",
            "<armature name='-weapon'><b name='w' bi='sword-green'/><b name='w' bi='sword-blue'/></armature>");
  write("armoury", "<armature name='-weapon'><b name='w' bi='axe-great'/></armature>");
  GxConnectionData::addSkeletonData("armoury.xml");
  GxConnectionData::addRoleSkeletonData(7, "knight");
  // Advances the armature by one frame before looking, so each call also moves the movement on.
  // The cast needs every child of the display to be a sprite, which holds as this test adds no
  // child of its own.
  const auto shown = [](GxArmature* armature) {
    armature->update(test::Stage::kFrame);
    std::vector<std::string> images;
    for (engine::Node* child : armature->getDisplay()->getChildren()) {
      if (child->isVisible()) images.push_back(static_cast<engine::Sprite*>(child)->getImageName());
    }
    return images;
  };
  play(show(7), "stand");
  trace(1);

  mArmature->changeClothWithSelfSkeleton("weapon", "blue");
  EXPECT_THAT(shown(mArmature), ElementsAre("sword-blue.png"));
  mArmature->changeClothWithOtherSkeleton("weapon", "great", "armoury");
  EXPECT_THAT(shown(mArmature), ElementsAre("axe-great.png"));
  // Changing clothes does not restart the movement. This is the third frame, after one from trace
  // and two from the lambda, and x grows by 200 / 20 = 10 a frame.
  EXPECT_THAT(mArmature->getDisplay()->getChildren().back()->getPosition(), IsAt(30, 0));

  // Three requests that cannot be met: a name unknown to a loaded skeleton, a known name in a
  // skeleton that is not loaded, and a name unknown to the armature's own. Each must leave the
  // present clothes as they are.
  mArmature->changeClothWithOtherSkeleton("weapon", "unknown", "armoury");
  mArmature->changeClothWithOtherSkeleton("weapon", "great", "unloaded");
  mArmature->changeClothWithSelfSkeleton("weapon", "unknown");
  EXPECT_THAT(shown(mArmature), ElementsAre("axe-great.png"));

  play(show(7), "stand");  // a new armature is dressed from the copy
  EXPECT_THAT(shown(mArmature), ElementsAre("axe-great.png"));
  mArmature->changeClothWithSelfSkeleton("weapon", "blue");
  EXPECT_THAT(shown(mArmature), ElementsAre("sword-blue.png"));
  // Made from the skeleton and not from the role's copy, so the changes made to the copy must not
  // show here.
  play(bystander, "stand");
  EXPECT_THAT(shown(bystander), ElementsAre("sword-green.png"));
}

/// What a canvas was given to paint, in the order of painting: every vertex's place, texture point and colour, and
/// each batch's picture, blend, shading and size.
struct Paint {
  std::vector<float> vertices;
  // The texture pointers serve only to tell textures apart and are not followed.
  std::vector<std::tuple<const engine::Texture*, engine::Blend, bool, int>> batches;
};

Paint paintOf(const engine::DrawList& list) {
  Paint paint;
  for (const engine::Quad& quad : list.quads) {
    for (const engine::Vertex& vertex : quad) {
      paint.vertices.insert(
          paint.vertices.end(),
          {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y, static_cast<float>(vertex.color.r),
           static_cast<float>(vertex.color.g), static_cast<float>(vertex.color.b), static_cast<float>(vertex.color.a)});
    }
  }
  for (const engine::Batch& batch : list.batches) {
    paint.batches.emplace_back(batch.texture.get(), batch.blend, batch.grey, batch.quadCount);
  }
  return paint;
}

// Places, texture points and colours may differ by rounding, but batches must be equal, so a
// different order or grouping of the painting fails even where the pixels would agree.
MATCHER_P(PaintsAs, expected, "") {
  return testing::Value(arg.vertices, Pointwise(FloatNear(0.001f), expected.vertices)) &&
         arg.batches == expected.batches;
}

TEST_F(Playback, TheDisplayDrawsItsBonesAsTheirSpritesWouldBeDrawn) {
  GxArmature* const built = build(R"(<b name="back" bi="limb" x="-20" z="1"/>
                                  <b name="body" bi="limb" z="2"/>
                                  <b name="arm" bi="fist" parent="body" x="10" y="-5" z="2"/>
                                  <b name="ghost" bi="fist" z="0"/>)",
                                  R"(<mov name="walk" dr="6" to="1" drTW="6" lp="1">
                                    <b name="back"><f dr="3" cX="1.5" kX="20" kY="10" z="3"/><f dr="3" rotation="40" z="3"/></b>
                                    <b name="body"><f dr="3" alpha="0.5" z="1"/><f dr="3" y="6" z="1"/></b>
                                    <b name="arm"><f dr="3" z="2"/><f dr="3" z="0" x="20"/></b>
                                    <b name="ghost"><f hide="1"/></b></mov>)");
  // With children of its own, and with its bones alone.
  for (const bool withOthers : {true, false}) {
    SCOPED_TRACE(withOthers ? "with other children" : "with its bones alone");
    // The second round takes a fresh armature of the same skeleton, because the first one has
    // extra children by then and has lost a bone.
    GxArmature* const armature = withOthers ? built : show();
    engine::Sprite& display = *armature->getDisplay();
    display.setPosition(300, 300);
    armature->changeToColor({200, 100, 50});
    display.setOpacity(200);
    // Wings stand at the body's depth; a shadow behind everything. The bones take the depths of their key frames.
    if (withOthers) {
      for (const auto& [depth, x] : {std::pair{1, 100}, {-1, -100}}) {
        auto* child = engine::make<engine::Sprite>("fist.png");
        child->setPosition(static_cast<float>(x), 0);
        display.addChild(child, depth);
      }
    }
    play(armature, "walk");

    const std::vector<std::string> bones{"back", "body", "arm", "ghost"};
    const auto asSprites = [&] {
      // The walk over plain sprites, placed where the bones were drawn: the display's children by depth and arrival,
      // tinted by the display, which cascades its colour and opacity.
      for (const std::string& bone : bones) {
        // The list names "back" even after frame 6, when that bone has been removed, so a missing
        // bone has to be passed over here and in the area below.
        if (const GxBone* found = armature->getBone(bone)) found->getDisplay();
      }
      // The display itself is not visited in this walk, so the transform, colour and opacity that
      // its visit would hand to the children are put together by hand.
      engine::Brush brush =
          engine::Brush{.transform = display.getTransformToParent()}.tinted(display.getColor(), display.getOpacity());
      brush.childColor = brush.color;
      brush.childOpacity = brush.opacity;
      engine::Canvas canvas;
      canvas.begin({1136, 640});
      for (engine::Node* child : display.getChildren()) child->visit(canvas, brush);
      return paintOf(canvas.getList());
    };
    const auto drawn = [&] {
      engine::Canvas canvas;
      canvas.begin({1136, 640});
      display.visit(canvas, {});
      return paintOf(canvas.getList());
    };
    // The box around the shown bones' sprites, placed where the bones were drawn; the display's other children are
    // left out.
    const auto bonesArea = [&] {
      engine::Rect area;
      for (const std::string& bone : bones) {
        const GxBone* found = armature->getBone(bone);
        const engine::Sprite* shown = found ? found->getDisplay() : nullptr;
        if (!shown || !shown->isVisible()) continue;
        // The first box is taken as it is, so the empty rectangle at the start does not count as
        // part of the area.
        area = area.size.isEmpty() ? shown->getBoundingBox() : area.united(shown->getBoundingBox());
      }
      return area;
    };

    std::set<int> armDepths;
    // Eight frames go past the end of the six-frame pass, so the arm's depth changes at its key
    // frame at 3 and again as the loop begins anew.
    for (int frame = 0; frame < 8; ++frame) {
      if (frame == 6) armature->removeBone("back");
      trace(1);
      armDepths.insert(sprite("arm").getDepth());
      EXPECT_THAT(drawn(), PaintsAs(asSprites())) << "frame " << frame;
      const engine::Rect area = armature->getDisplay()->getBonesArea();
      const engine::Rect expected = bonesArea();
      EXPECT_THAT((std::vector{area.minX(), area.minY(), area.maxX(), area.maxY()}),
                  Pointwise(FloatNear(kTolerance),
                            std::vector{expected.minX(), expected.minY(), expected.maxX(), expected.maxY()}))
          << "the bones' area, frame " << frame;
    }
    EXPECT_THAT(armDepths, ElementsAre(0, 2));  // the arm went behind the body and came back
    EXPECT_FALSE(sprite("ghost").isVisible());
  }
}

/// What the display draws, and beside it what the walk over its children would draw, its bones' sprites placed where
/// the bones were drawn.
std::pair<Paint, Paint> drawnAndAsSprites(GxArmature& armature) {
  engine::Sprite& display = *armature.getDisplay();
  engine::Canvas drawn;
  drawn.begin({1136, 640});
  // Drawn before any sprite is placed by the loop below. The other way round, asking for the
  // displays would bring the bones up to date first and could hide a drawing that had missed a
  // change.
  display.visit(drawn, {});
  for (const GxBone* bone : armature.getBonesOfPart("")) bone->getDisplay();
  engine::Brush brush =
      engine::Brush{.transform = display.getTransformToParent()}.tinted(display.getColor(), display.getOpacity());
  brush.childColor = brush.color;
  brush.childOpacity = brush.opacity;
  engine::Canvas walked;
  walked.begin({1136, 640});
  for (engine::Node* child : display.getChildren()) child->visit(walked, brush);
  return {paintOf(drawn.getList()), paintOf(walked.getList())};
}

TEST_F(Playback, TheDisplayFollowsChangesOfClothesBonesAndPictures) {
  // Pictures of their own sizes, so that a bone drawn with a picture that it no longer shows is seen.
  const auto pictureOf = [](const std::string& image, float side) {
    auto* frame =
        engine::make<engine::SpriteFrame>(*engine::TextureCache::get().getPlaceholder(), engine::Rect(0, 0, side, side),
                                          false, Point(), engine::Size(side, side));
    frame->setName(image);
    return frame;
  };
  for (const auto& [image, side] : {std::pair{"sword-blue.png", 10.f}, {"axe-great.png", 12.f}}) {
    engine::FrameCache::get().add(image, pictureOf(image, side));
  }
  build("<b name='weapon' bi='sword-green'/><b name='arm' bi='limb' z='1'/>",
        R"(<mov name="stand" dr="40" to="1" drTW="40" lp="1">
             <b name="weapon"><f dr="10"/><f dr="10" img="late" x="50"/><f dr="20" x="200"/></b>
             <b name="arm"><f dr="20" x="5"/><f dr="20" x="30" z="-1"/></b></mov>)",
        "<armature name='-weapon'><b name='w' bi='sword-green'/><b name='w' bi='sword-blue'/></armature>");
  write("armoury", "<armature name='-weapon'><b name='w' bi='axe-great'/></armature>");
  GxConnectionData::addSkeletonData("armoury.xml");
  GxConnectionData::addRoleSkeletonData(7, "knight");
  GxArmature& armature = *show(7);
  play(&armature, "stand");
  constexpr engine::Color kTint{10, 20, 30};
  // At these frames: a bone's sprite replaced, made again, a bone added, a picture loaded late, clothes of the
  // skeleton's own and of another, a tint, a bone removed.
  const std::map<int, std::function<void()>> changes{
      {4, [&] { armature.addBone("arm", "", engine::make<engine::Sprite>("fist.png"), 0); }},
      {6, [&] { armature.createBone("body", "arm"); }},
      {8, [&] { armature.addBone("extra", "", engine::make<engine::Sprite>("fist.png"), 3); }},
      {12, [&] { engine::FrameCache::get().add("late.png", pictureOf("late.png", 16)); }},
      {16, [&] { armature.changeClothWithSelfSkeleton("weapon", "blue"); }},
      {18, [&] { armature.changeToColor(kTint); }},
      {20, [&] { armature.changeClothWithOtherSkeleton("weapon", "great", "armoury"); }},
      {24, [&] { armature.removeBone("weapon"); }},
  };
  for (int frame = 0; frame < 28; ++frame) {
    trace(1);
    // Made after the update and before the drawing, so the change has to show, or at least do no
    // harm, without another update in between.
    if (const auto change = changes.find(frame); change != changes.end()) change->second();
    const auto [drawn, asSprites] = drawnAndAsSprites(armature);
    EXPECT_THAT(drawn, PaintsAs(asSprites)) << "frame " << frame;
    // Two empty paintings would match, so this makes sure that something was drawn.
    EXPECT_FALSE(drawn.batches.empty()) << "frame " << frame;
  }
}

TEST_F(Playback, ABoneThatStandsStillIsDrawnWhereItStandsOnceItsSpriteIsReplaced) {
  play(build("<b name='arm' bi='limb' x='4'/>", R"(<mov name="hold" dr="10" to="1" drTW="10" lp="1">
                                                   <b name="arm"><f dr="5" x="6"/><f dr="5" x="6"/></b></mov>)"),
       "hold");
  trace(3);
  EXPECT_THAT(sprite("arm").getPosition(), IsAt(10, 0));
  // The two key frames are alike, so the pose does not change from here on. A display that placed
  // sprites only when a pose changes would leave the new sprite where it was made, and not at 4 +
  // 6 = 10.
  mArmature->addBone("arm", "", engine::make<engine::Sprite>("fist.png"), 0);
  trace(1);
  EXPECT_THAT(sprite("arm").getPosition(), IsAt(10, 0));
  const auto [drawn, asSprites] = drawnAndAsSprites(*mArmature);
  EXPECT_THAT(drawn, PaintsAs(asSprites));
}

TEST_F(Playback, ABoneLockedAtANewPlaceStandsThereOnItsOwnArmatureAlone) {
  GxArmature* const locked = build(R"(<b name="body" bi="limb" x="5"/>
                                     <b name="arm" bi="limb" parent="body" x="10" y="-5"/>
                                     <b name="hand" bi="fist" parent="arm" x="30"/>)",
                                   R"(<mov name="hold" dr="10" to="1" drTW="10" lp="1">
                                     <b name="body"><f dr="5"/><f dr="5"/></b>
                                     <b name="arm"><f dr="5"/><f dr="5"/></b>
                                     <b name="hand"><f dr="5"/><f dr="5"/></b></mov>)");
  GxArmature* const other = show();  // of the same bind poses
  for (GxArmature* armature : {locked, other}) play(armature, "hold");
  const auto frame = [&] {
    for (GxArmature* armature : {locked, other}) armature->update(test::Stage::kFrame);
  };
  const auto at = [](GxArmature* armature, const std::string& bone) {
    return armature->getBone(bone)->getDisplay()->getPosition();
  };
  frame();
  // Turned a quarter, the arm's hand hangs below it.
  locked->getBone("arm")->setLockPosition(40, 20, 90, 90);
  frame();
  EXPECT_THAT(at(locked, "arm"), IsAt(45, 20));
  EXPECT_THAT(at(locked, "hand"), IsAt(45, -10));
  // Both armatures come from the same skeleton, so a lock written into the shared bind pose would
  // move this one too.
  EXPECT_THAT(at(other, "arm"), IsAt(15, 5));  // the file's y points up
  EXPECT_THAT(at(other, "hand"), IsAt(45, 5));
  for (GxArmature* armature : {locked, other}) {
    const auto [drawn, asSprites] = drawnAndAsSprites(*armature);
    EXPECT_THAT(drawn, PaintsAs(asSprites));
  }
}

/// Two armatures of one skeleton, played alike; every bone of the second runs its tween's own clock, as a bone does
/// whose tween a caller has asked for.
class SharedClock : public Playback {
 protected:
  struct Recorder : GxBoneAnimationEventListener {
    void animationHandler(BoneAniEventType type, const std::string& movement, const std::string&, bool) override {
      events.push_back(fmt::format("{} {}", movement, static_cast<int>(type)));
    }
    std::vector<std::string> events;
  };

  /// What a frame shows of the armature and, with `readsPoses`, what its bones tell.
  static std::vector<float> stateOf(GxArmature& armature, bool readsPoses) {
    // The drawing is taken first, before the poses are read, since reading them brings the bones
    // up to date. The values are later compared for equality, without tolerance, so both clocks
    // must arrive at the same floats.
    std::vector<float> state = paintOf(drawn(armature)).vertices;
    if (!readsPoses) return state;
    for (const GxBone* bone : armature.getBonesOfPart("")) {
      const GxTweenNode& pose = bone->getTweenNode();
      state.insert(state.end(), {bone->getGlobalX(), bone->getGlobalY(), bone->getGlobalR(), bone->getGlobalSkewX(),
                                 bone->getGlobalSkewY(), pose.x, pose.y, pose.scaleX, pose.alpha, pose.z,
                                 static_cast<float>(pose.visible), static_cast<float>(pose.active)});
      const engine::Sprite& sprite = *bone->getDisplay();
      state.insert(state.end(), {sprite.getPosition().x, sprite.getPosition().y, sprite.getScaleX(),
                                 static_cast<float>(sprite.isVisible()), static_cast<float>(sprite.getDepth())});
    }
    return state;
  }

  static engine::DrawList drawn(GxArmature& armature) {
    engine::Canvas canvas;
    canvas.begin({1136, 640});
    armature.getDisplay()->visit(canvas, {});
    return canvas.getList();
  }
};

TEST_F(SharedClock, BonesOnTheMovementsClockMoveAsOnTheirOwn) {
  GxArmature* const built = build(R"(<b name="body" bi="limb" z="1"/>
                                 <b name="arm" bi="limb" parent="body" x="10" y="-5" z="2"/>
                                 <b name="hand" bi="fist" parent="arm" x="30"/>
                                 <b name="tail" bi="limb" parent="body" x="-10"/>
                                 <b name="ghost" bi="fist" z="3"/>)",
                                  R"(<mov name="run" dr="6" to="2" drTW="6" lp="1">
                                   <b name="body"><f dr="3" y="4" kX="10" kY="10"/><f dr="3" y="-2" cX="1.5"/></b>
                                   <b name="arm"><f dr="2" kX="40" kY="40" z="2"/><f dr="4" kX="-30" kY="-30" z="0"/></b>
                                   <b name="hand"><f dr="3" img="fist"/><f dr="3" img="limb" alpha="0.5"/></b>
                                   <b name="tail" dl="0.25"><f dr="3" x="5"/><f dr="3" x="-5"/></b>
                                   <b name="ghost"><f dr="2"/><f dr="2" hide="1"/><f dr="2" x="8"/></b></mov>
                                 <mov name="swing" dr="5" to="3" drTW="7">
                                   <b name="body"><f dr="2" rotation="20"/><f dr="3" x="12" rotation="200"/></b>
                                   <b name="arm"><f dr="5" kX="90" kY="90" z="4"/><f kX="170" kY="-170"/></b>
                                   <b name="hand"><f dr="4" img="limb" x="6"/><f x="2" hide="1"/></b>
                                   <b name="tail" sc="2"><f dr="2"/><f dr="3" x="30"/></b>
                                   <b name="ghost"><f x="4"/></b></mov>
                                 <mov name="pose" dr="1" to="2">
                                   <b name="body"><f y="7"/></b><b name="arm"><f kX="5" kY="5"/></b></mov>)");
  // A pause, a movement started in the middle of a pass and another in the middle of a blend, a single pose, a stop,
  // a change of speed, a movement that leaves bones out, and tweens asked for in the middle of a pass.
  const auto handOutTweens = [](GxArmatureAnimation& player) {
    for (const char* bone : {"arm", "hand", "ghost"}) player.getTween(bone);
  };
  // The changes fall in the middle of passes and blends on purpose. "swing" at 20 is given the
  // time to end, while at 12 and 54 it is cut short. At 60 the tweens of three bones are asked for
  // while "run" plays, and these bones must go on from where they stand without a jump.
  const std::map<int, std::function<void(GxArmatureAnimation&)>> changes{
      {0, [](auto& player) { player.playTo("run"); }},
      {7, [](auto& player) { player.pause(); }},
      {9, [](auto& player) { player.resume(); }},
      {12, [](auto& player) { player.playTo("swing"); }},
      {13, [](auto& player) { player.playTo("run"); }},
      {20, [](auto& player) { player.playTo("swing"); }},
      {30, [](auto& player) { player.playTo("pose"); }},
      {34, [](auto& player) { player.playTo("run"); }},
      {38, [](auto& player) { player.stop(); }},
      {40, [](auto& player) { player.playTo("run", 3, 9); }},
      {44, [](auto& player) { player.setScale(1.5f); }},
      {52, [](auto& player) { player.playTo("pose"); }},
      {54, [](auto& player) { player.playTo("swing"); }},
      {57, [](auto& player) { player.playTo("run"); }},
      {60, handOutTweens},
  };
  // Reading a bone's pose brings it up to date: a frame of which only the drawing is read must show the same.
  for (const bool readsPoses : {true, false}) {
    SCOPED_TRACE(readsPoses ? "the poses read each frame" : "only the drawing read");
    GxArmature& shared = readsPoses ? *built : *show();
    GxArmature& own = *show();
    // Asked for before anything plays, so these bones run their own clocks from the first frame,
    // while those of the other armature are not asked for until frame 60.
    for (const GxBone* bone : own.getBonesOfPart("")) own.getAnimation()->getTween(bone->getName());
    Recorder sharedEvents;
    Recorder ownEvents;
    shared.getAnimation()->setAniEventListener(&sharedEvents);
    own.getAnimation()->setAniEventListener(&ownEvents);
    for (int frame = 0; frame < 72; ++frame) {
      // Both get the change before either is updated, so they stay in step and a difference can
      // only come from the clocks.
      if (const auto change = changes.find(frame); change != changes.end()) {
        change->second(*shared.getAnimation());
        change->second(*own.getAnimation());
      }
      shared.update(test::Stage::kFrame);
      own.update(test::Stage::kFrame);
      EXPECT_EQ(stateOf(shared, readsPoses), stateOf(own, readsPoses)) << "frame " << frame;
    }
    EXPECT_EQ(sharedEvents.events, ownEvents.events);
    // Guards the comparison above, which two empty lists would also pass: at least one "swing"
    // must have been played to its end.
    EXPECT_THAT(sharedEvents.events, testing::Contains("swing 2"));
  }
}

TEST_F(SharedClock, ClothesThatAnotherArmatureChangesShowFromTheNextKeyFrame) {
  build("<b name='weapon' bi='sword-green'/><b name='arm' bi='limb' z='1'/>",
        R"(<mov name="stand" dr="12" to="1" drTW="12" lp="1">
             <b name="weapon"><f dr="4" img="sword-green"/><f dr="4" img="sword-green" x="20"/><f dr="4" x="10" z="2"/></b>
             <b name="arm"><f dr="6" x="5"/><f dr="6" x="30"/></b></mov>)",
        "<armature name='-weapon'><b name='w' bi='sword-green'/><b name='w' bi='sword-blue'/></armature>");
  GxConnectionData::addRoleSkeletonData(7, "knight");
  // One armature of the copy changes clothes; two others play from the same data, which learn of it only at their next
  // key frame; one of the shared data is not dressed at all.
  GxArmature& dresser = *show(7);
  // These two play from the same role copy as the dresser and differ only in whose clock moves
  // their bones, so clothes must reach both in the same frame.
  GxArmature& shared = *show(7);
  GxArmature& own = *show(7);
  GxArmature& bystander = *show();
  for (const GxBone* bone : own.getBonesOfPart("")) own.getAnimation()->getTween(bone->getName());
  for (GxArmature* armature : {&dresser, &shared, &own, &bystander}) armature->getAnimation()->playTo("stand");
  const auto weaponOf = [](GxArmature& armature) { return armature.getBone("weapon")->getDisplay()->getImageName(); };
  std::vector<std::string> worn;
  for (int frame = 0; frame < 40; ++frame) {
    // Six updates have been made, so the change falls between the key frames at 4 and 8; the one
    // at 22 falls between 20 and 24. Neither lands on a key frame, so the other armatures have to
    // wait for the next.
    if (frame == 6) dresser.changeClothWithSelfSkeleton("weapon", "blue");
    if (frame == 22) dresser.changeClothWithSelfSkeleton("weapon", "green");
    for (GxArmature* armature : {&dresser, &shared, &own, &bystander}) armature->update(test::Stage::kFrame);
    EXPECT_EQ(stateOf(shared, false), stateOf(own, false)) << "frame " << frame;
    EXPECT_EQ(weaponOf(bystander), "sword-green.png") << "frame " << frame;
    // Notes a picture only when it differs from the last, so the list of three also shows that the
    // weapon did not flicker between the two in 40 frames.
    if (worn.empty() || worn.back() != weaponOf(shared)) worn.push_back(weaponOf(shared));
  }
  EXPECT_THAT(worn, ElementsAre("sword-green.png", "sword-blue.png", "sword-green.png"));
  // The full set of poses is compared only once, at the end, because reading them in each frame
  // would bring the bones up to date and spoil the comparison of the drawings.
  EXPECT_EQ(stateOf(shared, true), stateOf(own, true));
}

}  // namespace
