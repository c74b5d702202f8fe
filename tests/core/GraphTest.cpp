// The display node and the effects, on the skeletons of the sample game.

#include "graph/Graph.h"

#include <fmt/format.h>
#include <random>

#include "app/HelloWorld.h"
#include "app/game/Game.h"
#include "armature/GxArmature.h"
#include "armature/GxArmatureDisplay.h"
#include "armature/GxConnectionData.h"
#include "config/TableFiles.h"
#include "config/world/ResCfg.h"
#include "core/object/Effects.h"
#include "core/object/NumberEffects.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "graph/Kit.h"
#include "graph/ObjLayer.h"
#include "support/Await.h"
#include "support/Faults.h"
#include "support/Stage.h"

namespace {

using engine::make;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Sprite;
using testing::ElementsAre;

// Unscoped, so that the values pass as the plain int ids that the constructors and ResCfg::getCfg
// take.
enum Resource {
  kWarrior = 1,
  kMage = 2,
  kSlime = 1001,
  kBattleNumber = 4005,
  kSparkle = 4011,
  kWings = 4031,
  kWingGlow = 4033,
  kEnchant = 4041,
};
constexpr int kFirstSword = 1001;
constexpr int kOrangeSword = 1021;
constexpr int kWarriorGarb = 3001;
constexpr int kWolfMount = 2;

// Records the speed that a mount asks for, so that tests can read it. It is 0 before mounting and
// again once the mount is taken away.
class Rider : public Graph {
 public:
  using Graph::Graph;
  void setSpeedByMount(float speed) override { mSpeed = speed; }
  void resumeSpeedByMount() override { mSpeed = 0; }

  float mSpeed = 0;
};

class GraphTest : public testing::Test {
 protected:
  GraphTest() {
    mStage.director().setAnimationInterval(test::Stage::kFrame);
    // Loaded again for each test, since several of them write into the rows that ResCfg::getCfg
    // hands out.
    test::loadSampleTables();
    // The skeletons that an earlier test loaded, whose graphs are gone: each test loads its own, or waits for them.
    GxConnectionData::clearUnuseSkeletonData();
  }

  // The graph belongs to the stage, and the caller gets a plain pointer to it. The armature may
  // still be missing on return, when the skeleton loads in the background or the id has no row.
  Rider* standing(int resId = kWarrior) {
    auto* graph = mStage.add<Rider>(resId, ObjType::Role);
    graph->runAnimation("stand");
    return graph;
  }

  static GxArmatureAnimation& player(const Graph* graph) { return *graph->getArmature()->getAnimation(); }
  static std::string playing(const Graph* graph) { return player(graph).getMovementName(); }
  // Needs an armature that has arrived and has a weapon bone with a display, as neither pointer is
  // checked.
  static Sprite& weapon(const Graph* graph) { return *graph->getArmature()->getBone("weapon")->getDisplay(); }

  // Searches depth first and returns the first match, or null. The parent itself is not tested, so
  // a graph can be searched for what hangs on it without finding itself.
  static Graph* findEffect(const Node* parent, int resId) {
    for (Node* child : parent->getChildren()) {
      auto* graph = dynamic_cast<Graph*>(child);
      if (graph && graph->getResID() == resId) return graph;
      if (Graph* below = findEffect(child, resId)) return below;
    }
    return nullptr;
  }

  /// A number of `value` over `victim`, started.
  static WordNumberEffect* strike(Graph* victim, HitType hit, int value, EffectWordColor color) {
    auto* effect = make<WordNumberEffect>(ObjType::WordNumberEffect, kBattleNumber, 0);
    effect->setWordAndNumber(hit, value, color);
    victim->addChild(effect, Graph::kVisibleChildTag, 0);
    effect->startEffect();
    return effect;
  }

  /// Where the drawn pictures of a number lie in the window; empty where none is drawn.
  static Rect drawn(WordNumberEffect* effect) {
    Rect box;
    for (const Sprite* picture : pictures(effect)) {
      // An empty box means that no picture was met yet. The first one replaces it instead of being
      // united with it, so the origin of the window is not drawn into the result.
      if (picture->isVisibleInTree())
        box = box.size.isEmpty() ? picture->getWorldBoundingBox() : box.united(picture->getWorldBoundingBox());
    }
    return box;
  }

  /// The pictures below `node`, from left to right on the screen.
  static std::vector<Sprite*> pictures(Node* node) {
    std::vector<Sprite*> found;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) found.push_back(sprite);
    for (Node* child : node->getChildren()) {
      for (Sprite* sprite : pictures(child)) found.push_back(sprite);
    }
    std::sort(found.begin(), found.end(),
              [](Sprite* a, Sprite* b) { return a->getWorldPosition().x < b->getWorldPosition().x; });
    return found;
  }

  test::Stage mStage;
};

TEST_F(GraphTest, OnlyStandingAndRunningGoOnWhenAskedAgain) {
  Graph* hero = standing();
  // Plays a movement for five frames and asks for it again. A loop value below kPlayingOnce right
  // after that tells that the player was set back to its start, while a movement that simply goes
  // on has passed that value.
  const auto restarts = [&](const char* name, bool force) {
    hero->runAnimation(name);
    mStage.step(5);
    hero->runAnimation(name, true, force);
    return player(hero).getLoop() < GxProcessBase::kPlayingOnce;
  };
  EXPECT_FALSE(restarts("run", false));
  EXPECT_TRUE(restarts("run", true));
  EXPECT_TRUE(restarts("physical_1", false));
  EXPECT_FLOAT_EQ(hero->getBoneAniTime("physical_1"), 0.4f);

  // One second is more than twice the 0.4 s of physical_1, and still the movement of a graph that
  // need not be shown does not come to its end.
  hero->setIsNeedShow(false);
  mStage.run(1);
  EXPECT_FALSE(player(hero).getIsComplete());
}

// One child joins before the turn and one after it, as both ways have to undo the mirroring. The
// member a of the world transform is the horizontal scale: 1 means unmirrored, and a label caught
// in the flip would have -1.
TEST_F(GraphTest, TurnsAroundWithoutMirroringItsLabels) {
  ResCfg::getCfg(kWarrior)->orient = 0;
  Graph* hero = standing();
  EXPECT_EQ(hero->getOrient(), ObjOrientation::Left);
  Node* before = make<Node>();
  Node* after = make<Node>();
  hero->addChild(before, Graph::kVisibleChildTag, -20);
  hero->setOrient(ObjOrientation::UpRight);
  hero->addChild(after, Graph::kVisibleChildTag, 0);
  // Up names no side, so the graph keeps facing right from UpRight. That is why reversing it
  // afterwards gives UpLeft.
  hero->setOrient(ObjOrientation::Up);

  EXPECT_TRUE(hero->isFlipx() && !hero->isFaceLeft());
  EXPECT_EQ(before->getDepth(), -20);
  EXPECT_EQ(before->getTransformToWorld().a, 1);
  EXPECT_EQ(after->getTransformToWorld().a, 1);
  hero->reverseOrient();
  EXPECT_EQ(hero->getOrient(), ObjOrientation::UpLeft);
  EXPECT_EQ(after->getTransformToWorld().a, 1);
}

// With a width of 40 around x = 100 the boxes start at 80. The plain box stands on y = 50, the
// centre box is half its height lower, at 50 - 50 = 0, and the upper one is a strip that starts 30
// above the plain box's top at 150.
TEST_F(GraphTest, BoxesStandOnThePosition) {
  ResCfg::getCfg(kWarrior)->bbWidth = 40;
  ResCfg::getCfg(kWarrior)->bbHeight = 100;
  Graph* hero = standing();
  hero->setPosition(100, 50);
  EXPECT_EQ(hero->getBoundingBox(), Rect(80, 50, 40, 100));
  EXPECT_EQ(hero->getCenterBoundingBox(), Rect(80, 0, 40, 100));
  EXPECT_EQ(hero->getUpBoundingBox(), Rect(80, 180, 40, 10));
}

TEST_F(GraphTest, ATintEndsAndAFadeLasts) {
  Graph* hero = standing();
  hero->setOpacity(100);
  hero->changeColorATime(0.2f, engine::color::kRed);
  // The rebuild comes between the tint and the first frame, so both the tint and the opacity have
  // to carry over to the new armature. The sprite is fetched again for each check, since a pointer
  // from before the rebuild could be stale.
  hero->rebuildArmature();
  mStage.step();
  EXPECT_EQ(hero->getSprite()->getColor(), engine::color::kRed);
  mStage.run(0.3f);
  // 0.3 s is past the tint's 0.2 s, so the colour is white again, while the opacity of 100, set
  // without a time, stays.
  EXPECT_EQ(hero->getSprite()->getColor(), engine::color::kWhite);
  EXPECT_EQ(hero->getSprite()->getOpacity(), 100);
}

TEST_F(GraphTest, MissingFilesAndRowsAreReported) {
  test::Faults faults;
  ResCfg::getCfg(kMage)->path = "nobody";
  // A row whose file is missing falls back to the skeleton jianshi-nan and reports the file. An id
  // without a row gets no armature at all, and running an animation on it must still be harmless.
  EXPECT_EQ(standing(kMage)->getArmature()->getSkeletonName(), "jianshi-nan");
  EXPECT_THAT(faults.take(), testing::HasSubstr("nobody.plist not exist"));
  EXPECT_FALSE(standing(98765)->getArmature());
  EXPECT_THAT(faults.take(), testing::HasSubstr("98765"));
}

TEST_F(GraphTest, WhatIsAskedOfALoadingSkeletonHappensWhenItArrives) {
  // Has to be set before the graph is made, so that the skeleton is still on its way when the
  // calls below are made. Of the two swords the later one counts.
  ResCfg::getCfg(kWarrior)->needAsynload = true;
  Rider* hero = standing();
  hero->createRoleSkeletonDataCopy(0);
  hero->changeCloth(BodyPart::Weapon, kFirstSword, ObjJob::Warrior);
  hero->changeCloth(BodyPart::Weapon, kOrangeSword, ObjJob::Warrior);
  hero->showRoleMountEffect(kWolfMount);
  EXPECT_FALSE(hero->getArmature() || hero->isMounted());

  ASSERT_TRUE(test::eventually([&] {
    // The loaded skeleton is handed over through this message queue, so it has to be emptied here
    // in each round. Stepping the stage alone would not be relied on to bring the armature.
    ThreadMessageHander::instance().update();
    mStage.step();
    return hero->getArmature() != nullptr;
  }));
  mStage.step(4);
  EXPECT_EQ(playing(hero), "mount_stand");
  EXPECT_EQ(weapon(hero).getImageName(), "jianshi-nan/weapon-orange.png");

  // Once the graph is gone, nothing may hold on to the skeleton data, the copy asked for above
  // included. Two frames are given for the release.
  hero->removeFromParent();
  mStage.step(2);
  EXPECT_FALSE(GxConnectionData::getConnectData("jianshi-nan"));
}

TEST_F(GraphTest, ANewBodyKeepsTheMountAndLetsGoOfTheOldSkeleton) {
  Rider* hero = standing(kMage);
  hero->createRoleSkeletonDataCopy(7);
  // Asked for twice with the same id on purpose: a second copy that was not let go of would keep
  // the skeleton mage-boy loaded past the change of body.
  hero->createRoleSkeletonDataCopy(7);
  hero->showRoleMountEffect(kWolfMount);
  // Counted with the mount on, so an equal count after the change shows that the mount was neither
  // lost nor added a second time.
  const int children = hero->getChildCount();
  hero->changeCloth(BodyPart::WholeBody, kWarriorGarb, ObjJob::Mage);
  mStage.step(4);

  EXPECT_EQ(weapon(hero).getImageName(), "jianshi-nan/weapon.png");
  EXPECT_EQ(playing(hero), "mount_stand");
  EXPECT_EQ(hero->getChildCount(), children);
  EXPECT_FALSE(GxConnectionData::getConnectData("mage-boy"));
}

TEST_F(GraphTest, RidesWithWingsAndAnEnchantedWeapon) {
  mStage.add<engine::ColorLayer>(engine::Color(104, 138, 110));
  Rider* hero = standing();
  hero->setPosition(560, 60);
  hero->setScale(2);
  // The glow is asked for before the wings that it belongs to, so this order has to work as well.
  hero->showWingsRefinementEffect(kWingGlow);
  hero->startShowWingsEffect(kWings, ObjJob::Warrior, ObjSex::Boy);
  hero->startWeaponEnchant(kEnchant);
  EXPECT_EQ(playing(findEffect(hero, kWings)), "jsnan_stand");

  hero->runAnimation("physical_1");
  // Mounting cuts the blow short: the rider goes to the standing movement of the mount and does
  // not finish physical_1.
  hero->showRoleMountEffect(kWolfMount);
  EXPECT_EQ(playing(hero), "mount_stand");
  hero->runAnimation("run");
  mStage.step(7);
  mStage.savePng("graph-rider.png");
  // The name kept by the graph is the plain one, as callers gave it. The mounted variant shows in
  // what the parts play: the wings take the prefix mount_ within their name, while the glow keeps
  // one movement throughout.
  EXPECT_EQ(hero->getAnimationName(), "run");
  EXPECT_EQ(playing(hero->getMountEffect()), "run");
  EXPECT_EQ(playing(findEffect(hero, kWings)), "jsnan_mount_run");
  EXPECT_EQ(playing(findEffect(hero, kWingGlow)), "jsnan_play");
  EXPECT_EQ(hero->mSpeed, 360);
  EXPECT_GT(hero->getSprite()->getParent()->getPositionY(), 40);
  // Compared in the world, since the effect and the weapon need not share a parent. A distance
  // under 8 shows that the effect follows the weapon while the rider is raised and scaled by 2.
  EXPECT_LT(findEffect(hero, kEnchant)->getWorldPosition().distanceTo(weapon(hero).getWorldPosition()), 8);

  hero->stopWingsRefinementEffect();
  hero->stopRoleMountEffect();
  EXPECT_EQ(playing(hero), "run");
  EXPECT_EQ(hero->getSprite()->getParent()->getPosition(), Point());
  EXPECT_EQ(hero->mSpeed, 0);
  EXPECT_FALSE(findEffect(hero, kWingGlow));

  // The slime is made with ObjType::Role like the others, and yet it gets no mount, so the type
  // alone does not decide who may ride.
  Rider* slime = standing(kSlime);
  slime->showRoleMountEffect(kWolfMount);
  EXPECT_FALSE(slime->isMounted() || slime->getMountEffect());
}

TEST_F(GraphTest, LabelsFollowTheBodyInFront) {
  Graph* hero = standing();
  Graph* first = standing(kSlime);
  Graph* second = standing(kMage);
  Node* label = make<Node>();
  hero->addChild(label, Graph::kVisibleChildTag, -20);
  hero->startChangeBody(first);
  hero->startChangeBody(second);
  // From here the calls go to the hidden hero, and the body in front has to take them over: the
  // label that moved to it stands at the new place, and the second body runs.
  hero->setPosition(30, 40);
  hero->setOrient(ObjOrientation::Left);
  hero->runAnimation("run");
  EXPECT_EQ(label->getWorldPosition(), Point(30, 40));
  EXPECT_EQ(playing(second), "run");
  EXPECT_FALSE(hero->isVisible() || first->isVisible());

  // The first body is no longer in front, so ending it, even twice, leaves the second in its
  // place. Ending the second brings the hero back, and not the first.
  hero->endChangeBody(first);
  hero->endChangeBody(first);
  EXPECT_EQ(hero->getCurNewBody(), second);
  hero->endChangeBody(second);
  EXPECT_TRUE(hero->isVisible() && !hero->isTransformed());
  EXPECT_EQ(label->getParent(), hero);
  // The label comes back to the hero with depth 0 and not with the -20 that it was added with.
  EXPECT_EQ(label->getDepth(), 0);
  EXPECT_EQ(label->getTransformToWorld().a, 1);
}

TEST_F(GraphTest, TheAttackLightPlaysAlongAndLeavesWithItsOwner) {
  // The light hangs on this shared layer and not on its owner, so it does not leave by itself when
  // the owner's children go. The pointer is static, which is why the last line puts it back to
  // null before the stage goes.
  Game::mObjLayer = mStage.add<ObjLayer>();
  Graph* hero = standing();
  hero->setOrient(ObjOrientation::Left);
  hero->loadAttackLight(ObjType::SkillEffect, 0);
  // The second call must not add another light, as the single child of the layer shows.
  hero->loadAttackLight(ObjType::SkillEffect, 0);
  ASSERT_EQ(Game::mObjLayer->getChildCount(), 1);
  const Graph* light = hero->getAttackLights();
  EXPECT_TRUE(light->isFaceLeft());

  hero->runAnimation("physical_10");
  EXPECT_FALSE(light->isVisible());
  hero->runAnimation("physical_2");
  EXPECT_TRUE(light->isVisible());
  mStage.run(0.5f);
  EXPECT_FALSE(light->isVisible());

  hero->removeFromParent();
  mStage.step(2);
  EXPECT_EQ(std::exchange(Game::mObjLayer, nullptr)->getChildCount(), 0);
}

TEST_F(GraphTest, TemporaryIdsWrapAround) {
  // The counter is shared by the whole process, so its value here depends on what ran before. The
  // loop brings it to -10000, the last id before it starts over at -1.
  int id = 0;
  while (id != -10'000) id = Graph::generateTempInstanceID();
  EXPECT_EQ(Graph::generateTempInstanceID(), -1);
}

TEST_F(GraphTest, AScreenEffectRemovesItselfOnlyWhenAskedTo) {
  // Held weakly, because the effect may delete itself during the run. The reference then reads as
  // empty and does not dangle.
  const engine::Weak<UIEffect> passing = mStage.add<UIEffect>(ObjType::UIEffect, kSparkle, 0, true);
  const engine::Weak<UIEffect> staying = mStage.add<UIEffect>(ObjType::UIEffect, kSparkle, 0, false);
  passing->runAnimation("play");
  staying->runAnimation("play");
  mStage.run(1);
  EXPECT_FALSE(passing);
  EXPECT_TRUE(staying);
}

TEST_F(GraphTest, ADamageNumberIsCentredReadsLeftToRightAndRises) {
  Graph* victim = standing(kSlime);
  victim->setPosition(500, 200);
  victim->setOrient(ObjOrientation::Left);
  auto* effect = make<WordNumberEffect>(ObjType::WordNumberEffect, kBattleNumber, 0);
  effect->setWordAndNumber(HitType::Critical, -905, EffectWordColor::Red);
  victim->addChild(effect, Graph::kVisibleChildTag, 0);
  EXPECT_FALSE(effect->isVisible());

  const std::vector<Sprite*> shown = pictures(effect);
  std::vector<std::string> names;
  for (const Sprite* picture : shown) names.push_back(picture->getImageName());
  ASSERT_THAT(names, ElementsAre("crit_zn.png", "Red/Red_dec.png", "Red/Red_9.png", "Red/Red_0.png", "Red/Red_5.png"));
  // Neighbouring digits overlap by 8. The row is centred when its left and right edges add up to
  // twice the victim's x, here 2 * 500.
  EXPECT_EQ(shown[2]->getWorldBoundingBox().maxX() - shown[3]->getWorldBoundingBox().minX(), 8);
  EXPECT_EQ(shown.front()->getWorldBoundingBox().minX() + shown.back()->getWorldBoundingBox().maxX(), 2 * 500);

  effect->startEffect();
  mStage.step(29);
  mStage.savePng("graph-number.png");
  EXPECT_NEAR(effect->getPositionY(), 95, 4);

  // Without a sign or a word the length is that of the digits alone, two pictures of equal width
  // for 25.
  auto* combo = make<StaticNumberEffect>(25, EffectWordColor::Yellow);
  EXPECT_EQ(combo->getLength(), 2 * pictures(combo).at(0)->getContentSize().width);
}

// A number that the window's side moves in, as its fighter passes out of sight, is judged where it is then drawn: it
// is not drawn over an earlier number that stands there.
TEST_F(GraphTest, ANumberThatTheWindowsSideMovesOntoAnEarlierOneIsNotDrawnThere) {
  const float window = engine::winSize().width;
  Graph* nearTheSide = standing(kSlime);
  nearTheSide->setPosition(window - 60, 200);
  Graph* passing = standing(kSlime);
  passing->setPosition(window - 300, 200);
  WordNumberEffect* earlier = strike(nearTheSide, HitType::Normal, -905, EffectWordColor::Red);
  // The frame between the two strikes lets the earlier number take its place before the later one
  // looks for its own.
  mStage.step();
  WordNumberEffect* later = strike(passing, HitType::Normal, -905, EffectWordColor::Red);
  mStage.step();
  const Rect first = drawn(earlier);
  // The three conditions fix the starting point, with both numbers drawn and clear of each other.
  // An overlap found later can then come only from the move past the side.
  ASSERT_FALSE(first.size.isEmpty());
  ASSERT_FALSE(drawn(later).size.isEmpty());
  ASSERT_FALSE(drawn(later).intersects(first));

  // Its place beside him lies past the side, clear of the earlier number; moved in whole, it stands over it.
  passing->setPosition(window + 100, 200);
  for (int frame = 0; frame < 5; ++frame) {
    mStage.step();
    EXPECT_FALSE(drawn(later).intersects(drawn(earlier))) << "frame " << frame;
  }
}

// A miss and a number of two fighters side by side, level with each other, stand apart by at least the word's height,
// in either order: closer, "Miss -212" reads as one blow's word and number, as "Crit! -319" does.
TEST_F(GraphTest, AMissAndANumberLevelWithItStandApartByTheWordsHeight) {
  int bothDrawn = 0;
  for (const bool missFirst : {true, false}) {
    // Eleven distances in two orders over 20 frames make at most 440 frames, of which more than
    // 100 must show both numbers. Without that count the test would pass if the skips below took
    // every frame.
    for (float apart = 40; apart <= 240; apart += 20) {
      SCOPED_TRACE(fmt::format("the miss {}, the fighters {} px apart", missFirst ? "first" : "second", apart));
      Graph* left = standing(kSlime);
      left->setPosition(400, 200);
      Graph* right = standing(kSlime);
      right->setPosition(400 + apart, 200);
      WordNumberEffect* first = missFirst ? strike(left, HitType::Miss, 0, EffectWordColor::Orange)
                                          : strike(right, HitType::Normal, -212, EffectWordColor::Orange);
      mStage.step();
      WordNumberEffect* second = missFirst ? strike(right, HitType::Normal, -212, EffectWordColor::Orange)
                                           : strike(left, HitType::Miss, 0, EffectWordColor::Orange);
      WordNumberEffect* miss = missFirst ? first : second;
      for (int frame = 0; frame < 20; ++frame) {
        mStage.step();
        const Rect word = drawn(miss);
        const Rect number = drawn(missFirst ? second : first);
        if (word.size.isEmpty() || number.size.isEmpty()) continue;
        ++bothDrawn;
        // The height that the two share, positive where they are level: spans of 200 to 230 and
        // 220 to 250 share 10. At 0 or less one is wholly above the other, and the distance
        // sideways does not matter.
        const float level = std::min(word.maxY(), number.maxY()) - std::max(word.minY(), number.minY());
        if (level <= 0) continue;
        // One of the two differences is the gap, whichever side the word is on: a word from 400 to
        // 460 and a number from 500 to 560 give max(-160, 40) = 40. It is negative where they
        // overlap. The check below allows one pixel for rounding.
        const float across = std::max(word.minX() - number.maxX(), number.minX() - word.maxX());
        EXPECT_GE(across, word.size.height - 1) << "frame " << frame;
      }
      left->removeFromParent();
      right->removeFromParent();
    }
  }
  EXPECT_GT(bothDrawn, 100) << "frames with both drawn";
}

// Numbers of four fighters who crowd and move apart while their numbers rise step aside from each other, whichever of
// them steps first in a frame: no two are drawn over each other in any frame, and most pairs are drawn together.
TEST_F(GraphTest, NumbersOfFightersWhoMoveTogetherAreNeverDrawnOverEachOther) {
  constexpr int kFighters = 4;
  int drawnPairs = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    // The seed fixes the whole course of a round, so a failure can be run again by the seed in its
    // trace. Another standard library may draw different numbers from the same seed.
    std::minstd_rand chance(seed);
    const auto between = [&chance](int low, int high) { return std::uniform_int_distribution<int>(low, high)(chance); };
    std::vector<Graph*> fighters;
    for (int at = 0; at < kFighters; ++at) {
      fighters.push_back(standing(kSlime));
      fighters.back()->setPosition(static_cast<float>(400 + between(0, 160)), static_cast<float>(200 + between(0, 30)));
    }
    // The number is held weakly, as it can end and be removed while its blow is still listed. The
    // text tells a failure's reader which blow is meant.
    struct Blow {
      engine::Weak<WordNumberEffect> number;
      std::string struck;  // whose, and when, as "fighter 2 at frame 6"
    };
    std::vector<Blow> blows;
    for (int frame = 0; frame < 30; ++frame) {
      // A blow on one of them every other frame for the first frames, while they step about as fighters run.
      if (frame < 16 && frame % 2 == 0) {
        const int struck = between(0, kFighters - 1);
        blows.push_back({strike(fighters[static_cast<std::size_t>(struck)], HitType::Normal, -between(10, 999),
                                EffectWordColor::Red),
                         fmt::format("fighter {} at frame {}", struck, frame)});
      }
      for (Graph* fighter : fighters) {
        fighter->setPosition(fighter->getPosition() + Point(static_cast<float>(between(-6, 6)), 0));
      }
      mStage.step();
      // The pointers into blows stay valid because the vector grows only before this point in a
      // frame, and shown is built afresh in the next.
      std::vector<std::pair<Rect, const Blow*>> shown;
      for (const Blow& blow : blows) {
        if (blow.number && !drawn(blow.number.get()).size.isEmpty())
          shown.emplace_back(drawn(blow.number.get()), &blow);
      }
      for (std::size_t one = 0; one < shown.size(); ++one) {
        for (std::size_t other = one + 1; other < shown.size(); ++other) {
          ++drawnPairs;
          // An empty intersection is asked for, so numbers that merely touch at their edges pass.
          EXPECT_TRUE(shown[one].first.intersection(shown[other].first).size.isEmpty())
              << "frame " << frame << ": the blow on " << shown[one].second->struck << " over the blow on "
              << shown[other].second->struck;
        }
      }
    }
    for (Graph* fighter : fighters) fighter->removeFromParent();
    // Leaves time for what remains of this round to go, so that the next seed starts on an empty
    // stage.
    mStage.step(50);
  }
  // 40 seeds of 30 frames are 1200 frames, so this asks for a little over four pairs a frame on
  // average. Numbers that hid in order not to overlap would fail here.
  EXPECT_GT(drawnPairs, 5000) << "pairs of numbers drawn together";
}

TEST_F(GraphTest, TheViewerGoesRoundAllMovements) {
  auto* viewer = mStage.add<HelloWorld>();
  const std::vector<std::string> names = viewer->getAllAnimationNames();
  ASSERT_GT(names.size(), 10u);
  // The viewer starts on the first movement, so the first touch leads to names[1]. The last one
  // wraps round, as size % size = 0, back to names[0].
  for (std::size_t touches = 1; touches <= names.size(); ++touches) {
    mStage.tap({400, 200});
    EXPECT_EQ(viewer->getArmature()->getAnimation()->getMovementName(), names[touches % names.size()]);
  }
  mStage.savePng("skeleton-viewer.png");
}

/// A label that remembers the longest text that it was given to lay out.
class MeasuredLabel : public engine::Label {
 public:
  void setString(const std::string& text) override {
    mLongest = std::max(mLongest, text.size());
    Label::setString(text);
  }

  std::size_t mLongest = 0;
};

TEST(Kit, FitsATextOfMegabytesByLayingOutOnlyWhatItsWidthCanShow) {
  test::Stage stage;
  const std::string ellipsis = "\u2026";
  // A wide letter, a narrow one of which far more fit, and a text of just 200 bytes. The last may
  // be laid out whole, which is why the limit checked below is 200.
  for (const std::string& text : {std::string(1 << 20, 'W'), std::string(1 << 20, 'i'), std::string(200, 'W')}) {
    auto* label = stage.add<MeasuredLabel>();
    setFittedString(*label, text, 150);
    EXPECT_TRUE(label->getString().ends_with(ellipsis));
    // Sizes are in bytes, and the ellipsis takes three of them in UTF-8. What is left after
    // cutting it off has to be an unchanged beginning of the text.
    EXPECT_TRUE(text.starts_with(label->getString().substr(0, label->getString().size() - ellipsis.size())));
    EXPECT_LE(label->getContentSize().width, 150);
    EXPECT_LE(label->mLongest, 200u) << "laid out a text that cannot show";
  }
  auto* label = stage.add<MeasuredLabel>();
  setFittedString(*label, "Short", 150);
  EXPECT_EQ(label->getString(), "Short");
}

}  // namespace

// A figure that only breathes keeps one box for its head, which holds every place that the breath took it to, so that
// a name kept off it stands still; a swing takes the head further than a breath, and the box lets go of where it was to
// follow the head, and takes it up again once the figure stands.
TEST_F(GraphTest, TheHeadHoldsStillThroughABreathAndFollowsASwing) {
  Graph* hero = standing();
  // The branch area is in the armature's own space, so it is carried into the world to be
  // comparable with getHeadArea.
  const auto drawnHead = [hero] {
    const GxArmature& armature = *hero->getArmature();
    return armature.getDisplay()->getTransformToWorld().apply(armature.getBranchArea("head"));
  };
  // A box holds another exactly when uniting them changes nothing.
  const auto holds = [](const Rect& box, const Rect& inside) { return box.united(inside) == box; };
  const auto play = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      mStage.step();
      (void)hero->getHeadArea();  // asked at each frame, as the names ask
    }
  };
  // After a breath that draws the box out, the head moves through the next one and the box does not.
  constexpr int kBreath = 48;  // frames
  const auto breathe = [&] {
    // One breath is played first so that the box can grow to its full extent. Then it is compared
    // at each frame of the next, when nothing new should widen it.
    play(kBreath);
    const Rect held = hero->getHeadArea();
    Rect breath = drawnHead();
    for (int frame = 0; frame < kBreath; ++frame) {
      mStage.step();
      breath = breath.united(drawnHead());
      EXPECT_EQ(hero->getHeadArea(), held) << "frame " << frame << " of a breath";
    }
    // Guards against an empty proof: if the head had not moved, the union would equal its last
    // place, and a still box would say nothing.
    EXPECT_NE(breath, drawnHead()) << "the head moved with the breath";
    EXPECT_TRUE(holds(held, breath));
    return held;
  };
  // From here on the name means this box and hides the fixture's method of the same name, so the
  // hero has to be made before it.
  const Rect standing = breathe();

  hero->runAnimation("physical_1");
  bool followed = false;
  for (int frame = 0; frame < 16; ++frame) {
    mStage.step();
    const Rect head = hero->getHeadArea();
    EXPECT_TRUE(holds(head, drawnHead())) << "frame " << frame << " of the swing";
    // Stays true once met. It takes a frame in which the box is exactly the drawn head and no
    // longer covers the standing place, since a box that merely grew would pass the check above as
    // well.
    followed = followed || (head == drawnHead() && !holds(head, standing));
  }
  EXPECT_TRUE(followed) << "the box kept the standing head's place all through the swing";

  hero->runAnimation("stand");
  // The box has to come back equal to the first one, with nothing left in it of the places that
  // the swing reached.
  EXPECT_EQ(breathe(), standing) << "standing again";
}
