/*
 * Turns the objects of a map, and the records of synchronised scenes and towns, into pictures,
 * monsters, NPCs, portals, opponents and companions. An object's "name" property holds a config
 * row's id, a picture's file name or a place number, depending on the kind. The usual path is to
 * look up the row, create the object, set its attributes and side, place it, and then start its AI
 * or hand it to the manager of its mode. Some kinds are only published as events for a mode to
 * build, and the synchronised and town records go on to their managers.
 */
#include <algorithm>

#include "app/game/Game.h"
#include "app/game/SceneFighters.h"
#include "config/pve/FamousCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/NpcCfg.h"
#include "config/world/PortalCfg.h"
#include "core/object/CutePetObjInScene.h"
#include "core/object/Monster.h"
#include "core/object/NPC.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/object/Portal.h"
#include "core/object/RetinueObjInScene.h"
#include "core/object/SpecialMonsters.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleData.h"
#include "core/role/OtherRoleMgr.h"
#include "core/sync/SyncDescriptions.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/base/Diagnostics.h"
#include "engine/sprites/Sprite.h"
#include "features/arena/Arena.h"
#include "features/autotest/AutoTest.h"
#include "features/crosswar/CrossWar.h"
#include "features/dungeon/Dungeon.h"
#include "features/famoushall/FamousHall.h"
#include "features/petelite/PetElite.h"
#include "features/torturecopy/TortureCopy.h"
#include "features/wakeboss/WakeBoss.h"
#include "features/worldboss/WorldBoss.h"
#include "graph/MapLayer.h"
#include "graph/MapObject.h"
#include "hooks/Events.h"
#include "hooks/KingsWarEvents.h"
#include "hooks/ModeEvents.h"

namespace {

constexpr int kNpcNameOffset = 7;
constexpr engine::Color kNpcNameColor{255, 255, 0};

/// The object's picture, stretched over its rectangle.
engine::Sprite* addBackdrop(const Game::MapObject& object, engine::Node& layer) {
  const engine::Rect place = mapRect(object);
  auto* sprite = engine::make<engine::Sprite>(mapText(object, "name") + ".png");
  const engine::Size image = sprite->getContentSize();
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(place.origin);
  // Each axis is scaled by itself, so the proportions may change: a 512 x 256 picture in a 1024 x
  // 256 rectangle gets the factors 2 and 1.
  sprite->setScale(place.size.width / image.width, place.size.height / image.height);
  layer.addChild(sprite);
  return sprite;
}

/// The monster that the object names, initialised but not yet in the scene; null without a row.
Monster* makeMonster(const Game::MapObject& object) {
  const int monsterId = mapNumber(object, "name");
  const MonsterCfgDef* row = requireMonsterRow(monsterId);
  if (!row) return nullptr;

  auto* monster = ObjMgr::createAs<Monster>(ObjType::Monster, row->resID);
  // The resID chose the model, and this call initialises the monster by its id, so it has to come
  // before any change to the attributes, such as the scaling in createSingleTortureMonster().
  monster->MonsterInit(monsterId);
  return monster;
}

}  // namespace

void Game::createSingleBG(const MapObject& object) { mMapLayer->addBgSprite(addBackdrop(object, *mBackgroundLayer)); }

void Game::createSingleMG(const MapObject& object) { mMapLayer->addMgSprite(addBackdrop(object, *mMiddlegroundLayer)); }

void Game::createSingleMonster(const MapObject& object) {
  const SceneType type = getMainRoleSceneType();
  if (type == SceneType::SyncTeamCopy || type == SceneType::ZodiacCopy) {
    // The server sends these monsters; the map only tells which models will be needed, which are loaded now.
    const MonsterCfgDef* row = requireMonsterRow(mapNumber(object, "name"));
    // One model per resID is enough: of three map objects whose rows share a resID, the first
    // creates the model and the other two return here.
    if (!row || mSyncFightingMgr->hasPreloadedModel(row->resID)) return;
    GameObject* model = ObjMgr::create(ObjType::UIEffect, row->resID);
    // It is there to hold the loaded model, not to be seen, and hangs on the map layer as its
    // child.
    model->setVisible(false);
    mMapLayer->addChild(model);
    mSyncFightingMgr->addPreloadedModel(row->resID, model);
    return;
  }
  if (Monster* monster = makeMonster(object)) releaseMonster(*monster, mapPosition(object));
}

void Game::createSingleNPC(const MapObject& object) {
  const int npcId = mapNumber(object, "name");
  const NpcCfgDef* row = NpcCfg::getCfg(npcId);
  if (!row) return engine::reportFault("npc.ini has no row {}", npcId);
  // Judged once, when the map object is made: with npcShowLvl 20 a hero of level 19 does not get
  // the NPC, and reaching 20 later does not add it from here.
  if (mMainRole->getLvl() < row->npcShowLvl) return;

  auto* npc = ObjMgr::createAs<NPC>(ObjType::Npc, row->resId);
  npc->setTpltID(npcId);
  npc->setName(row->name);
  npc->setConversation(row->conversation);
  placeInScene(*npc, mapPosition(object));
  npc->showObjName(kNpcNameOffset, kNpcNameColor, Role::kNameFontSize);
}

void Game::createSinglePortal(const MapObject& object) {
  const int portalId = mapNumber(object, "name");
  const PortalCfgDef* row = PortalCfg::getCfg(portalId);
  if (!row) return engine::reportFault("portal.ini has no row {}", portalId);

  auto* portal = ObjMgr::createAs<Portal>(ObjType::Portal, row->resID);
  portal->setTpltID(portalId);
  portal->mIsToCopy = row->isToCopy == 1;
  portal->mCitySceneID = row->sceneID;
  portal->mTargetScenes = row->targetIDs;
  portal->mTargetPos = {row->targetX, row->targetY};
  portal->mIsShow = row->isShow;
  // Three cases: isShow 0 starts hidden and waits for checkOpenPortal(); 1 shows at any level; a
  // larger number is the level needed, so 30 keeps the portal hidden at level 29 and shows it at
  // 30.
  portal->setVisible(row->isShow == 1 || (row->isShow != 0 && mMainRole->getLvl() >= row->isShow));
  // Placed even while hidden, because checkOpenPortal() looks for the portal among the objects of
  // the scene.
  placeInScene(*portal, mapPosition(object));
  if (portal->mIsToCopy && !row->targetIDs.empty()) setTestToolCopyTargets(row->targetIDs);
}

// Partners and opponents. createCharacter() builds one from an OtherRoleData. Its companions come from their records
// and join its side: the pet as a fighter that regenerates, the retinue and the cute pet as bystanders.

// The modes that keep these characters make them (MapCharacterPlaced), but for the stored opponents of the arena and
// of the cross-server war, whom the game builds from their managers' snapshots.

namespace {

constexpr float kPetBeside = 80;  // the opponent's pet stands this far behind it

/// Another player's character as its fighting record has it; the caller names it and may scale it.
OtherRoleData fightingAs(const obj_roleBattleProp& prop) {
  // Fields not named here, such as level, templateId and rank, keep their defaults, so the caller
  // fills in those it needs. Designated initialisers must follow the order in which OtherRoleData
  // declares its members.
  return {.roleId = prop.roleId,
          .battleForce = prop.battleForce,
          .hp = prop.maxHp,
          .originMaxHp = prop.baseMaxHp,
          .atk = prop.attack,
          .def = prop.defence,
          .hit = prop.hit,
          .dodge = prop.dodge,
          .cri = prop.crit,
          .beatCri = prop.critResist,
          .criHurt = prop.critDamage,
          .tenacity = prop.tenacity,
          .holyDef = prop.holyDefence,
          .holyHurt = prop.holyDamage,
          .weaponId = prop.weaponId,
          .bodyItemId = prop.bodyFashionId,
          .weaponFashionId = prop.weaponFashionId,
          .enchantId = prop.enchantId,
          .enchantLvl = prop.enchantLvl,
          .awakeLvl = prop.awakeLvl,
          .wingsId = prop.wingsId,
          .wingsDyeId = prop.wingsDyeId,
          .wingsRefineLvl = prop.wingsRefineLvl,
          .skillIds = prop.skillIds};
}

void createStoredOpponent(const ArenaOpponent& snapshot, const Game::MapObject& object) {
  const obj_roleBattleProp& prop = snapshot.record;
  OtherRoleData opponent = fightingAs(prop);
  // The snapshot has the last word on who the opponent is: its id and battle force replace those
  // of the fighting record, which supplies the combat values.
  opponent.roleId = snapshot.roleId;
  opponent.name = snapshot.name;
  opponent.level = snapshot.level;
  opponent.templateId = snapshot.templateId;
  opponent.rank = snapshot.rank;
  opponent.battleForce = snapshot.battleForce;
  // At least 1, so that a record with maxHp 0 does not yield an opponent without life; 2500 stays
  // 2500.
  opponent.hp = std::max(prop.maxHp, 1);
  opponent.soulStarSkills = snapshot.soulStarSkills;
  Role* enemy = createCharacter(opponent, eGroupType::Enemy, mapPosition(object));
  // The companions need an owner, so without the character none of them is made and the mFriend
  // pointers keep their values.
  if (!enemy) return;
  restartWeaponEnchant(*enemy);
  Game::mFriendRole = enemy;  // the battle HUD's target
  // A retinue or cute pet whose creation gives null is left out quietly, whereas the pet further
  // down reports a fault.
  if (snapshot.hasRetinue) {
    if (RetinueObjInScene* retinue = RetinueObjInScene::create(snapshot.retinue)) {
      enemy->setRetinueBiologyInScene(retinue);
      retinue->setGroupInfor(bystanderOf(eGroupType::Enemy));
      Game::mFriendRetinueObj = retinue;
    }
  }
  if (snapshot.hasCutePet) {
    if (CutePetObjInScene* cutePet = CutePetObjInScene::createWithStage(snapshot.cutePetId)) {
      enemy->setCutePetBiologyInScene(cutePet);
      cutePet->setGroupInfor(bystanderOf(eGroupType::Enemy));
      Game::mFriendCutepetObj = cutePet;
    }
  }
  if (!snapshot.hasPet) return;
  PetMonster* pet = PetMonster::create(snapshot.pet);
  if (!pet) return engine::reportFault("pet.ini has no row {} for the arena opponent's pet", snapshot.pet.templateId);
  // With the map object at (600, 200) the pet stands at (680, 200).
  const engine::Point place = mapPosition(object) + engine::Point{kPetBeside, 0};
  pet->setOwner(enemy);
  enemy->setPet(pet);
  pet->setGroupInfor(fighterOf(eGroupType::Enemy));
  // Taken from the pet's own place, which may lie in another area than its owner's.
  pet->mAreaRect = Game::mMapLayer->getArea(place);
  placeInScene(*pet, place);
  showPetName(*pet);
  // Started once owner, side, area and position are settled, so the AI does not act without them.
  pet->MonsterAIStart();
  Game::mFriendPet = pet;
}

}  // namespace

void Game::createSingleEnemy(const MapObject& object) {
  const SceneType type = getMainRoleSceneType();
  // The arena and the cross-server war build the opponent here from their manager's snapshot.
  // Without that manager, and in the other scenes, the event at the end leaves the making to a
  // subscriber.
  if (type == SceneType::Arena && PvPMgr::mCurrent) return createStoredOpponent(PvPMgr::mCurrent->opponent(), object);
  if (type == SceneType::CrossServerWar && CrossServiceWarMgr::mCurrent) {
    return createStoredOpponent(CrossServiceWarMgr::mCurrent->opponent(), object);
  }
  // The event holds the address of the caller's object, so a subscriber has to take what it needs
  // while publish() runs.
  events::publish(MapCharacterPlaced{MapCharacterPlaced::kEnemy, getMainRoleSceneType(), &object});
}

void Game::createSinglePartner(const MapObject& object) {
  events::publish(MapCharacterPlaced{MapCharacterPlaced::kPartner, getMainRoleSceneType(), &object});
}

void Game::createSingleDungeonParner(const MapObject& object) {
  events::publish(MapCharacterPlaced{MapCharacterPlaced::kDungeonPartner, getMainRoleSceneType(), &object});
}

void Game::createSingleFamous(const MapObject& object) {
  // The manager used below belongs to this mode, so the scene is tested before it is touched.
  if (getMainRoleSceneType() != SceneType::FamousDungeon) return;
  const FamousDungeMgr& hall = *FamousDungeMgr::mCurrent;
  const int position = mapNumber(object, "name");
  const FamousCfgDef* row = hall.getFamousCfgDef(position, -1);
  const FamousData* data = hall.getFamousData(position, -1);
  if (!row || !data) return;  // nobody holds that position of the wave
  // Name, level and looks are the famous player's own, while the attributes and skills come from
  // the config row, so the fight is as hard as configured, whoever holds the position.
  OtherRoleData famous{.roleId = data->key,
                       .name = data->name,
                       .level = data->level,
                       .templateId = data->roleTpltId,
                       .hp = row->hp,
                       .originMaxHp = row->hp,
                       .atk = row->atk,
                       .def = row->def,
                       .hit = row->hit,
                       .dodge = row->dodge,
                       .cri = row->cri,
                       .beatCri = row->beatCri,
                       .criHurt = row->criHurt,
                       .tenacity = row->tenacity,
                       .holyDef = row->holyDef,
                       .holyHurt = row->holyHurt,
                       .weaponId = data->weaponId,
                       .enchantId = data->enchantId,
                       .enchantLvl = data->enchantLvl,
                       .awakeLvl = data->awakeLvl,
                       .wingsId = data->wingsId,
                       .wingsDyeId = data->wingsDyeId,
                       .wingsRefineLvl = data->wingsRefine,
                       .skillIds = row->skills};
  if (Role* enemy = createCharacter(famous, eGroupType::Enemy, mapPosition(object))) restartWeaponEnchant(*enemy);
}

void Game::createSingleTortureRole(const MapObject& object) {
  if (getMainRoleSceneType() != SceneType::TortureCopy) return;
  const TortureCopyMgr& torture = *TortureCopyMgr::mCurrent;
  const obj_roleBattleProp& prop = torture.getOpponentProp();
  // The result is cut, not rounded: 101 at 0.5 gives 50.
  const auto scaled = [](int value, float factor) { return static_cast<int>(static_cast<float>(value) * factor); };
  const float other = torture.getRoleOtherFactor();
  OtherRoleData opponent = fightingAs(prop);
  opponent.name = torture.getOpponentName();
  opponent.level = torture.getOpponentLevel();
  // The fighting record has no template that could be used here, so the opponent takes the hero's
  // own.
  opponent.templateId = mMainRole->getTpltID();
  opponent.hp = scaled(prop.maxHp, torture.getRoleHpFactor());
  // These five share one factor and are changed in place through their addresses. The hp has a
  // factor of its own, and the other attributes, such as criHurt and tenacity, stay as recorded.
  for (int* value : {&opponent.atk, &opponent.def, &opponent.hit, &opponent.dodge, &opponent.cri}) {
    *value = scaled(*value, other);
  }
  Role* enemy = createCharacter(opponent, eGroupType::Enemy, mapPosition(object));
  if (!enemy) return;
  restartWeaponEnchant(*enemy);
  mFriendRole = enemy;  // the battle HUD's target
}

// The monsters, statues and pets of the activities.

namespace {

/// The wake boss: the look of any monster of the boss group, with the attributes of the fight's monster row.
void makeWakeBoss(const Game::MapObject& object) {
  WakeBossMgr& manager = *WakeBossMgr::mCurrent;
  const MonsterCfgDef* attributes = requireMonsterRow(manager.FightMonsterId);
  // Just the model is taken from this row. The row may be missing, and the boss then wears the
  // model that belongs to its attributes.
  const MonsterCfgDef* look = MonsterCfg::getCfg(MonsterCfg::getAnyMonsterID(manager.BossGroupId));
  if (!attributes) return;
  auto* boss = engine::make<WorldBoss>(ObjType::Monster, (look ? look : attributes)->resID);
  boss->MonsterInit(manager.FightMonsterId);
  releaseMonster(*boss, mapPosition(object));
  // Handed over after the release, so the manager does not get a boss that is still being set up.
  manager.setBoss(boss);
}

}  // namespace

void Game::createSingleWorldBoss(const MapObject& object) {
  // Both boss modes use the same kind of map object but keep their bosses in different managers;
  // in any other scene the object is ignored.
  if (getMainRoleSceneType() == SceneType::WakeBoss) return makeWakeBoss(object);
  if (getMainRoleSceneType() != SceneType::WorldBoss) return;
  WorldBossMgr& manager = *WorldBossMgr::mCurrent;
  // The id comes from the manager, so the map object supplies nothing but the position.
  const MonsterCfgDef* row = requireMonsterRow(manager.mBossMonsterId);
  if (!row) return;
  auto* boss = engine::make<WorldBoss>(ObjType::Monster, row->resID);
  boss->MonsterInit(manager.mBossMonsterId);
  releaseMonster(*boss, mapPosition(object));
  manager.setBoss(boss);
}

void Game::createSingleStatue(const MapObject& object) {
  constexpr int kStatueNameOffset = 100;
  constexpr int kStatueNameFontSize = 22;
  // On the player's side, open to attacks by enemies and closed to the effects of team-mates.
  constexpr GroupInfor kDefended{eGroupType::Player, eTeamMateAffect::No, eEnemyBeAtk::Yes};
  const int monsterId = mapNumber(object, "name");
  const MonsterCfgDef* row = requireMonsterRow(monsterId);
  if (!row) return;

  auto* statue = engine::make<Statue>(ObjType::Statue, row->resID);
  statue->setTpltID(monsterId);
  // Maximum and current value come from the same row, so the statue starts whole.
  statue->setMaxHp(row->getHp());
  statue->setHp(row->getHp());
  statue->setLvl(row->getLvl());
  statue->setName(row->name);
  statue->setIsUnhurtState(row->isArmor);
  const engine::Point place = mapPosition(object);
  statue->mAreaRect = mMapLayer->getArea(place);
  placeInScene(*statue, place);
  DefendStatueMgr::mCurrent->setStatue(statue);
  statue->setGroupInfor(kDefended);
  statue->showObjName(kStatueNameOffset, engine::color::kWhite, kStatueNameFontSize);
}

void Game::createSinglePetArenaPet(const MapObject& object) {
  events::publish(MapCharacterPlaced{MapCharacterPlaced::kPetArenaPet, getMainRoleSceneType(), &object});
}

void Game::createSinglePetEliteCopy(const MapObject& object) {
  if (getMainRoleSceneType() != SceneType::PetEliteCopy) return;
  // Places on the map count from 1 and the line-up from 0: the object named 3 takes the pet at
  // index 2.
  PetMonster* pet = PetEliteMgr::mCurrent->getPetBeFight(mapNumber(object, "name") - 1);
  if (!pet) return;  // fewer pets chosen than the map has places
  const engine::Point place = mapPosition(object);
  // The pet belongs to the line-up and is not created here, so its owner, side and area are set
  // anew for each map it enters.
  pet->setOwner(mMainRole);
  pet->setGroupInfor(fighterOf(eGroupType::Player));
  pet->setIsUnhurtState(true);
  pet->mAreaRect = mMapLayer->getArea(place);
  pet->setElitePetStand();  // each run starts whole, also after a lost one
  placeInScene(*pet, place);
  showPetName(*pet);
  pet->MonsterAIStart();
}

void Game::createSingleTortureMonster(const MapObject& object) {
  Monster* monster = makeMonster(object);
  if (!monster) return;
  if (getMainRoleSceneType() == SceneType::TortureCopy) {
    const TortureCopyMgr& torture = *TortureCopyMgr::mCurrent;
    const float factor = torture.getMonsterFactor();
    // Works in the type it is given and cuts the fraction for integers: 205 at 1.5 gives 307. In
    // other scenes the monster keeps the attributes of its row.
    const auto scaled = [factor](auto value) {
      return static_cast<decltype(value)>(static_cast<float>(value) * factor);
    };
    monster->setLvl(torture.getMonsterLvl());
    monster->setMaxHp(scaled(monster->getMaxHp()));
    // Scaled by the same factor as the maximum, so a whole monster stays whole: 400 of 400 at 1.5
    // becomes 600 of 600.
    monster->setHp(scaled(monster->getHp()));
    monster->setAtk(scaled(monster->getPriAtk()));
    monster->setDef(scaled(monster->getPriDef()));
    monster->setHit(scaled(monster->getPriHit()));
    monster->setDodge(scaled(monster->getPriDodge()));
    monster->setCri(scaled(monster->getPriCri()));
  }
  // Released after the scaling, so the monster does not enter the scene with the plain values of
  // its row.
  releaseMonster(*monster, mapPosition(object));
}

// No scene type is tested here: the event names the kind of object, and acting on it is left to
// the subscribers.
void Game::createSingleMortarArmy(const MapObject& object) {
  events::publish(KingsWarMapObjectPlaced{KingsWarMapObjectPlaced::kMortarArmy, &object});
}

void Game::createSingleObstruction(const MapObject& object) {
  events::publish(KingsWarMapObjectPlaced{KingsWarMapObjectPlaced::kObstruction, &object});
}

// The fighters of a synchronised scene.

void Game::createSingleSynRole(const SyncRoleInfor& role) { mSyncFightingMgr->addRole2Scene(role.role, role.position); }

void Game::createSingleSynPet(const SyncPetInfor& pet) {
  // The owner's sync id tells the player's own pet from another's. The own one is stored as his
  // data together with the scene value, which is not passed on for the others.
  if (mSyncFightingMgr->isMyself(pet.pet.ownerSyncId)) {
    mSyncFightingMgr->setMyPetData(pet.pet, pet.position, pet.sceneValue);
  } else {
    mSyncFightingMgr->addPet2Scene(pet.pet, pet.position);
  }
}

void Game::createSingleSynMonster(const SyncMonsterInfor& monster) {
  mSyncFightingMgr->addMonster2Scene(monster.monster, monster.position);
}

void Game::createSingleSynRetiune(const SyncRetinueInfor& retinue) {
  // The same split as for pets, but there is no scene value to hand on; cute pets below follow
  // this pattern too.
  if (mSyncFightingMgr->isMyself(retinue.retinue.ownerSyncId)) {
    mSyncFightingMgr->setMyRetiuneData(retinue.retinue, retinue.position);
  } else {
    mSyncFightingMgr->addRetiune2Scene(retinue.retinue, retinue.position);
  }
}

void Game::createSingleSynCutepet(const SyncCutePetInfor& cutePet) {
  if (mSyncFightingMgr->isMyself(cutePet.cutePet.ownerSyncId)) {
    mSyncFightingMgr->setMyCutePetData(cutePet.cutePet, cutePet.position);
  } else {
    mSyncFightingMgr->addCutePet2Scene(cutePet.cutePet, cutePet.position);
  }
}

// The other players of a town.

void Game::createSingleCityRole(const obj_roleinfo& role) { mOtherRoleMgr->createRoleObjInScene(role); }

// Town companions go to the manager without a test for the player's own, unlike those of a
// synchronised scene.
void Game::createSingleCityPet(const obj_pet_base_info& pet) { mOtherRoleMgr->createOtherRolesPet(pet); }

void Game::createSingleCityRetiune(const obj_Retinue_base_info& retinue) {
  mOtherRoleMgr->createOtherRolesRetinue(retinue);
}

void Game::createSingleCityCutpet(const obj_cutePet_base_info& cutePet) {
  mOtherRoleMgr->createOtherRolesCutepet(cutePet);
}
