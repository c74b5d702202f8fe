#include "app/game/Game.h"
#include "app/game/SceneFighters.h"
#include "app/game/SyncDescriptions.h"
#include "config/world/NpcCfg.h"
#include "config/world/PortalCfg.h"
#include "core/object/Monster.h"
#include "core/object/NPC.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/object/Portal.h"
#include "core/object/SpecialMonsters.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleMgr.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/base/Diagnostics.h"
#include "engine/sprites/Sprite.h"
#include "features/dungeon/DefendStatueMgr.h"
#include "features/dungeon/Statue.h"
#include "features/petelite/PetEliteMgr.h"
#include "features/worldboss/WorldBossMgr.h"
#include "graph/MapLayer.h"
#include "graph/MapObject.h"
#include "hooks/Events.h"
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
    if (!row || mSyncFightingMgr->hasPreloadedModel(row->resID)) return;
    GameObject* model = ObjMgr::create(ObjType::UIEffect, row->resID);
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
  portal->setVisible(row->isShow == 1 || (row->isShow != 0 && mMainRole->getLvl() >= row->isShow));
  placeInScene(*portal, mapPosition(object));
  // TODO(AutoTestUI::mStCopyTargetScenes): set it to the targets of a portal that has some and leads to copies.
}

// Partners and opponents. createCharacter() builds one from an OtherRoleData. Its companions come from their records
// and join its side: the pet as a fighter that regenerates, the retinue and the cute pet as bystanders.

// The modes that keep these characters make them (MapCharacterPlaced).

void Game::createSingleEnemy(const MapObject& object) {
  events::publish(MapCharacterPlaced{MapCharacterPlaced::kEnemy, getMainRoleSceneType(), &object});
}

void Game::createSinglePartner(const MapObject& object) {
  events::publish(MapCharacterPlaced{MapCharacterPlaced::kPartner, getMainRoleSceneType(), &object});
}

void Game::createSingleDungeonParner(const MapObject& object) {
  events::publish(MapCharacterPlaced{MapCharacterPlaced::kDungeonPartner, getMainRoleSceneType(), &object});
}

void Game::createSingleFamous(const MapObject& object) {
  events::publish(MapCharacterPlaced{MapCharacterPlaced::kFamous, getMainRoleSceneType(), &object});
}

void Game::createSingleTortureRole(const MapObject& object) {
  events::publish(MapCharacterPlaced{MapCharacterPlaced::kTortureRole, getMainRoleSceneType(), &object});
}

// The monsters, statues and pets of the activities.

void Game::createSingleWorldBoss(const MapObject& object) {
  // TODO(WakeBossMgr::setBoss): in a WakeBoss scene, any monster of its template with the basic attributes of its
  // row, handed to that manager.
  if (getMainRoleSceneType() != SceneType::WorldBoss) return;
  WorldBossMgr& manager = *mActivityMgr->mWorldBossMgr;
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
  constexpr GroupInfor kDefended{eGroupType::Player, eTeamMateAffect::No, eEnemyBeAtk::Yes};
  const int monsterId = mapNumber(object, "name");
  const MonsterCfgDef* row = requireMonsterRow(monsterId);
  if (!row) return;

  auto* statue = engine::make<Statue>(ObjType::Statue, row->resID);
  statue->setTpltID(monsterId);
  statue->setMaxHp(row->getHp());
  statue->setHp(row->getHp());
  statue->setLvl(row->getLvl());
  statue->setName(row->name);
  statue->setIsUnhurtState(row->isArmor);
  const engine::Point place = mapPosition(object);
  statue->mAreaRect = mMapLayer->getArea(place);
  placeInScene(*statue, place);
  mActivityMgr->mDefendStatueMgr->setStatue(statue);
  statue->setGroupInfor(kDefended);
  statue->showObjName(kStatueNameOffset, engine::color::kWhite, kStatueNameFontSize);
}

void Game::createSinglePetArenaPet(const MapObject& object) {
  events::publish(MapCharacterPlaced{MapCharacterPlaced::kPetArenaPet, getMainRoleSceneType(), &object});
}

void Game::createSinglePetEliteCopy(const MapObject& object) {
  if (getMainRoleSceneType() != SceneType::PetEliteCopy) return;
  PetMonster* pet = mActivityMgr->mPetEliteMgr->getPetBeFight(mapNumber(object, "name") - 1);
  if (!pet) return;  // fewer pets chosen than the map has places
  const engine::Point place = mapPosition(object);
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
  events::publish(ModeMonsterMade{getMainRoleSceneType(), monster});
  releaseMonster(*monster, mapPosition(object));
}

void Game::createSingleMortarArmy(const MapObject&) {
  // TODO(MortarArmyObj): place one of the monster row "name", without area or camp, its AI aiming at mMainRole.
}

void Game::createSingleObstruction(const MapObject&) {
  // TODO(ObstructionsObj): place one of the monster row "name" in its area, without AI, in the camp (Enemy, No, Yes),
  // and force its animation "stand1".
}

// The fighters of a synchronised scene.

void Game::createSingleSynRole(const SyncRoleInfor& role) { mSyncFightingMgr->addRole2Scene(role.role, role.position); }

void Game::createSingleSynPet(const SyncPetInfor& pet) {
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

void Game::createSingleCityPet(const obj_pet_base_info& pet) { mOtherRoleMgr->createOtherRolesPet(pet); }

void Game::createSingleCityRetiune(const obj_Retinue_base_info& retinue) {
  mOtherRoleMgr->createOtherRolesRetinue(retinue);
}

void Game::createSingleCityCutpet(const obj_cutePet_base_info& cutePet) {
  mOtherRoleMgr->createOtherRolesCutepet(cutePet);
}
