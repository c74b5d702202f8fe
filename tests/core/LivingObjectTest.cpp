#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/object/NumberEffects.h"
#include "core/object/SceneManager.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "support/Finders.h"
#include "support/game/Battlefield.h"

namespace {

using engine::Point;
using testing::ElementsAre;

using Creatures = test::Battlefield;

int risingNumbers(const engine::Node& creature) {
  int count = 0;
  for (const engine::Node* child : creature.getChildren()) {
    const auto* number = dynamic_cast<const WordNumberEffect*>(child);
    count += number && number->isStarted();
  }
  return count;
}

/// Where the pictures of the numbers rising over `creature` are drawn in the window; empty where none is.
engine::Rect drawnNumbers(const engine::Node& creature) {
  std::optional<engine::Rect> drawn;
  for (engine::Node* child : creature.getChildren()) {
    if (!dynamic_cast<const WordNumberEffect*>(child)) continue;
    for (engine::Node* node : test::allNodes(*child)) {
      if (!dynamic_cast<const engine::Sprite*>(node) || !node->isVisibleInTree()) continue;
      drawn = drawn ? drawn->united(node->getWorldBoundingBox()) : node->getWorldBoundingBox();
    }
  }
  return drawn.value_or(engine::Rect{});
}

// States and actions

TEST_F(Creatures, TheStateChangesAtOnceAndOnlyTheLastActionOfAFrameRuns) {
  Monster* slime = addMonster({1000, 200});
  stage().step();
  ASSERT_TRUE(slime->walkTo({1100, 200}, 0, "run"));
  ASSERT_TRUE(slime->walkTo({900, 200}, 200, "run"));
  EXPECT_EQ(slime->getState(), ObjState::Walk);
  EXPECT_EQ(slime->getAnimationName(), "stand");
  EXPECT_FALSE(slime->walkTo({901, 200}, 0, "run")) << "it is on that way already";

  stage().run(0.25f);
  EXPECT_EQ(slime->getAnimationName(), "run");
  EXPECT_NEAR(slime->getPositionX(), 950, 0.01);
  stage().run(0.5f);
  EXPECT_EQ(slime->getPosition(), Point(900, 200));
  EXPECT_EQ(slime->getState(), ObjState::Idle);
}

TEST_F(Creatures, ASkillForbidsWalkingUnlessItIsOneThatMoves) {
  Monster* slime = addMonster({1000, 200});
  slime->chgState(ObjState::Skill);
  EXPECT_FALSE(slime->walkTo({1100, 200}, 0, "run"));
  EXPECT_FALSE(slime->stand("stand"));

  slime->startSkillMoveState();
  EXPECT_TRUE(slime->walkTo({1100, 200}, 400, "run"));
  EXPECT_FALSE(slime->atkInput());
  stage().run(1);
  EXPECT_EQ(slime->getPosition(), Point(1100, 200));
  EXPECT_EQ(slime->getState(), ObjState::Skill);
}

TEST_F(Creatures, AForcedWalkGoesOnToTheSameDestination) {
  player()->walkTo({900, 200}, 0, "run");
  stage().step(2);
  player()->walkToStrongly({900, 200}, "run");
  stage().run(2);
  EXPECT_EQ(player()->getPosition(), Point(900, 200));
}

TEST_F(Creatures, TheJoystickWalksToTheEdgeOfTheArea) {
  player()->recv(kInputJoystick, 0, {40, 0}, 0);
  stage().run(2);
  EXPECT_TRUE(player()->isFaceLeft());
  EXPECT_EQ(player()->getPosition(), Point(1, 200)) << "a step over the edge ends one point inside";
  EXPECT_EQ(player()->getState(), ObjState::Walk);
  player()->recv(kInputJoystick, 0, {}, 0);
  EXPECT_EQ(player()->getState(), ObjState::Idle);
}

TEST_F(Creatures, AHitFromBehindTurnsAMonsterAndThrowsItBack) {
  Monster* slime = addMonster({560, 200});
  slime->setOrient(ObjOrientation::Right);
  slime->hittedAction(player(), 0.1f, 40, kAnimBruise);
  EXPECT_TRUE(slime->isFaceLeft());
  ASSERT_TRUE(stage().runUntil([&] { return slime->getState() == ObjState::Idle; }));
  EXPECT_NEAR(slime->getPositionX(), 640, 10.1) << "out to 100 from the attacker, then 40 less the last step";

  slime->setIsUnhurtState(true);
  slime->hittedAction(player(), 0.1f, 40, kAnimBruise);
  EXPECT_EQ(slime->getState(), ObjState::Idle);
}

// A foe whom the end of the area holds can give no ground to a blow: his attacker's lunges stop short of the distance
// that a blow pushes its victim to, and a blow that lands while he stands nearer sets him back to it, so that a crowd
// that presses someone against the end of a hall stands before him rather than stepping onto his spot and through him.
TEST_F(Creatures, BlowsAtAFoeHeldByTheEndOfTheAreaLeaveTheAttackerBeforeHim) {
  for (const float from : {1850.0f, 1930.0f, 1995.0f}) {
    SCOPED_TRACE(fmt::format("the attacker from {}", from));
    Monster* slime = addMonster({kArea.maxX(), 200});
    player()->setPosition({from, 200});
    stage().step();
    std::optional<float> nearest;
    int sinceHit = 0;
    for (int blow = 0; blow < 8; ++blow) {
      player()->atkInput();
      for (int frame = 0; frame < 30; ++frame) {
        stage().step();
        const float gap = slime->getPositionX() - player()->getPositionX();
        sinceHit += slime->getHp() < kHp ? 1 : 0;
        if (sinceHit > 2) nearest = std::min(nearest.value_or(gap), gap);  // its knock-back starts a frame later
      }
    }
    ASSERT_TRUE(nearest) << "no blow landed";
    EXPECT_GE(*nearest, 99) << "the nearest, from the first blow that landed on";
    EXPECT_GE(slime->getPositionX(), kArea.maxX() - 2) << "held at the end";
    SceneManager::objLeaveScene(slime);
  }
}

// A blow's lunge carries its striker ahead whatever stands there, and in the open the blow then pushes its victim out.
// An armoured foe gives no ground: the lunges stop short of the push's distance from him, or they would walk the hero
// onto him and through him. A foe who does give ground but stands so near that the whole lunge would carry the hero
// past him and out of his reach is met at his body instead. Either way every blow lands and the hero stays before him.
TEST_F(Creatures, LungesStayBeforeTheFoeAndEveryBlowLands) {
  struct Case {
    int monster;
    float from;
  };
  for (const auto [monster, from] :
       {Case{kOgre, 150}, Case{kOgre, 70}, Case{kOgre, 5}, Case{kSlime, 150}, Case{kSlime, 70}, Case{kSlime, 5}}) {
    SCOPED_TRACE(fmt::format("monster {} from {} px", monster, from));
    Monster* foe = addMonster({kPlayerPosition.x + from, 200}, monster);
    player()->setPosition(kPlayerPosition);
    stage().step();
    int landed = 0;
    float nearest = from;
    for (int blow = 0; blow < 8; ++blow) {
      const int hp = foe->getHp();
      player()->atkInput();
      for (int frame = 0; frame < 30; ++frame) {
        stage().step();
        nearest = std::min(nearest, foe->getPositionX() - player()->getPositionX());
      }
      landed += foe->getHp() < hp ? 1 : 0;
    }
    EXPECT_EQ(landed, 8) << "blows that landed; the hero ended " << foe->getPositionX() - player()->getPositionX()
                         << " px before the foe";
    EXPECT_GE(nearest, 0) << "the nearest the hero came, ahead of the foe";
    SceneManager::objLeaveScene(foe);
  }
}

// In a synchronised scene the server moves the foes and tells the sides apart by their group ids alone; a blow of the
// hero's pushes none of them. His lunges find them all the same and stop short of the push's distance from the
// nearest, whether he stands well before him or already close, rather than walking him on through the pack.
TEST_F(Creatures, InASynchronisedSceneLungesStopBeforeTheFoesTheServerMoves) {
  constexpr int kOurSide = 1;
  constexpr int kTheirSide = 2;
  player()->setCtrlMode(ObjCtrlMode::Own);
  player()->setGroupID(kOurSide);
  for (const float from : {150.0f, 70.0f}) {
    SCOPED_TRACE(fmt::format("the nearest {} px ahead", from));
    player()->setPosition(kPlayerPosition);
    player()->setOrient(ObjOrientation::Right);
    Monster* nearest = addMonster(kPlayerPosition + Point(from, 0));
    Monster* next = addMonster(kPlayerPosition + Point(from + 60, 0));
    for (Monster* foe : {nearest, next}) {
      foe->setCtrlMode(ObjCtrlMode::Remote);
      foe->setGroupInfor({});  // as the scene's notices make them: their side is their group id alone
      foe->setGroupID(kTheirSide);
    }
    stage().step();
    float least = from;
    for (int blow = 0; blow < 6; ++blow) {
      player()->atkInput();
      for (int frame = 0; frame < 30; ++frame) {
        stage().step();
        least = std::min(least, nearest->getPositionX() - player()->getPositionX());
      }
    }
    EXPECT_GE(least, std::min(from, 100.0f)) << "the hero ended at " << player()->getPositionX();
    EXPECT_FALSE(player()->isFaceLeft());
    EXPECT_EQ(nearest->getPosition(), kPlayerPosition + Point(from, 0)) << "not pushed by this client";
    for (Monster* foe : {nearest, next}) SceneManager::objLeaveScene(foe);
  }
}

TEST_F(Creatures, AVictimStandsUpAlthoughItsAttackerHasGone) {
  Monster* slime = addMonster({1000, 200});
  Monster* attacker = addMonster({950, 200});
  stage().step();
  slime->hittedAction(attacker, 0.1f, 40, kAnimBruise);
  SceneManager::objLeaveScene(attacker);
  EXPECT_TRUE(stage().runUntil([&] { return slime->getState() == ObjState::Idle; }, 2));
}

// Buffs

TEST_F(Creatures, PercentagesMultiplyAndFlatValuesAdd) {
  player()->setAtk(1000);
  player()->changeAtk(0, 0);
  EXPECT_FALSE(player()->getHasAtkBuff());
  player()->changeAtk(0.2f, 50);
  EXPECT_EQ(player()->getAtk(), 1250);
  player()->changeAtk(0.5f, -10);
  EXPECT_EQ(player()->getAtk(), 1840);
  EXPECT_EQ(player()->getPriAtk(), 1000);
  player()->resumeAtk(0.2f, 50);
  EXPECT_EQ(player()->getAtk(), 1490);
  player()->resumeAtk(0.5f, -10);
  EXPECT_EQ(player()->getAtk(), 1000);
  EXPECT_FALSE(player()->getHasAtkBuff());
}

TEST_F(Creatures, RemovingEveryBuffRestoresTheValue) {
  player()->setHit(80);
  player()->changeHit(-1, 0);
  EXPECT_EQ(player()->getHit(), 0);
  player()->resumeHit(-1, 0);
  EXPECT_EQ(player()->getHit(), 80);

  // On a base of 0 the value does not tell whether a buff is left.
  player()->changeDodge(0.5f, 0);
  player()->changeDodge(0.25f, 0);
  player()->resumeDodge(0.5f, 0);
  player()->resumeDodge(0.25f, 0);
  player()->changeDodge(0, 1);
  player()->setDodge(40);
  EXPECT_EQ(player()->getDodge(), 41);
}

TEST_F(Creatures, ASpeedBuffReachesTheWalkAtOnce) {
  player()->setSpeed(100);
  player()->walkTo({1500, 200}, 0, "run");
  player()->changeSpeed(-0.5f, 0);
  player()->changeSpeed(-0.5f, 0);
  stage().run(1);
  EXPECT_NEAR(player()->getPositionX(), 525, 0.01);

  player()->clearSpeedFactor();
  player()->resumeSpeed(-0.5f, 0);
  EXPECT_EQ(player()->getCurSpeed(), 100);
}

TEST_F(Creatures, LifeStealHealsTwiceASecond) {
  Monster* slime = addMonster({1000, 200});
  player()->setHp(100);
  player()->addSuckBlood(0.1f, 5);
  slime->damage(300, player(), true);
  stage().run(0.5f);
  EXPECT_EQ(player()->getHp(), 135);
  stage().run(0.5f);
  EXPECT_EQ(player()->getHp(), 140);
  player()->resumeSuckBlood(0.1f, 5);
  stage().run(1);
  EXPECT_EQ(player()->getHp(), 140);
}

// Blows

TEST_F(Creatures, ABlowLandsAfterItsDelayUnlessTheAttackerIsInterrupted) {
  Monster* slime = addMonster({620, 200});
  player()->mAttackTimes = {0.2f};
  player()->atkInput();
  stage().run(0.15f);
  EXPECT_EQ(slime->getHp(), kHp);
  stage().run(0.05f);
  const int64_t hp = slime->getHp();
  EXPECT_LT(hp, kHp);
  EXPECT_EQ(slime->getChangedHp(), hp - kHp);
  EXPECT_EQ(slime->getState(), ObjState::Hitted);
  EXPECT_EQ(player()->getHitStatistics(), 1);

  stage().run(1);
  player()->atkInput();
  slime->atkObjs(0, 0, false);
  stage().run(1);
  EXPECT_EQ(slime->getHp(), hp);
  EXPECT_EQ(player()->getHitStatistics(), 0);
  EXPECT_EQ(player()->getMaxHitStatistics(), 1);
  EXPECT_EQ(player()->getBeHitStatistics(), 1);
}

TEST_F(Creatures, AComboLongerThanTheListOfDelaysUsesTheLast) {
  addMonster({620, 200})->setIsUnhurtState(true);
  player()->mAttackTimes = {0.1f};
  std::vector<std::string> blows;
  for (int press = 0; press < 5; ++press) {
    player()->atkOutput();
    stage().run(0.1f);
    blows.push_back(player()->getAnimationName());
  }
  EXPECT_THAT(blows, ElementsAre("physical_1", "physical_2", "physical_3", "physical_4", "physical_4"));
  EXPECT_EQ(player()->getHitStatistics(), 5);
}

TEST_F(Creatures, ARemoteAttackerLeavesTheHitToTheServer) {
  Monster* slime = addMonster({600, 200});
  slime->setCtrlMode(ObjCtrlMode::Remote);
  slime->atkOutput();
  stage().run(1);
  EXPECT_EQ(player()->getHp(), kHp);
}

TEST_F(Creatures, ATargetThatDiesDuringADelayedHitDiesOnce) {
  struct Mortal : LivingObject {
    using LivingObject::LivingObject;
    void death(LivingObject* killer) override {
      LivingObject::death(killer);
      ++deaths;
    }
    int deaths = 0;
  };
  auto* target = engine::make<Mortal>(ObjType::Statue, player()->getResID());
  place(target, {600, 200}, eGroupType::Enemy);
  player()->atkInput();
  target->hittedEffectDelay(HitType::Normal, 50, player(), 0.3f);
  target->beAtkEffectDelay(player(), 0.3f);
  target->damage(kHp, player(), true);
  stage().run(1);
  EXPECT_EQ(target->deaths, 1);
  EXPECT_EQ(target->getState(), ObjState::Dead);
  EXPECT_EQ(player()->getHitStatistics(), 0);
}

TEST_F(Creatures, ADelayedHitOutlivesItsAttacker) {
  Monster* victim = addMonster({1000, 200});
  addMonster({1500, 200});
  Monster* attacker = addMonster({900, 200});
  victim->hittedEffectDelay(HitType::Critical, kHp, attacker, 0.3f);
  victim->beAtkEffectDelay(attacker, 0.2f);
  SceneManager::objLeaveScene(attacker);
  stage().run(0.3f);
  EXPECT_TRUE(victim->isDead());
}

// What is shown

TEST_F(Creatures, NumbersRiseOneAfterTheOther) {
  player()->addHpNumberEffect(0);
  player()->hittedNumEffect(HitType::Normal, 0);
  player()->hittedNumEffect(HitType::Miss, 0);
  player()->hittedNumEffect(HitType::Critical, 120);
  player()->addHpNumberEffect(7);
  std::vector<int> counts{risingNumbers(*player())};
  for (int tick = 0; tick < 3; ++tick) {
    stage().run(0.2f);
    counts.push_back(risingNumbers(*player()));
  }
  EXPECT_THAT(counts, ElementsAre(1, 1, 2, 3));
  stage().run(1);
  EXPECT_EQ(risingNumbers(*player()), 0);
}

// A number that a name comes onto as it rises steps up over the name only where the rest of its rise stays under the
// HUD's words: stepped up across one, it is lowered under it in the next frame, back where it rose from, and leaps up
// and down as the name passes. Beside a long name, out of the number's reach on either side, it has no step: it is not
// drawn while the name lies across it, and rises on from where it was.
TEST_F(Creatures, ANumberStepsUpOverANameOnlyWhereItsRiseStaysUnderTheHudsWords) {
  Monster* slime = addMonster({1500, 200});
  slime->showNameOverHead(engine::color::kWhite, 18);
  dynamic_cast<engine::Label&>(*slime->mNameLabel).setString("Slime of the Far Hills");
  // A word of the HUD straight over the player, just over the top of his number's rise.
  WordNumberEffect::setHudWords([] { return std::vector<engine::Rect>{{400, 600, 200, 20}}; });
  struct HudWordsGo {
    ~HudWordsGo() { WordNumberEffect::setHudWords({}); }
  } hudWordsGo;
  player()->hittedNumEffect(HitType::Normal, 37);
  std::optional<engine::Rect> before;
  std::vector<std::string> leaps;
  int drawn = 0;
  for (int frame = 0; frame < 28; ++frame) {
    // The slime passes under the rising number for a frame, its name across it.
    slime->setPosition(frame == 8 ? Point(500, 415) : Point(1500, 200));
    stage().step();
    const engine::Rect number = drawnNumbers(*player());
    if (number.size.isEmpty()) continue;
    ++drawn;
    if (before && number.minY() < before->minY() - 1) {
      leaps.push_back(fmt::format("frame {}: from {} down to {}", frame, before->minY(), number.minY()));
    }
    before = number;
  }
  EXPECT_THAT(leaps, testing::IsEmpty());
  EXPECT_GE(drawn, 24) << "frames with the number drawn";
}

TEST_F(Creatures, TheSparkAndTheNumberOfAHitGoByThemselves) {
  Monster* slime = addMonster({600, 200});
  stage().step();
  const std::size_t ownChildren = slime->getChildren().size();
  ASSERT_EQ(slime->beAtk(player(), 0, 0, false), 1);
  EXPECT_EQ(slime->getChildren().size(), ownChildren + 2);
  stage().run(1.5f);
  Game::current()->deleteMarkedObjs();
  EXPECT_EQ(slime->getChildren().size(), ownChildren);
}

TEST_F(Creatures, InvincibilityCountsDownAboveTheHead) {
  player()->setInvincibleTimes(2);
  player()->showInvincibleSatrtState();
  EXPECT_THAT(test::visibleTexts(*player()), ElementsAre("2 s"));
  player()->recv(kInputAttack, 0, {}, 0);
  EXPECT_EQ(player()->getState(), ObjState::Idle);
  stage().run(1);
  EXPECT_THAT(test::visibleTexts(*player()), ElementsAre("1 s"));
  stage().run(1);
  EXPECT_THAT(test::visibleTexts(*player()), ElementsAre());
  EXPECT_FALSE(player()->getIsInvincibleState());
}

// Soul stars

SoulStarSkillObj soulStar(SkillAffectType affect, SkillTargetType target, float value) {
  SoulStarSkillObj skill;
  skill.affectType = affect;
  skill.targetType = target;
  skill.affectValue = value;
  skill.affectDuration = 1;
  return skill;
}

TEST_F(Creatures, SoulStarAffectsDoNotStackAndRunOut) {
  auto* pet = engine::make<Monster>(ObjType::Pet, MonsterCfg::getCfg(kSlime)->resID);
  place(pet, {400, 200}, eGroupType::Player);
  pet->setOwner(player());
  Monster* foe = addMonster({1000, 200});
  const std::vector fired{soulStar(SkillAffectType::reduceSpeed, SkillTargetType::pet_owner, 20),
                          soulStar(SkillAffectType::invincible, SkillTargetType::pet, 0)};
  pet->dispatchSoulStarSkillEvent(fired, pet, foe, 0);
  pet->dispatchSoulStarSkillEvent(fired, pet, foe, 0);
  EXPECT_EQ(pet->getCurSpeed(), 80);
  EXPECT_EQ(player()->getCurSpeed(), player()->getSpeed() - 20);
  pet->damage(kHp, foe, true);
  EXPECT_EQ(pet->getHp(), kHp);

  stage().run(1.1f);
  EXPECT_EQ(pet->getCurSpeed(), 100);
  pet->damage(1000, foe, true);
  pet->dispatchSoulStarSkillEvent({soulStar(SkillAffectType::transferHurt, SkillTargetType::owner, 30)}, pet, foe,
                                  1000);
  EXPECT_EQ(pet->getHp(), kHp - 700);
  EXPECT_EQ(player()->getHp(), kHp - 300);

  EXPECT_THAT(LivingObject::getSoulStarSkillTargets(SkillTargetType::enemy_pet_owner, foe, pet),
              ElementsAre(pet, player()));
  EXPECT_THAT(LivingObject::getSoulStarSkillTargets(SkillTargetType::enemy_pet_owner, pet, foe), ElementsAre());
}

}  // namespace
