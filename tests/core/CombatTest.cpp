#include <fmt/core.h>

#include <algorithm>

#include "app/game/Game.h"
#include "common/Random.h"
#include "config/IniFile.h"
#include "config/pet/PetCfg.h"
#include "config/role/SoulStarSkillDataMgr.h"
#include "config/world/SceneCfg.h"
#include "config/world/SkillCfg.h"
#include "core/combat/SkillAction.h"
#include "core/combat/SkillEffects.h"
#include "core/combat/SoulStarSkillMod.h"
#include "core/object/PetMonster.h"
#include "core/object/SceneManager.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "protocol/records/Pet.h"
#include "protocol/records/Role.h"
#include "support/Finders.h"
#include "support/Folders.h"
#include "support/game/Battlefield.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/HitsShow.h"
#include "uilogic/hud/battle/PetEliteSkillMgr.h"

namespace {

constexpr int kCleave = 101001;

class Combat : public test::Battlefield {
 protected:
  Combat() { SkillEffectMgr::InitEffectTable(); }
  ~Combat() override { SkillAction::clearAllSkillAction(); }

  /// Lasts a second.
  SkillEffectVal& effect(SkillAffect kind, float factor = 0, int value = 0) {
    SkillEffectVal& made = mEffects.emplace_back();
    made.Affect = kind;
    made.setAffectFloat(factor);
    made.setAffectValue(value);
    made.setLastTime(1);
    return made;
  }

  static void apply(const SkillEffectVal& effect, LivingObject* caster, LivingObject* target) {
    SkillEffectMgr::GetEffectFunc(effect.Affect)(caster, target, kCleave, &effect);
  }

  /// A pet of the pet elite copy with the bite and the spit, and its panel on the battle HUD.
  void fieldElitePet(PetMonster*& pet, PetEliteSkillMgr*& panel) {
    IniFile::setEnciphered(false);  // for this one table, written here in the clear
    SceneCfg::load(mFiles.write("scene.ini", "[519001]\nsceneId=519001\nsceneType=19\n"));
    IniFile::setEnciphered(true);
    moveTo(519001);
    ASSERT_EQ(scene().getSceneType(), SceneType::PetEliteCopy);
    UIMgr::loadUIini();  // the bars
    FightingUI* hud = uiMgr().show<FightingUI>();
    ASSERT_NE(hud, nullptr);

    obj_petBattleProp props;
    props.petId = 77;
    props.templateId = 1;
    props.skillIds = {601001, 602001};
    pet = PetMonster::create(props);
    player()->addPet(pet);
    place(pet, {}, eGroupType::Player);
    pet->mCastSkillRol = 100;
    panel = PetEliteSkillMgr::create();
    panel->setPetID(pet->getServerInstID());
    panel->addListener(pet);
    panel->setPosition(Game::getWidth() / 2 - 300, 55);  // the first of a line-up
    hud->addChild(panel);
    stage().step();
  }

  /// The hero's battle pet, placed on its side; owned by `owner` when one is given.
  PetMonster* addBattlePet(LivingObject* owner = nullptr) {
    obj_petBattleProp props;
    props.petId = 77;
    props.templateId = 1;
    PetMonster* pet = PetMonster::create(props);
    if (!pet) return nullptr;
    pet->setIsBattlePet(true);
    player()->addPet(pet);
    if (owner) pet->setOwner(owner);
    place(pet, {}, eGroupType::Player);
    return pet;
  }

  std::deque<SkillEffectVal> mEffects;
  test::TempDir mFiles;
};

TEST_F(Combat, DamageFollowsDefenceAndTheCriticalFactorStaysInBounds) {
  Monster* slime = addMonster({600, 200});
  player()->setLvl(10);
  player()->setAtk(1);  // every spread leaves 0 or 1 of it, and the factor of -1 nothing
  slime->setLvl(10);
  slime->setDef(900);  // half of 900 + 10 * 40 + 500
  const SkillEffectVal& blow = effect(SkillAffect::HurtHitted, -1, 1000);
  int damage = 0;
  EXPECT_EQ(GetSkillDamageValue(player(), slime, &blow, damage), HitType::Normal);
  EXPECT_EQ(damage, 500);

  player()->setCri(500);  // certain at level 10
  struct Case {
    int criHurt, tenacity, damage;
  };
  for (const Case c : {Case{0, 0, 750}, {500, 250, 875}, {9000, 0, 1500}, {0, 9000, 500}}) {
    player()->setCriHurt(c.criHurt);
    slime->setTenacity(c.tenacity);
    EXPECT_EQ(GetSkillDamageValue(player(), slime, &blow, damage), HitType::Critical);
    EXPECT_EQ(damage, c.damage);
  }

  slime->setLvl(100000);  // beyond the table
  slime->setDef(0);
  player()->setCri(0);
  GetSkillDamageValue(player(), slime, &blow, damage);
  EXPECT_EQ(damage, 1000);
}

TEST_F(Combat, HealingStopsAtTheMaximumAndAPercentageLossKills) {
  Monster* slime = addMonster({600, 200});
  slime->setHp(5000);
  const SkillEffectVal& heal = effect(SkillAffect::BuffIncrHp, 0.25f, 100);
  apply(heal, slime, slime);
  EXPECT_EQ(slime->getHp(), 7600);
  apply(heal, slime, slime);
  EXPECT_EQ(slime->getHp(), kHp);

  addMonster({900, 200});
  const SkillEffectVal& drain = effect(SkillAffect::BuffReduceHpByPer, 0.75f);
  apply(drain, player(), slime);
  EXPECT_EQ(slime->getHp(), 2500);
  apply(drain, player(), slime);
  EXPECT_TRUE(slime->isDead());
}

TEST_F(Combat, ABuffIsUndoneExactlyOnceAndOnlyIfItBegan) {
  effect(SkillAffect::BuffChangeAttack, 0, 7).setLastTime(100);
  apply(mEffects.back(), player(), player());
  SkillEffectVal& buff = effect(SkillAffect::BuffChangeAttack, 0.5f, 10);
  buff.setCastTime(2);
  apply(buff, player(), player());
  EXPECT_EQ(player()->getAtk(), 167);
  stage().run(1.2f);
  EXPECT_EQ(player()->getAtk(), 107);

  buff.setDelayTime(1);
  apply(buff, player(), player());
  SkillAction::clearAllSkillAction();
  EXPECT_EQ(player()->getAtk(), kAtk);
}

TEST_F(Combat, PoisonTicksUntilItsCasterOrTargetGoes) {
  SkillEffectVal& poison = effect(SkillAffect::HurtPoisoned, 1, 20);
  poison.setLastTime(10);
  poison.setAttackCount(10);
  poison.setAttackIntervalTime(1);
  Monster* caster = addMonster({600, 200});
  Monster* victim = addMonster({700, 200});
  player()->setLvl(5);
  player()->setDef(800);  // half of 800 + 5 * 60 + 500
  apply(poison, caster, player());
  apply(poison, player(), victim);
  stage().run(2.2f);
  EXPECT_EQ(player()->getHp(), kHp - 2 * 110);

  SceneManager::objLeaveScene(caster);
  SceneManager::objLeaveScene(victim);
  stage().run(3);
  EXPECT_EQ(player()->getHp(), kHp - 2 * 110);
  EXPECT_THAT(player()->getObjCurrentSkillEffectList(), testing::IsEmpty());
}

TEST_F(Combat, AControlStateIsRetimedAndNotExtended) {
  SkillEffectVal& silence = effect(SkillAffect::Silence);
  silence.setLastTime(5);
  apply(silence, player(), player());
  apply(effect(SkillAffect::Silence), player(), player());
  stage().run(0.8f);
  EXPECT_TRUE(player()->noOverlapActionIsExist(SkillAffect::Silence));
  stage().run(0.5f);
  EXPECT_FALSE(player()->noOverlapActionIsExist(SkillAffect::Silence));
}

TEST_F(Combat, ARushWithoutSpeedEnds) {
  SkillEffectVal& rush = effect(SkillAffect::Rush);
  rush.CharacterAnimation = "skill_2";
  rush.setMoveLength(300);
  apply(rush, player(), player());
  stage().run(0.2f);
  EXPECT_EQ(player()->getState(), ObjState::Idle);
}

// The player's dash goes its whole length, past whoever stands in its way, and he stays where it ends.
TEST_F(Combat, ThePlayersDashGoesItsWholeLengthPastAFoe) {
  SkillEffectVal& rush = effect(SkillAffect::Rush);
  rush.CharacterAnimation = "skill_2";
  rush.setSpeed(800);
  rush.setMoveLength(320);
  rush.setAttackCount(0);

  // A goblin on his way, and another where it ends.
  player()->setOrient(ObjOrientation::Right);
  addMonster(kPlayerPosition + engine::Point(100, 0), kGoblin);
  addMonster(kPlayerPosition + engine::Point(320, 0), kGoblin);
  apply(rush, player(), player());
  stage().run(1);
  EXPECT_EQ(player()->getPosition(), kPlayerPosition + engine::Point(320, 0)) << "past the goblin, onto the other";
  EXPECT_EQ(player()->getState(), ObjState::Idle);
  stage().run(1);
  EXPECT_EQ(player()->getPosition(), kPlayerPosition + engine::Point(320, 0)) << "no step off the goblin";
}

// The dash of each class's skill stops before an armoured foe as a blow's lunge does, the push's distance short of
// him, however near he stands and whichever way it goes, and strikes him; without a foe in the way it goes its whole
// length.
TEST_F(Combat, EveryClassDashStopsBeforeAFoeWhoGivesNoGround) {
  struct Case {
    int skill;
    float from;  ///< where the ogre stands ahead of the hero; none beyond the dash
    float end;   ///< where the dash leaves the hero, ahead of where he stood
    ObjOrientation facing = ObjOrientation::Right;
  };
  constexpr float kNone = 2000;
  Monster* ogre = addMonster({}, kOgre);
  ASSERT_TRUE(ogre->getIsUnhurtState()) << "the ogre chief's armour";
  for (const auto [skill, from, end, facing] :
       {Case{102, 150, 50}, Case{202, 250, 150}, Case{302, 400, 300}, Case{402, 60, 0}, Case{102, kNone, 320},
        Case{302, kNone, 320}, Case{102, 150, 50, ObjOrientation::Left}, Case{302, 400, 300, ObjOrientation::Left},
        Case{302, kNone, 320, ObjOrientation::Left}}) {
    const float ahead = facing == ObjOrientation::Left ? -1 : 1;
    SCOPED_TRACE(fmt::format("skill {}, the ogre {} px ahead, facing {}", skill, from, ahead < 0 ? "left" : "right"));
    player()->setPosition(kPlayerPosition);
    player()->setOrient(facing);
    ogre->setPosition(kPlayerPosition + engine::Point(ahead * from, 0));
    ogre->setHp(kHp);
    ASSERT_TRUE(player()->skill(skill * SKILLID_MOD_FACTOR + 1));
    stage().run(2);
    EXPECT_EQ(player()->getPositionX() - kPlayerPosition.x, ahead * end);
    EXPECT_EQ(player()->getState(), ObjState::Idle);
    EXPECT_EQ(player()->getOrient(), facing);
    if (from != kNone) {
      EXPECT_LT(ogre->getHp(), kHp) << "struck";
    }
    player()->cancelSkillCooling(skill * SKILLID_MOD_FACTOR + 1);
  }
}

// A foe who gives no ground and walks up to the hero while he dashes comes nearer than he stood when the dash set
// out: the dash still stops before him, and leaves him ahead of the hero, not on him or at his back.
TEST_F(Combat, TheDashStopsBeforeAFoeWhoGivesNoGroundAndWalksUp) {
  constexpr int kCharge = 102 * SKILLID_MOD_FACTOR + 1;
  constexpr float kFrom = 265;
  constexpr float kWalksTo = 200;
  constexpr float kOgreSpeed = 400;
  Monster* ogre = addMonster({}, kOgre);
  for (const ObjOrientation facing : {ObjOrientation::Right, ObjOrientation::Left}) {
    const float ahead = facing == ObjOrientation::Left ? -1 : 1;
    SCOPED_TRACE(ahead < 0 ? "facing left" : "facing right");
    player()->setPosition(kPlayerPosition);
    player()->setOrient(facing);
    ogre->setPosition(kPlayerPosition + engine::Point(ahead * kFrom, 0));
    ogre->setHp(kHp);
    ASSERT_TRUE(ogre->walkTo(kPlayerPosition + engine::Point(ahead * kWalksTo, 0), kOgreSpeed, "run"));
    ASSERT_TRUE(player()->skill(kCharge));
    stage().run(2);
    const float gap = (ogre->getPositionX() - player()->getPositionX()) * ahead;
    EXPECT_GE(gap, 80) << "the ogre at " << ogre->getPositionX() << ", the hero at " << player()->getPositionX();
    EXPECT_EQ(player()->getOrient(), facing);
    EXPECT_LT(ogre->getHp(), kHp) << "struck";
    player()->cancelSkillCooling(kCharge);
  }
}

// In a synchronised scene the server moves the foes and places them where its notices say, so a blow of the player's
// pushes none of them: his dash stops before the first as before one who gives no ground, and he still faces him.
TEST_F(Combat, InASynchronisedSceneTheDashStopsBeforeTheFoesTheServerMoves) {
  constexpr int kCharge = 102 * SKILLID_MOD_FACTOR + 1;
  constexpr int kOurSide = 1;
  constexpr int kTheirSide = 2;
  player()->setCtrlMode(ObjCtrlMode::Own);
  player()->setGroupID(kOurSide);
  player()->setOrient(ObjOrientation::Right);
  Monster* nearest = addMonster(kPlayerPosition + engine::Point(150, 0), kGoblin);
  Monster* next = addMonster(kPlayerPosition + engine::Point(220, 0), kGoblin);
  for (Monster* goblin : {nearest, next}) {
    goblin->setCtrlMode(ObjCtrlMode::Remote);
    goblin->setGroupInfor({});  // as the scene's notices make them: their side is their group id alone
    goblin->setGroupID(kTheirSide);
  }
  ASSERT_TRUE(player()->skill(kCharge));
  stage().run(2);
  EXPECT_EQ(player()->getPosition(), kPlayerPosition + engine::Point(50, 0));
  EXPECT_FALSE(player()->isFaceLeft());
  EXPECT_EQ(nearest->getPosition(), kPlayerPosition + engine::Point(150, 0)) << "not pushed by this client";
}

// The dash is ended by the scene's end after its dasher has gone, and asks nothing of him.
TEST_F(Combat, ADashWhoseDasherIsGoneEndsQuietly) {
  SkillEffectVal& rush = effect(SkillAffect::Rush);
  rush.CharacterAnimation = "skill_2";
  rush.setSpeed(800);
  rush.setMoveLength(320);
  engine::Weak<Monster> goblin = addMonster({900, 200}, kGoblin);
  apply(rush, goblin, goblin);
  ASSERT_EQ(goblin->getState(), ObjState::Skill);
  goblin->removeFromParent();
  stage().step();
  ASSERT_EQ(goblin.get(), nullptr) << "the dasher is destroyed";
  SkillAction::clearAllSkillAction();
  stage().run(1);
  EXPECT_EQ(player()->getState(), ObjState::Idle);
}

// A blow that throws the hero back breaks his dash off. What he does next, within the time the dash would have
// lasted, is his own: the dash no longer watches for the foes ahead of him, so a Cleave at an armoured foe who has
// walked up keeps its own pose instead of standing in the dash's.
TEST_F(Combat, ADashBrokenOffByABlowLeavesTheNextSkillAlone) {
  SkillEffectVal& rush = effect(SkillAffect::Rush);
  rush.CharacterAnimation = "skill_2";
  rush.setSpeed(200);
  rush.setMoveLength(320);  // 1.6 s under way
  rush.setAttackCount(0);
  SkillEffectVal& throwBack = effect(SkillAffect::HurtKnockBack);
  throwBack.setHitBackDistance(30);
  throwBack.setHitBackTime(0.1f);

  player()->setOrient(ObjOrientation::Right);
  Monster* ogre = addMonster(kPlayerPosition + engine::Point(700, 0), kOgre);  // beyond the dash's way
  apply(rush, player(), player());
  stage().run(0.2f);
  ASSERT_EQ(player()->getState(), ObjState::Skill);
  apply(throwBack, ogre, player());
  stage().run(0.3f);
  ASSERT_NE(player()->getState(), ObjState::Skill) << "the blow has broken the dash off";

  ogre->setPosition(player()->getPosition() + engine::Point(80, 0));
  ASSERT_TRUE(player()->skill(kCleave));
  for (int frame = 0; frame < 12; ++frame) {
    stage().step();
    ASSERT_EQ(player()->getAnimationName(), "skill_1") << "frame " << frame << " of the Cleave";
  }
}

// A step back keeps the facing for its own walk alone: when a blow takes its place before it starts, the next walk
// turns the way it goes again.
TEST_F(Combat, AStepBackThatABlowReplacesLeavesTheNextWalkTurning) {
  player()->setOrient(ObjOrientation::Right);
  ASSERT_TRUE(player()->stepBackTo(kPlayerPosition - engine::Point(60, 0), "run"));
  stage().step();
  EXPECT_FALSE(player()->isFaceLeft()) << "the step back itself keeps the facing";
  stage().run(1);

  ASSERT_TRUE(player()->stepBackTo(kPlayerPosition - engine::Point(120, 0), "run"));
  ASSERT_TRUE(player()->atkInput());
  stage().run(2);
  ASSERT_FALSE(player()->isFaceLeft());
  ASSERT_TRUE(player()->walkTo(player()->getPosition() - engine::Point(300, 0), 0, "run"));
  stage().step();
  EXPECT_TRUE(player()->isFaceLeft());
}

TEST_F(Combat, EverySampleAttackHurtsAndReleasesItsCaster) {
  const auto expectHit = [&](LivingObject* caster, int skill, LivingObject* victim) {
    SCOPED_TRACE(skill);
    caster->setPosition(kPlayerPosition);
    caster->setOrient(ObjOrientation::Right);
    victim->setPosition(kPlayerPosition + engine::Point(150, 0));
    victim->setHp(kHp);
    ASSERT_TRUE(caster->skill(skill * SKILLID_MOD_FACTOR + 1));
    stage().run(4);
    EXPECT_LT(victim->getHp(), kHp);
    EXPECT_EQ(caster->getState(), ObjState::Idle);
  };
  Monster* goblin = addMonster({}, kGoblin);
  for (const int skill : {101, 102, 104, 201, 202, 204, 301, 302, 304, 401, 402, 404})
    expectHit(player(), skill, goblin);
  for (const int skill : {501, 502}) expectHit(goblin, skill, player());
  for (const int tpltId : {1, 2, 3}) {
    obj_petBattleProp props;
    props.templateId = tpltId;
    PetMonster* pet = PetMonster::create(props);
    place(pet, {}, eGroupType::Player);
    expectHit(pet, 600 + tpltId, goblin);
  }
}

TEST_F(Combat, TheSameSeedAndInputGiveTheSameFight) {
  struct Moment {
    std::vector<engine::Point> places;
    std::vector<std::int64_t> hitPoints;
    bool operator==(const Moment&) const = default;
  };
  const auto fight = [this] {
    Random::pin(7);
    player()->setPosition(kPlayerPosition);
    player()->setHp(kHp);
    player()->setCri(300);  // so that chance decides more than the spread
    player()->stand("stand");
    const std::vector<Monster*> enemies{addMonster({650, 200}), addMonster({760, 150}, kGoblin),
                                        addMonster({820, 240}, kSlime)};
    for (Monster* enemy : enemies) enemy->MonsterAIStart();
    std::vector<Moment> trace;
    for (int frame = 0; frame < 360; ++frame) {
      if (frame % 15 == 0) player()->atkInput();
      if (frame == 90) player()->skill(kCleave);
      stage().step();
      Moment& now = trace.emplace_back();
      for (const LivingObject* creature :
           {static_cast<const LivingObject*>(player()), static_cast<const LivingObject*>(enemies[0]),
            static_cast<const LivingObject*>(enemies[1]), static_cast<const LivingObject*>(enemies[2])}) {
        now.places.push_back(creature->getPosition());
        now.hitPoints.push_back(creature->getHp());
      }
    }
    SkillAction::clearAllSkillAction();
    for (Monster* enemy : enemies) SceneManager::objLeaveScene(enemy);
    return trace;
  };
  const std::vector<Moment> first = fight();
  ASSERT_LT(first.back().hitPoints[1], kHp) << "a fight took place";
  ASSERT_LT(first.back().hitPoints[0], kHp) << "on both sides";
  const std::vector<Moment> second = fight();
  for (std::size_t frame = 0; frame < first.size(); ++frame) {
    ASSERT_TRUE(first[frame] == second[frame]) << "the fights part at frame " << frame;
  }
}

TEST_F(Combat, ASoulStarFiresOnItsEventsAtItsChanceAndThenCools) {
  const test::TempDir files;
  const auto row = [](int id, std::string_view triggers, std::string_view values, int chance, int cooldown) {
    return fmt::format(
        "[{0}]\nskillID={0}\nskillName=Star {0}\nmaxStage=1\nmaxLvl=1\nskillTriggerType={1}\nskillTriggerTypeVal={2}\n"
        "skillTriggerProbabilityType=constant\nskillTriggerProbabilityTypeVal={3}\nskillCDType=constant\n"
        "skillCDTypeVal={4}\nskillTargetType=pet\nskillAffectType=invincible\nskillAffectValType=constant\n"
        "skillAffectValTypeVal=0\nskillAffectDurationType=constant\nskillAffectDurationTypeVal=2\n",
        id, triggers, values, chance, cooldown);
  };
  IniFile::setEnciphered(false);  // for this one table, written here in the clear
  SoulStarSkillDataMgr::load(
      files.write("soulStarSkill.ini", row(901, "beAtk;underHpPercent,constant", "0;30", 100, 5) +
                                           row(902, "aboveHpHurtPercent,constant", "20", 50, 0)));
  IniFile::setEnciphered(true);
  const auto fired = [](SoulStarSkillMod& mod, SkillAtkEventType event, int hp, int hurt) {
    std::vector<int> ids;
    for (const SoulStarSkillObj& skill : mod.onEvent(event, 1000, hp, hurt)) ids.push_back(skill.skillId);
    return ids;
  };

  SoulStarSkillMod lastStand;
  lastStand.init({{901, 1, 1}, {999, 1, 1}});  // the second has no row
  using testing::ElementsAre;
  using enum SkillAtkEventType;
  EXPECT_THAT(fired(lastStand, beMonsterAtk, 300, 0), ElementsAre()) << "not below 30%";
  EXPECT_THAT(fired(lastStand, atkPet, 200, 0), ElementsAre()) << "it is no attack";
  EXPECT_THAT(fired(lastStand, bePetAtk, 299, 0), ElementsAre(901));
  EXPECT_THAT(fired(lastStand, beRoleAtk, 100, 0), ElementsAre()) << "cooling";
  lastStand.update(4.9f);
  EXPECT_THAT(fired(lastStand, beRoleAtk, 100, 0), ElementsAre());
  lastStand.update(0.1f);
  EXPECT_THAT(fired(lastStand, beRoleAtk, 100, 0), ElementsAre(901));

  SoulStarSkillMod rebound;
  rebound.init({{902, 1, 1}});
  EXPECT_THAT(fired(rebound, beMonsterAtk, 900, 200), ElementsAre()) << "a fifth is not above a fifth";
  int fires = 0;
  for (int blow = 0; blow < 400; ++blow) fires += static_cast<int>(fired(rebound, beMonsterAtk, 900, 201).size());
  EXPECT_GT(fires, 150);
  EXPECT_LT(fires, 250);
}

TEST_F(Combat, APetGrowsFromItsRowAndKeepsOneSkillOfAFamily) {
  obj_petinfo info;
  info.templateId = 1;
  info.level = 1;
  info.baseAttack = 100;
  info.strength = 10;
  info.intelligence = 4;
  info.skillIds = {601001};
  info.lockedSkillIds = {602001};
  PetMonster* pet = PetMonster::create(info, false);
  PetCfgDef row;
  row.setStretoatk(2.5f);
  row.setIntetoatk(0.5f);
  pet->calculateBaseAttributes(&row);
  EXPECT_EQ(pet->getAtk(), 127);

  // Hit points are not bounded by 32 bits.
  pet->setPhys(2'000'000'000);
  row.setPhystohp(2);
  pet->calculateBaseAttributes(&row);
  EXPECT_EQ(pet->getMaxHp(), 4'000'000'000);
  EXPECT_EQ(pet->getHp(), 4'000'000'000);
  pet->calculateIncrAttributes(&row);
  EXPECT_EQ(pet->getMaxHp(), 4'000'000'000) << "a ratio of 1 keeps it";

  pet->updatePetSkills(601002);
  pet->updatePetSkills(602001);
  ASSERT_EQ(pet->mSkills.size(), 2u);
  EXPECT_EQ(pet->mSkills[0].getSkillid(), 601002);
  EXPECT_TRUE(pet->mLockedSkills.empty());

  info.templateId = -1;
  EXPECT_EQ(PetMonster::create(info, false), nullptr);
}

TEST_F(Combat, AnElitePetCastsThroughItsPanelAndLeavesItsControlSkillsToThePlayer) {
  PetMonster* pet = nullptr;
  PetEliteSkillMgr* panel = nullptr;
  ASSERT_NO_FATAL_FAILURE(fieldElitePet(pet, panel));
  stage().savePng("copies/pet-elite-panel.png");
  Monster* slime = addMonster(kPlayerPosition + engine::Point(100, 0));

  // The bite is the player's; the spit, which reaches as far, the pet's own.
  const_cast<SkillCfgDef*>(SkillCfg::getCfg(602001))->setIsControl(true);
  const auto castOnce = [&] {
    pet->setPosition(kPlayerPosition);
    pet->stand("stand");
    return pet->MonsterCastSkill(slime);
  };
  int casts = 0;
  for (int roll = 0; roll < 20; ++roll) casts += castOnce() ? 1 : 0;
  EXPECT_EQ(casts, 1) << "then the spit cools, and the bite is left alone";
  EXPECT_TRUE(panel->skillIsCoolding(601001));
  EXPECT_FALSE(panel->skillIsCoolding(602001));
  stage().run(1);
  EXPECT_LT(slime->getHp(), kHp);

  Game::setAutoBatIsOPen(true);
  for (int roll = 0; roll < 20 && !panel->skillIsCoolding(602001); ++roll) castOnce();
  EXPECT_TRUE(panel->skillIsCoolding(602001)) << "in auto battle the pet uses it too";
  Game::setAutoBatIsOPen(false);

  pet->setPosition(kPlayerPosition + engine::Point(-1000, 0));  // nothing reaches
  stage().run(7);
  pet->stand("stand");
  EXPECT_FALSE(pet->MonsterCastSkill(slime));
}

// A finger that slides from one of the panel's skills onto the other casts the one it pressed.
TEST_F(Combat, AnElitePetPanelCastsTheSkillThatWasPressed) {
  for (const int skill : {601001, 602001}) const_cast<SkillCfgDef*>(SkillCfg::getCfg(skill))->setIsControl(true);
  PetMonster* pet = nullptr;
  PetEliteSkillMgr* panel = nullptr;
  ASSERT_NO_FATAL_FAILURE(fieldElitePet(pet, panel));
  Game::setState(GameState::Playing);
  const engine::Point bite = panel->convertToWorld({7, -10});  // the two buttons, in the pet's order
  const engine::Point spit = panel->convertToWorld({90, -10});
  pet->stand("stand");

  stage().touchDown(bite);
  stage().touchMove(spit);
  stage().touchUp(spit);
  EXPECT_TRUE(panel->skillIsCoolding(601001));
  EXPECT_FALSE(panel->skillIsCoolding(602001));

  stage().run(7);  // both cool down
  pet->stand("stand");
  stage().touchDown(spit);
  stage().touchUp(spit);
  EXPECT_TRUE(panel->skillIsCoolding(602001));
}

// A fallen pet's panel keeps its red cross and its dark mask, and its skills cannot be pressed any more.
TEST_F(Combat, AFallenElitePetsPanelStaysMarkedAndRefusesTouches) {
  using testing::Contains;
  using testing::Not;
  const_cast<SkillCfgDef*>(SkillCfg::getCfg(601001))->setIsControl(true);
  PetMonster* pet = nullptr;
  PetEliteSkillMgr* panel = nullptr;
  ASSERT_NO_FATAL_FAILURE(fieldElitePet(pet, panel));
  pet->setOwner(player());  // as the copy's map fields it
  Game::setState(GameState::Playing);
  EXPECT_THAT(test::visibleTexts(*panel), Not(Contains("x")));
  // The mask is the panel's second frame, over the background.
  const auto framesShown = [panel] {
    const std::vector<engine::Node*> nodes = test::allNodes(*panel);
    return std::count_if(nodes.begin(), nodes.end(), [](const engine::Node* node) {
      return dynamic_cast<const engine::NineSlice*>(node) && test::isOnScreen(*node);
    });
  };
  EXPECT_EQ(framesShown(), 1);

  pet->damage(pet->getHp(), nullptr, true);
  ASSERT_TRUE(pet->isDead());
  const engine::Point bite = panel->convertToWorld({7, -10});
  stage().touchDown(bite);
  stage().touchUp(bite);
  EXPECT_FALSE(panel->skillIsCoolding(601001));
  stage().run(1);
  EXPECT_THAT(test::visibleTexts(*panel), Contains("x"));
  EXPECT_EQ(framesShown(), 2);
  stage().savePng("copies/pet-elite-panel-fallen.png");
}

// A creature whose numbers have not come yet has a maximum of 0: its bar and text keep what they showed.
TEST_F(Combat, AnHpBarKeepsItsShareWhileTheMaximumIsZero) {
  PetMonster* pet = addBattlePet();
  ASSERT_NE(pet, nullptr);
  UIMgr::loadUIini();  // the bars
  FightingUI* hud = uiMgr().show<FightingUI>();
  ASSERT_NE(hud, nullptr);
  auto* petBar = test::findByType<engine::ProgressBar>(*test::findByTags(*hud, {1500}));
  auto* targetBar = test::findByType<engine::ProgressBar>(*test::findByTags(*hud, {1200}));
  ASSERT_NE(petBar, nullptr);
  ASSERT_NE(targetBar, nullptr);

  EXPECT_FLOAT_EQ(targetBar->getPercentage(), 30) << "before any target";
  hud->setPetHP(400, 1000);
  hud->setBlameHP(60, 100, true);
  for (const std::int64_t hp : {400, 0}) {
    SCOPED_TRACE(hp);
    hud->setPetHP(hp, 0);
    hud->setBlameHP(hp, 0, true);
    EXPECT_FLOAT_EQ(petBar->getPercentage(), 40);
    EXPECT_EQ(test::textAt(*hud, {1500, 1508}), "400/1000");
    EXPECT_FLOAT_EQ(targetBar->getPercentage(), 60);
  }
  showShare(nullptr, 1, 1);  // a panel without its bar
}

// The battle HUD follows the hero's run of hits and its pet's health while it is open, and hears nothing once closed.
TEST_F(Combat, TheBattleHudFollowsTheHeroAndItsPetUntilItCloses) {
  PetMonster* pet = addBattlePet(player());
  ASSERT_NE(pet, nullptr);
  pet->setMaxHp(1000);
  UIMgr::loadUIini();  // the bars
  FightingUI* hud = uiMgr().show<FightingUI>();
  ASSERT_NE(hud, nullptr);
  auto* petBar = test::findByType<engine::ProgressBar>(*test::findByTags(*hud, {1500}));
  ASSERT_NE(petBar, nullptr);
  ASSERT_NE(hud->getHitsShow(), nullptr);

  pet->rebirth(0.4f, 0);
  EXPECT_FLOAT_EQ(petBar->getPercentage(), 40);
  player()->addHitStat();
  player()->addHitStat();
  EXPECT_TRUE(hud->getHitsShow()->isVisible());
  player()->clearCurHitStat();
  EXPECT_FALSE(hud->getHitsShow()->isVisible());

  uiMgr().closeScreen(hud);
  stage().step(2);
  player()->addHitStat();
  pet->rebirth(1, 0);
}

}  // namespace
