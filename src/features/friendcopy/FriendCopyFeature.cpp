// The one place that joins the copies fought beside a partner, and the states of the dungeons, to the game.

#include <string>

#include "config/role/RoleTpltCfg.h"
#include "core/World.h"
#include "core/role/Characters.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleData.h"
#include "features/activity/Activity.h"
#include "features/copy/Copy.h"
#include "features/friendcopy/FriendCopyMgrs.h"
#include "graph/MapObject.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/DayEvents.h"
#include "hooks/DungeonEvents.h"
#include "hooks/Events.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Property.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"

namespace {

DungeonMgr* dungeons() { return World::mMainRole ? World::mMainRole->mDungeonMgr : nullptr; }

/// The partner of the run in this scene: none without one, or once it fell.
const FriendPartner* partnerOf(const MapCharacterPlaced& placed) {
  MainRole& role = *World::mMainRole;
  const auto alive = [](const FriendPartner& partner, bool dead) {
    return partner.roleId != 0 && !dead ? &partner : nullptr;
  };
  if (placed.kind == MapCharacterPlaced::kPartner && placed.type == SceneType::HireCopy) {
    return alive(role.mTeamCopyMgr->mPartner, role.mTeamCopyMgr->mPartnerDead);
  }
  if (placed.kind != MapCharacterPlaced::kDungeonPartner) return nullptr;
  if (placed.type == SceneType::FriendDungeon) {
    return alive(role.mTeamDungeonMgr->mPartner, role.mTeamDungeonMgr->mPartnerDead);
  }
  if (placed.type == SceneType::PetDungeon)
    return alive(role.mPetDungeonMgr->mPartner, role.mPetDungeonMgr->mPartnerDead);
  return nullptr;
}

/// The partner chosen for a copy of `type`, whether or not it still stands; null for another kind of scene.
const FriendPartner* chosenPartner(SceneType type) {
  MainRole& role = *World::mMainRole;
  if (type == SceneType::HireCopy) return &role.mTeamCopyMgr->mPartner;
  if (type == SceneType::FriendDungeon) return &role.mTeamDungeonMgr->mPartner;
  if (type == SceneType::PetDungeon) return &role.mPetDungeonMgr->mPartner;
  return nullptr;
}

/// The battle HUD's partner panel shows whom the hero took along: the portrait of its hero's kind, its level and
/// name. A friend dungeon gone on with alone shows no partner's panel at all.
void showPartnerOnHud(const BattleHudBuilt& built) {
  using namespace fighting_ui;
  const FriendPartner* partner = chosenPartner(built.type);
  if (!partner || !built.hud) return;
  FightingUI& hud = *built.hud;
  if (partner->roleId == 0) {
    if (built.type == SceneType::FriendDungeon) hud.hidePartnerPanel();
    return;
  }
  if (const RoleTpltCfg* kind = RoleTpltCfg::getCfg(partner->templateId); kind && !kind->headimage.empty()) {
    hud.sprite(kPartner, kPartnerPortrait).setImage(kind->headimage);
  }
  hud.label(kPartner, kPartnerLevel).setString(std::to_string(partner->level));
  hud.label(kPartner, kPartnerName).setString(partner->name);
}

/// The partner dresses in its fashion, else in its cloth, and takes its body from its appearance item.
OtherRoleData dataOf(const FriendPartner& partner) {
  OtherRoleData data;
  data.roleId = partner.roleId;
  data.name = partner.name;
  data.level = partner.level;
  data.templateId = partner.templateId;
  data.hp = partner.maxHp;
  data.originMaxHp = partner.maxHp;
  data.atk = partner.attack;
  data.def = partner.defence;
  data.hit = partner.hit;
  data.dodge = partner.dodge;
  data.cri = partner.crit;
  data.beatCri = partner.beatCrit;
  data.criHurt = partner.critDamage;
  data.tenacity = partner.tenacity;
  data.holyDef = partner.holyDefence;
  data.holyHurt = partner.holyDamage;
  data.weaponId = partner.clothId;
  data.weaponFashionId = partner.fashionId;
  data.bodyItemId = partner.lookItemId;
  data.enchantId = partner.enchantId;
  data.enchantLvl = partner.enchantLvl;
  data.awakeLvl = partner.awakeLvl;
  data.wingsId = partner.wingsId;
  data.wingsDyeId = partner.wingsDyeId;
  data.wingsRefineLvl = partner.wingsRefineLvl;
  data.skillIds = partner.skillIds;
  return data;
}

}  // namespace

// The hub's answers open the dungeons of their kind.
ZORQ_FEATURE(FriendCopy) {
  addActivityHubEntry(1, [](int) { World::mMainRole->mPetDungeonMgr->reqFightedFrineds(); });
  addActivityHubEntry(6, [](int) { World::mMainRole->mTeamDungeonMgr->reqFightedFrineds(); });
  feature.roleManager(&MainRole::mTeamCopyMgr);
  feature.roleManager(&MainRole::mTeamDungeonMgr);
  feature.roleManager(&MainRole::mPetDungeonMgr);
  feature.on<ChooserCopyCleared>([](const ChooserCopyCleared& asked) {
    if (asked.kind == SceneType::HireCopy && World::mMainRole && World::mMainRole->mTeamCopyMgr)
      *asked.cleared = World::mMainRole->mTeamCopyMgr->isCopyFinished(asked.copyId);
  });
  feature.on<ChooserCopyResetWanted>([](const ChooserCopyResetWanted& wanted) {
    if (wanted.kind == SceneType::HireCopy) friendcopy::offerTeamCopyReset();
  });
  feature.roleManager(&MainRole::mDungeonMgr);
  feature.on<DungeonStatesArrived>([](const DungeonStatesArrived& arrived) {
    DungeonMgr* states = dungeons();
    if (!states) return;
    if (arrived.all) {
      states->initDungeonStates(arrived.all->states);
      for (const obj_dungeonstate& state : arrived.all->states) events::publish(DungeonStateChanged{state.dungeonId});
    }
    if (arrived.some) {
      for (const obj_dungeonstate& state : arrived.some->states) {
        states->setDungeonStateByIndex(state, state.dungeonId);
        events::publish(DungeonStateChanged{state.dungeonId});
      }
    }
  });
  feature.on<DayRefreshed>([](const DayRefreshed& refreshed) {
    if (DungeonMgr* states = dungeons(); states && refreshed.day)
      states->initDungeonStates(refreshed.day->dungeonStates);
  });
  // The partner of the run stands where the map places it.
  feature.on<MapCharacterPlaced>([](const MapCharacterPlaced& placed) {
    if (!World::mMainRole || !placed.object) return;
    const FriendPartner* partner = partnerOf(placed);
    if (!partner) return;
    if (Role* role = createCharacter(dataOf(*partner), eGroupType::Player, mapPosition(*placed.object))) {
      World::mFriendRole = role;
    }
  });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (World::mMainRole) showPartnerOnHud(built);
  });
  feature.on<PartnerFell>([](const PartnerFell& fell) {
    if (!World::mMainRole) return;
    MainRole& role = *World::mMainRole;
    if (fell.type == SceneType::FriendDungeon) role.mTeamDungeonMgr->mPartnerDead = true;
    if (fell.type == SceneType::HireCopy) role.mTeamCopyMgr->mPartnerDead = true;
    if (fell.type == SceneType::PetDungeon) role.mPetDungeonMgr->mPartnerDead = true;
  });
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    if (World::getMainRoleSceneType() == SceneType::HireCopy) holdAwardMailedForThePass(mailed);
  });
}
