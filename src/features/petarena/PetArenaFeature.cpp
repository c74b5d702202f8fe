// The one place that joins the pet arena to the game: its manager, its request of the burst, its ways in from the
// activity hubs, the placing of both sides' pets on the arena's map, and what the arena's fight tells it.

#include <algorithm>

#include "config/pet/PetCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SceneType.h"
#include "core/object/Monster.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/object/ScenePlacing.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/GameManagers.h"
#include "features/activity/Activity.h"
#include "features/arena/Arena.h"
#include "features/dailyactivity/DailyActivity.h"
#include "features/pet/Pet.h"
#include "features/petarena/ArenaTipUI.h"
#include "features/petarena/PetArena.h"
#include "features/petarena/PetArenaMgr.h"
#include "graph/MapLayer.h"
#include "graph/MapObject.h"
#include "graph/ObjOrientation.h"
#include "hooks/ArenaTipEvents.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/SyncScreenEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"

namespace {

PetArenaMgr*& manager() { return PetArenaMgr::mCurrent; }

int64_t myPetsMaxHp(const PetArenaMgr& arena) {
  int64_t sum = 0;
  for (const engine::Weak<PetMonster>& pet : arena.myArenaPets()) {
    if (pet) sum += pet->getMaxHp();
  }
  return sum;
}

int64_t enemyPetsMaxHp() {
  const Scene* scene = World::mMainRole ? World::mMainRole->getScene() : nullptr;
  int64_t sum = 0;
  if (!scene) return sum;
  for (GameObject* object : scene->getObjsByType(ObjType::Monster)) {
    if (const auto* monster = dynamic_cast<Monster*>(object)) sum += monster->getMaxHp();
  }
  return sum;
}

/// The target panel names the rival, with the head and level of the rival's first pet; the HUD's own target
/// setters leave this mode's panel to the mode.
void showRival(FightingUI& hud, const PetArenaMgr& arena) {
  const Scene* scene = World::mMainRole ? World::mMainRole->getScene() : nullptr;
  if (!scene) return;
  const auto monsters = scene->getObjsByType(ObjType::Monster);
  if (monsters.empty()) return;
  hud.setBlameFixedAttribute(static_cast<const LivingObject*>(monsters.front()));
  hud.label(fighting_ui::kTarget, fighting_ui::kTargetName).setString(arena.getEnemyName());
}

/// Both sides' totals, into the manager and onto the battle HUD.
void refreshTotals() {
  PetArenaMgr& arena = *manager();
  arena.setMyAllPetsHP(arena.getMyPetsHP());
  arena.setEnemyAllPetsHP(PetArenaMgr::getEnemyPetsHP());
  FightingUI* hud = FightingUI::current();
  if (!hud) return;
  hud->setAllMyPetsHP(arena.getMyAllPetsHP(), myPetsMaxHp(arena));
  showRival(*hud, arena);
  hud->setEnemyPetsHP(arena.getEnemyAllPetsHP(), enemyPetsMaxHp());
}

/// A place of the arena's map: "name" 1 to 9 are the formation's places, 11 and up the opponent's pets.
constexpr engine::Color kRivalsName = engine::color::kRed;

void placeFighter(const GameManagers::MapObject& object) {
  constexpr int kFirstOpponent = 11;
  PetArenaMgr& arena = *manager();
  const int place = mapNumber(object, "name");
  const engine::Point position = mapPosition(object);
  if (place < kFirstOpponent) {
    PetMonster* pet = arena.formationPet(place - 1);
    if (!pet) return;  // an empty place
    pet->setOwner(World::mMainRole);
    pet->setGroupInfor(fighterOf(eGroupType::Player));
    pet->mAreaRect = World::mMapLayer->getArea(position);
    pet->setElitePetStand();  // every fight starts whole
    placeInScene(*pet, position);
    // The two sides stand as in every fight with an opponent: the player's on the left, facing right.
    pet->setOrient(ObjOrientation::Right);
    showPetName(*pet);
    pet->MonsterAIStart();
    arena.addMyArenaPet(pet);
    arena.setMyAllPetsHP(arena.getMyPetsHP());
    return;
  }
  const obj_petBattleProp* record = arena.enemyPet(place - kFirstOpponent);
  if (!record) return;  // the opponent has fewer pets than the map has places
  const PetCfgDef* petRow = PetCfg::getCfg(record->templateId);
  if (!petRow) return engine::reportFault("pet.ini has no row {} for the opponent's pet", record->templateId);
  const MonsterCfgDef* row = requireMonsterRow(petRow->getMonsterTpltID());
  if (!row) return;
  auto* monster = ObjMgr::createAs<Monster>(ObjType::Monster, row->resID);
  monster->MonsterInit(petRow->getMonsterTpltID());
  monster->setName(petRow->name);
  monster->setLvl(record->level);
  monster->setMaxHp(std::max(record->maxHp, 1));
  monster->setHp(std::max(record->maxHp, 1));
  monster->setAtk(record->attack);
  monster->setDef(record->defence);
  monster->setHit(record->hit);
  monster->setDodge(record->dodge);
  monster->setCri(record->crit);
  releaseMonster(*monster, position);
  monster->setOrient(ObjOrientation::Left);
  // Two pets of one kind bear one name and one look: the rival's name is in the red of an enemy's, as in the fights
  // between players, so that the player tells his own from it wherever they stand.
  monster->showNameOverHead(kRivalsName, Role::kNameFontSize);
  arena.setEnemyAllPetsHP(PetArenaMgr::getEnemyPetsHP());
}

/// The last of the player's pets fell: the fight is lost, unless it is over already.
void petFell() {
  PetArenaMgr& arena = *manager();
  if (arena.getMyPetsHP() > 0) return;
  const GameState state = World::getState();
  if (state == GameState::Won || state == GameState::Lost) return;
  uiMgr().closeCommonDialog();
  World::setState(GameState::Lost);
  arena.petArenaLose();
}

}  // namespace

ZORQ_FEATURE(PetArena) {
  feature.on<SyncArenaFightSettled>(
      [](const SyncArenaFightSettled& settled) { showSynPvpArenaTipUI(settled.won, settled.first, settled.second); });
  feature.on<CrossWarFightSettled>(
      [](const CrossWarFightSettled& settled) { showCsPvpArenaTipUI(settled.won, settled.value); });
  addTrialEntry(kTrialPetArena, [](int) { PetArenaMgr::reqGetPetArenaData(); });
  addActivityHubEntry(13, [](int) { PetArenaMgr::reqGetPetArenaData(); });
  feature.on<SyncResultsClosing>([](const SyncResultsClosing&) { uiMgr().close<ArenaTipUI>(); });
  feature.on<PvpResultLeft>([](const PvpResultLeft& left) {
    if (left.type != SceneType::PetArena) return;
    manager()->takePetsOutOfScene();
    PetArenaMgr::reqGetPetArenaData();
  });
  feature.manager(PetArenaMgr::mCurrent, ManagerRank::PetArena);
  feature.on<PetInArenaAsked>([](const PetInArenaAsked& asked) {
    if (manager() && asked.held) *asked.held = manager()->isInFormation(asked.petId);
  });
  feature.startUp(BurstRank::PetArena, [] { PetArenaMgr::reqGetMyPetList(); });
  feature.on<MapCharacterPlaced>([](const MapCharacterPlaced& placed) {
    if (placed.kind == MapCharacterPlaced::kPetArenaPet && placed.type == SceneType::PetArena && manager()) {
      placeFighter(*placed.object);
    }
  });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (built.type == SceneType::PetArena && manager()) refreshTotals();
  });
  // Setting up the scene writes the hero's life onto the HUD; the arena shows both sides' pets from the start.
  feature.on<SceneEntered>([](const SceneEntered& entered) {
    if (entered.sceneType == static_cast<int>(SceneType::PetArena) && manager()) refreshTotals();
  });
  feature.on<OwnPetsHpChanged>([](const OwnPetsHpChanged& changed) {
    if (changed.type == SceneType::PetArena && manager()) refreshTotals();
  });
  feature.on<EnemyHpChanged>([](const EnemyHpChanged& changed) {
    if (changed.type == SceneType::PetArena && manager()) refreshTotals();
  });
  feature.on<OwnPetFell>([](const OwnPetFell& fell) {
    if (fell.type == SceneType::PetArena && manager()) petFell();
  });
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    if (cleared.type == SceneType::PetArena && manager()) manager()->petArenaWin();
  });
  feature.on<CopyLeaving>([](const CopyLeaving& leaving) {
    if (leaving.type == SceneType::PetArena && manager()) manager()->takePetsOutOfScene();
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == static_cast<int>(SceneType::PetArena) && manager()) manager()->petArenaGiveUp();
  });
}
