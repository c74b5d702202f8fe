// The one place that joins the pet arena to the game: its manager, its request of the burst, its ways in from the
// activity hubs, and what the arena's fight tells it.

#include <algorithm>

#include "app/game/Game.h"
#include "config/world/SceneType.h"
#include "core/object/Monster.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "features/activity/ActivityUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/petarena/PetArenaMgr.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

PetArenaMgr*& manager() { return Game::mActivityMgr->mPetArenaMgr; }

int64_t myPetsMaxHp(const PetArenaMgr& arena) {
  int64_t sum = 0;
  for (const engine::Weak<PetMonster>& pet : arena.myArenaPets()) {
    if (pet) sum += pet->getMaxHp();
  }
  return sum;
}

int64_t enemyPetsMaxHp() {
  const Scene* scene = Game::mMainRole ? Game::mMainRole->getScene() : nullptr;
  int64_t sum = 0;
  if (!scene) return sum;
  for (GameObject* object : scene->getObjsByType(ObjType::Monster)) {
    if (const auto* monster = dynamic_cast<Monster*>(object)) sum += monster->getMaxHp();
  }
  return sum;
}

/// Both sides' totals, into the manager and onto the battle HUD.
void refreshTotals() {
  PetArenaMgr& arena = *manager();
  arena.setMyAllPetsHP(arena.getMyPetsHP());
  arena.setEnemyAllPetsHP(PetArenaMgr::getEnemyPetsHP());
  FightingUI* hud = FightingUI::current();
  if (!hud) return;
  hud->setAllMyPetsHP(arena.getMyAllPetsHP(), myPetsMaxHp(arena));
  hud->setBlameFixedAttribute(0, SceneType::PetArena);
  hud->setEnemyPetsHP(arena.getEnemyAllPetsHP(), enemyPetsMaxHp());
}

/// The last of the player's pets fell: the fight is lost, unless it is over already.
void petFell() {
  PetArenaMgr& arena = *manager();
  if (arena.getMyPetsHP() > 0) return;
  const GameState state = Game::getState();
  if (state == GameState::Won || state == GameState::Lost) return;
  uiMgr().closeCommonDialog();
  Game::setState(GameState::Lost);
  arena.petArenaLose();
}

}  // namespace

void ActivityUI::playPetArena() { PetArenaMgr::reqGetPetArenaData(); }

void OrdinaryActivityUI::playPetArena() { PetArenaMgr::reqGetPetArenaData(); }

ZORQ_FEATURE(PetArena) {
  feature.manager(
      +[]() -> PetArenaMgr*& { return manager(); }, ManagerRank::PetArena);
  feature.startUp(BurstRank::PetArena, [] { PetArenaMgr::reqGetMyPetList(); });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (built.type == SceneType::PetArena && manager()) refreshTotals();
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
