/*
 * Puts monsters on a staged battlefield with the player and checks what they decide, where their
 * walks end and what their deaths do to the area. Some tests start the monster's AI and let stage
 * time pass, while others call a single decision or move by hand and then read the result. Time
 * advances through the stage, so a walk, a death animation or regeneration shows its effect after
 * the stage has been stepped. The player, the scene and the game state come from the shared
 * fixture, and a test that changes one of them does so before the monster acts.
 */
#include "core/object/SceneManager.h"
#include "core/object/SpecialMonsters.h"
#include "support/game/Battlefield.h"

namespace {

using engine::Point;
using engine::Weak;

class Monsters : public test::Battlefield {
 protected:
  /// One that leaves nothing to chance: it decides twice a second, and may attack at every second decision.
  Monster* addHunter(Point position) {
    Monster* monster = addMonster(position);
    monster->setHangAround(0);
    monster->setFollowProbality(100);
    monster->setAtkProbality(100);
    monster->setActionPeriod(0.5f);
    monster->setAtkPeriod(0.5f);
    monster->setVision(600);
    monster->setSpeed(200);
    return monster;
  }

  /// Where the walk that has just been chosen ends.
  Point walkOut(Monster& monster) {
    // The check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value. If the monster does not come to rest, the failure is recorded and the position
    // reached so far is still returned.
    EXPECT_TRUE(stage().runUntil([&] { return monster.getState() == ObjState::Idle; }));
    return monster.getPosition();
  }
};

TEST_F(Monsters, ClosesInOnThePlayerAndStrikes) {
  Monster* hunter = addHunter({1000, 300});
  hunter->MonsterAIStart();
  ASSERT_TRUE(stage().runUntil([&] { return player()->getHp() < kHp; }, 30));
  EXPECT_EQ(hunter->mAiTarget, player());
  EXPECT_EQ(hunter->getAnimationName(), "physical_1");

  // Stopping the AI must also end the attacks: five more seconds beside the player may not cost
  // him a single point.
  hunter->MonsterAIStop();
  const int64_t hp = player()->getHp();
  stage().run(5);
  EXPECT_EQ(player()->getHp(), hp);
}

TEST_F(Monsters, AttacksAtItsPeriodWhichMayBeZero) {
  player()->setIsUnhurtState(true);
  Monster* hunter = addHunter({600, 200});
  // Each round puts the hunter back on its feet and makes one decision by hand. The stage is never
  // stepped here, so the result depends on the number of decisions and not on elapsed frames.
  const auto attacksIn = [&](int decisions) {
    int attacks = 0;
    for (int decision = 0; decision < decisions; ++decision) {
      hunter->standStrongly("stand");
      hunter->updateState(0);
      attacks += hunter->getState() == ObjState::Attack;
    }
    return attacks;
  };
  // With both periods at 0.5, every second decision may attack, which makes 5 out of 10. An attack
  // period of zero lifts that wait and gives 10 out of 10, and a zero action period must not upset
  // the count.
  EXPECT_EQ(attacksIn(10), 5);
  hunter->setAtkPeriod(0);
  EXPECT_EQ(attacksIn(10), 10);
  hunter->setActionPeriod(0);
  EXPECT_EQ(attacksIn(10), 10);
  // A chance of zero wins over a period of zero: the hunter is free to attack at each decision and
  // still never does.
  hunter->setAtkProbality(0);
  EXPECT_EQ(attacksIn(10), 0);
}

TEST_F(Monsters, WaitsInAnotherAreaAndOutsideTheFight) {
  Monster* elsewhere = addHunter({700, 200});
  // Moves the monster's area one width to the right but leaves the monster at 700, so the area is
  // what holds it back and not the distance to the player.
  elsewhere->mAreaRect.origin.x += kArea.size.width;
  elsewhere->MonsterAIStart();
  stage().run(3);
  EXPECT_EQ(elsewhere->getPosition(), Point(700, 200));

  // This hunter keeps its own area. What holds it is the game state, which must be set before the
  // AI starts.
  Game::setState(GameState::Starting);
  Monster* early = addHunter({800, 200});
  early->MonsterAIStart();
  stage().run(3);
  EXPECT_EQ(early->getPosition(), Point(800, 200));
}

TEST_F(Monsters, PatrolsWhileThePlayerIsOutOfSight) {
  Monster* guard = addHunter({1500, 200});
  guard->setPatrolLength(200);
  guard->setSpeed(300);  // so that it arrives between two decisions, and is seen to stand
  guard->MonsterAIStart();
  // A set merges repeated stops, so four legs between two ends leave two values. A patrol length
  // of 200 around 1500 means 100 to either side, hence 1400 and 1600.
  std::set<float> stops;
  for (int leg = 0; leg < 4; ++leg) {
    // Waits for the next walk to begin. Without this, walkOut would find the guard still idle from
    // the previous leg and return the same stop at once.
    ASSERT_TRUE(stage().runUntil([&] { return guard->getState() == ObjState::Walk; }));
    stops.insert(walkOut(*guard).x);
  }
  EXPECT_THAT(stops, testing::ElementsAre(1400, 1600));
}

TEST_F(Monsters, FollowsALeaderAtADistance) {
  Monster* follower = addHunter({220, 200});
  // From (220, 200) the follower refuses to move. From (200, 150) it accepts and ends at (320,
  // 200), so the walk changes its y as well as its x.
  EXPECT_FALSE(follower->MonsterFallow(player()));
  follower->setPosition(200, 150);
  ASSERT_TRUE(follower->MonsterFallow(player()));
  EXPECT_EQ(walkOut(*follower), Point(320, 200));
}

// The player steps up to a monster that walks after him: the walk, set for where he stood, now leads through him to
// his far side, where it would turn and strike at his back. Its next decision ends it on its own side of him, facing
// him. A walk of another kind that leads past him, as after its leader, is its own and goes on.
TEST_F(Monsters, EndsAWalkAfterThePlayerThatWouldCarryItThroughHim) {
  for (const bool afterThePlayer : {true, false}) {
    SCOPED_TRACE(afterThePlayer ? "after the player" : "after its leader");
    // Both passes share one battlefield, and the pass before has left the player at 1050.
    player()->setPosition(kPlayerPosition);
    Monster* hunter = addHunter({1100, 200});
    hunter->setAtkProbality(0);  // nothing else stands it
    hunter->setChangingRoundX(0);
    hunter->setChangingRoundY(0);
    Monster* leader = addMonster({200, 200});
    ASSERT_TRUE(afterThePlayer ? hunter->MonsterTrack(player(), false) : hunter->MonsterFallow(leader));
    const Point end = hunter->getWalkDestination();
    // The rest of the test needs this: with the hunter at 1100 and the end of its walk left of
    // 700, a player placed at 1050 stands between the two.
    ASSERT_LT(end.x, 700);
    stage().step();
    player()->setPosition(1050, 200);
    // The AI was never started, so this call is the one decision made after the player has moved.
    hunter->updateState(0);
    stage().run(1);
    if (afterThePlayer) {
      EXPECT_NE(hunter->getWalkDestination(), end);
      EXPECT_GT(hunter->getPositionX(), player()->getPositionX()) << "the hunter at " << hunter->getPositionX();
      EXPECT_TRUE(hunter->isFaceLeft());
    } else {
      EXPECT_EQ(hunter->getWalkDestination(), end);
      EXPECT_LT(hunter->getPositionX(), player()->getPositionX()) << "the walk after its leader went on";
    }
    // Takes both monsters out of the scene, so that the second pass does not meet those of the
    // first.
    for (Monster* monster : {hunter, leader}) SceneManager::objLeaveScene(monster);
  }
}

TEST_F(Monsters, BacksOffToTheOtherSideWhenTheAreaEnds) {
  player()->setPosition(300, 200);
  Monster* coward = addHunter({250, 220});
  ASSERT_TRUE(coward->MonsterEscape(player()));
  // The coward starts at 250, left of the player at 300, and ends at 800, which is 500 to the
  // right of him. Asked again from there, it declines to move.
  EXPECT_EQ(walkOut(*coward), Point(800, 300));
  EXPECT_FALSE(coward->MonsterEscape(player()));
}

TEST_F(Monsters, CastsOnlyAtATargetInRange) {
  Monster* goblin = addMonster({1900, 200}, kGoblin);
  goblin->mCastSkillRol = 100;
  // The chances are set once and stay the same for both calls, so the goblin's position alone
  // turns the refusal at 1900 into a cast at 400.
  goblin->mSkills.front().setRol(1'000'000);
  EXPECT_FALSE(goblin->MonsterCastSkill(player()));
  goblin->setPosition(400, 200);
  EXPECT_TRUE(goblin->MonsterCastSkill(player()));
  EXPECT_FALSE(goblin->isFaceLeft());
}

TEST_F(Monsters, TheAreaOpensWhenItsLastMonsterHasFallen) {
  // A fallen monster is destroyed once its death has played out. The weak pointers let the test
  // wait for that, where a plain pointer would be left dangling.
  const Weak<Monster> first = addMonster({700, 200});
  const Weak<Monster> second = addMonster({900, 200});
  // Neither an invisible monster nor one that belongs to another area keeps this area closed: both
  // are still there when it opens.
  addMonster({1000, 200})->setInvisible(true);
  addMonster({2500, 200})->mAreaRect.origin.x += kArea.size.width;

  first->damage(kHp - 1, player(), true);
  EXPECT_FALSE(first->isDead());
  first->damage(1, player(), true);
  EXPECT_TRUE(first->isDead());
  ASSERT_TRUE(stage().runUntil([&] { return !first; }));
  EXPECT_FALSE(Game::getIsReadyToNextArea());

  // The blow alone does not open the area. That happens when the death animation of the last
  // monster has ended.
  second->damage(kHp, player(), true);
  EXPECT_FALSE(Game::getIsReadyToNextArea());
  ASSERT_TRUE(stage().runUntil([&] { return second->mIsDeadAnimEnd; }));
  EXPECT_TRUE(Game::getIsReadyToNextArea());
  // 200 / 3 is about 66.7, so the body should lie near 966.7, and anything within 17 of that
  // passes.
  EXPECT_NEAR(second->getPositionX(), 900 + 200 / 3.0, 17) << "no knock-out while another area has monsters";
}

TEST_F(Monsters, ABossTakesItsAreaWithIt) {
  Monster* boss = addMonster({700, 200}, kOgre);
  const Monster* minion = addMonster({900, 200});
  // Differs from the minion in its x alone, 2500 against 900, and that is enough to spare it when
  // the boss falls.
  const Monster* elsewhere = addMonster({2500, 200});
  Monster* trap = addMonster({1000, 200});
  trap->setInvisible(true);
  boss->damage(kHp, player(), true);
  EXPECT_TRUE(minion->isDead());
  EXPECT_FALSE(elsewhere->isDead());
  EXPECT_TRUE(trap->mIsMarkedDelete);
}

TEST_F(Monsters, TheEndOfAnAnimationDoesNotRaiseTheDead) {
  Monster* slime = addMonster({700, 200});
  addMonster({900, 200});
  slime->damage(kHp, player(), true);
  // Delivers by hand the end of a bruise animation that arrives after the fatal blow. Handling it
  // must not put the slime back into a living state.
  slime->animationHandler(BoneAniEventType::Complete, "bruise", "", false);
  stage().step();
  EXPECT_TRUE(slime->isDead());
  EXPECT_EQ(slime->getAnimationName(), "dead");
}

TEST_F(Monsters, RegenerationStopsAtTheMaximum) {
  Monster* slime = addMonster({700, 200});
  // Starts 150 short of the maximum. The first second adds 100 and leaves it 50 short, and the
  // next 100 would overshoot by 50, so the value has to be cut off at kHp.
  slime->setHp(kHp - 150);
  slime->setHpIncr(100);
  slime->setFrequency(1);
  slime->starIncrHP();
  stage().run(1);
  EXPECT_EQ(slime->getHp(), kHp - 50);
  stage().run(2);
  EXPECT_EQ(slime->getHp(), kHp);
}

TEST_F(Monsters, AWorldBossSurvivesAndATimedMonsterEscapes) {
  const int figure = MonsterCfg::getCfg(kOgre)->resID;
  auto* timed = engine::make<TimeMonster>(ObjType::Monster, figure);
  // This monster is built directly and not through addMonster, so the test assigns its area
  // itself.
  timed->mAreaRect = kArea;
  place(timed, {900, 200}, eGroupType::Enemy);
  // Escaping counts like a death for the area: the monster leaves the scene and the way on opens,
  // although nobody struck it.
  timed->escape();
  EXPECT_FALSE(scene().isContainObj(timed));
  EXPECT_TRUE(Game::getIsReadyToNextArea());

  auto* boss = engine::make<WorldBoss>(ObjType::Monster, figure);
  place(boss, {700, 200}, eGroupType::Enemy);
  // A blow of kHp leaves the world boss with 1 point instead of killing it.
  boss->damage(kHp, player(), true);
  EXPECT_EQ(boss->getHp(), 1);
  EXPECT_FALSE(boss->isDead());
}

}  // namespace
