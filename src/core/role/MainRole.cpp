/*
 * Sets up the player's own character and keeps what the rest of the client shows of it in step:
 * clothes, level effects, maximum energy and the lines that tell of risen properties. Creation
 * builds the containers and feature managers first, then takes identity and skills from the
 * template. Changes go out as events, published after the new values are in place, so listeners
 * can read them from the role. The energy methods build on one shared maximum and depend on their
 * order: level and guild set it, the title adds to it.
 */
#include "core/role/MainRole.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "hooks/RiseTipEvents.h"
#include "hooks/RoleEvents.h"

#include <limits>

#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "common/Utils.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/role/HonorCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/GameCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/object/ObjMgr.h"
#include "core/object/PropertyNames.h"
#include "core/object/SceneManager.h"
#include "graph/MapLayer.h"
#include "hooks/Feature.h"
#include "hooks/GuildEvents.h"
#include "protocol/messages/Session.h"
#include "tcp/Tcp.h"

namespace {

constexpr int kMaterialBoxGrids = 200;
constexpr engine::Point kFirstPosition{400, 300};
constexpr int kOfflineHp = 1000;

/// Rates are shown in tenths.
constexpr float kShownPerRate = 10;
constexpr float kRiseTipSeconds = 1;

}  // namespace

// The constructor readies containers and managers; identity and the template's skill list follow
// here, so a role built by the constructor alone has neither.
MainRole* MainRole::create(int serverInstID, const RoleTpltCfg* tplt, int bodyItemID, int awakeLightResID) {
  if (!tplt) return nullptr;
  auto* role = engine::make<MainRole>(ObjType::MainRole, bodyResID(*tplt, bodyItemID), awakeLightResID);
  const ItemCfgDef* body = ItemCfg::getCfg(bodyItemID);
  // An item without a row, such as when no body item is worn, counts as not being city fashion.
  role->setCityFashion(body && body->ReadStr("body_part") == "city_body");
  role->takeIdentity(serverInstID, *tplt);
  role->mSkillList = tplt->skill_list;
  return role;
}

MainRole::MainRole(ObjType type, int resID, int awakeLightResID)
    : Role(type, resID, awakeLightResID),
      mBackBag(std::make_unique<BackBag>()),
      mMaterialBox(MaterialBoxForFashion::Create(kMaterialBoxGrids)),
      mPlayerEquip(PlayerEquip::Create(PlayerEquip::kSlotCount)) {
  // Runs after the initialiser list, so the features receive a role whose bag, material box and
  // equipment already exist.
  createManagers();
  setPosition(kFirstPosition);
  // Offline there is no server to send a record, so a fixed health is set, the maximum before the
  // current value. Online, a newbie sends no request either.
  if (GameCfg::isOffline()) {
    setMaxHp(kOfflineHp);
    setHp(kOfflineHp);
  } else if (!coreSide().isNewbie()) {
    Tcp::send(req_getrolesave());
  }
}

// The destructor's body runs before the members are destroyed, so the features still find the bag,
// box and equipment when they take their managers down.
MainRole::~MainRole() { Feature::deleteRoleManagers(*this); }

void MainRole::createManagers() {
  // The quest book and the others, declared with feature.roleManager by their features; those of the team copy and
  // the dungeons (TeamCopyMgr, TeamDungeonMgr, PetDungeonMgr, DungeonMgr) are to come the same way.
  Feature::makeRoleManagers(*this);
}

void MainRole::update(float seconds) {
  Role::update(seconds);
  // The hero walks on by itself only between areas, and only from Idle, so a state such as walking
  // or fighting is left to finish.
  if (World::getState() != GameState::MovingOn || getState() != ObjState::Idle) return;
  // The goal is the left edge of the current area at half its height.
  const engine::Rect& area = World::mMapLayer->getCurArea();
  walkTo({area.origin.x, area.center().y}, 0, animateNames[kAnimRun]);
}

void MainRole::changeCloth(BodyPart part, int id) {
  changeCloth(part, id, getJob());
  // The stuff above the head depends on the body worn, so its height is refreshed before it is set
  // again. Weapons and other parts skip this.
  if (part == BodyPart::WholeBody || part == BodyPart::TownBody) {
    refreshHeadStuffNodeHeigh(kHeadStuffOffset);
    reSetHeadStuff();
  }
  events::publish(RoleDressed{static_cast<int>(part), id});
}

// The awards form a bit mask with one bit for each level. With a mask of 5, binary 101, levels 0
// and 2 give true and level 1 gives false.
bool MainRole::checkVipLvlAward(int level) const {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such levels are
  // refused first.
  if (level < 0 || level >= std::numeric_limits<uint32_t>::digits) return false;
  return (static_cast<uint32_t>(getVipLvlAward()) >> level & 1) != 0;
}

// Properties

void MainRole::showPropertyChange(const BaseProp& oldBase, const BattleProp& oldBattle, int oldBattleForce,
                                  bool raisedByALevel) const {
  // Compares the present properties with copies taken before the change, so the caller must copy
  // them before the new values are set. Falls and unchanged values give no line.
  std::vector<std::string> lines;
  const auto add = [&lines](PropertyName name, int rise) {
    if (rise > 0) lines.push_back(Utils::makeStr("%s+%d", localText(name), rise));
  };
  // The difference is taken in double and then clamped to int, so a very large health cannot
  // overflow on the way.
  const auto rise = [](double now, double before) { return saturatedInt(now - before); };
  // Both rates are scaled before subtracting: a rise from 12.5 to 13 is 130 - 125 and shows as +5.
  const auto rateRise = [](float now, float before) {
    return saturatedInt(static_cast<double>(now * kShownPerRate - before * kShownPerRate));
  };
  const BaseProp& base = *this;
  const BattleProp& battle = *this;

  add(kTextStrength, rise(base.getStre(), oldBase.getStre()));
  add(kTextIntelligence, rise(base.getInte(), oldBase.getInte()));
  add(kTextPhysique, rise(base.getPhys(), oldBase.getPhys()));
  add(kTextCapacity, rise(base.getCapa(), oldBase.getCapa()));
  add(kTextAttack, rise(battle.getAtk(), oldBattle.getAtk()));
  add(kTextDefence, rise(battle.getDef(), oldBattle.getDef()));
  add(kTextHit, rateRise(battle.getHit(), oldBattle.getHit()));
  add(kTextDodge, rateRise(battle.getDodge(), oldBattle.getDodge()));
  add(kTextCritical, rateRise(battle.getCri(), oldBattle.getCri()));
  add(kTextCriticalResistance, rise(battle.getBeatCri(), oldBattle.getBeatCri()));
  add(kTextCriticalDamage, rise(battle.getCriHurt(), oldBattle.getCriHurt()));
  add(kTextTenacity, rise(battle.getTenacity(), oldBattle.getTenacity()));
  add(kTextHolyDamage, rise(battle.getHolyHurt(), oldBattle.getHolyHurt()));
  add(kTextHolyDefence, rise(battle.getHolyDef(), oldBattle.getHolyDef()));
  add(kTextMaxHp, rise(static_cast<double>(battle.getMaxHp()), static_cast<double>(oldBattle.getMaxHp())));
  add(kTextBattleForce, rise(getBattleForce(), oldBattleForce));
  if (lines.empty()) return;
  // A listener can silence the tips by setting the flag through the pointer. It is read right
  // after publishing, so a listener has to answer during the call.
  bool quiet = false;
  events::publish(RiseTipAsked{&quiet});
  if (quiet) return;
  if (raisedByALevel) {
    coreSide().showTownLines(lines, kRiseTipSeconds);
  } else {
    coreSide().showPromptTips(lines, kRiseTipSeconds);
  }
}

// Levels

void MainRole::onLevelUp() {
  calcPlayerProp(SceneType::Town);
  // The row is looked up by the current level, so the new level must be set before this is called.
  setMaxExp(RoleCfg::getCfg(getJob(), getLvl())->getExp());
  playLevelUpEffect();
}

void MainRole::playLevelUpEffect() {
  constexpr int kEffectDepth = 0;
  GameObject* effect = ObjMgr::create(ObjType::HitEffect, SeparateResIDs::sRoleLevelUp);
  SceneManager::objJoinScene(effect, this, kVisibleChildTag, kEffectDepth);
  effect->runAnimation(effect->getResCfg()->getAnimationName());
}

// Energy

void MainRole::calcPlayerFat() {
  // The order matters: the guild step sets the maximum afresh and would wipe out a title's share
  // added earlier. With 100 for the level, 20 from the guild and 10 from the title, the maximum
  // goes 100, 120, 130.
  calcGuildMaxFat();
  calFatAddFromTitle(1);
}

void MainRole::calcGuildMaxFat() {
  // Starting from the level's own figure keeps repeated calls from piling up the guild's share. It
  // also drops the title's share, which has to be added again afterwards.
  setMaxFat(RoleCfg::getCfg(getJob(), getLvl())->getEnerge());
  if (mGuildID != 0) {
    if (const GuildGadDef* god = GuildCfgMgr::getGadDef(guildLevelNow(), getGuildMemberRank()))
      setMaxFat(getMaxFat() + god->getAddMaxFat());
  }
  events::publish(RoleRefreshed{});
}

// Adds the title's energy `factor` times to the present maximum: 1 grants it and -1 takes the same
// amount back. Each call counts again, so it must be paired with a fresh start or a matching
// removal.
void MainRole::calFatAddFromTitle(int factor) {
  if (getUseTitle() != 0)
    setMaxFat(getMaxFat() + factor * HonorCfgMgr::sTitleCfg.getCfg(getUseTitle())->getAddMaxFat());
  events::publish(RoleRefreshed{});
}
