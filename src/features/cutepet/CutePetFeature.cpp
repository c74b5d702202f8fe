// The one place that joins the cute pets to the game: their manager, their requests of the burst, the companion at
// the hero's side in towns and in the tower, and who owns which cute pet for the screens that ask.

#include "config/world/SceneType.h"
#include "core/object/CutePetObjInScene.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/cutepet/CutePetMgr.h"
#include "features/vientianetower/VientianeTower.h"
#include "hooks/CutePetEvents.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/ModeEvents.h"

namespace {

constexpr int kBubbleHeight = 40;
constexpr int kBubbleFontSize = 22;

/// The cute pet that goes with the hero into the scene: the one taken on in a town, the one chosen for the
/// difficulty in the tower.
cute_pet_info companionFor(SceneType type) {
  if (type != SceneType::VientianeTower) return CutePetMgr::mCurrent->getActiveCutePet();
  const VientianeTowerCopyMgr* tower = VientianeTowerCopyMgr::mCurrent;
  const auto choice = tower ? tower->getChooseCutePetRecords(tower->getCurrentDifficulty()) : std::nullopt;
  cute_pet_info pet;
  if (choice) {
    pet.modelId = choice->modelId;
    pet.stage = choice->stage;
  }
  return pet;
}

void bringCompanion(SceneType type) {
  MainRole* hero = World::mMainRole;
  if (!hero || !CutePetMgr::mCurrent) return;
  const cute_pet_info pet = companionFor(type);
  if (pet.modelId == 0) return;
  if (CutePetObjInScene* creature = CutePetObjInScene::createOwnCutePet(pet.modelId, pet.stage)) {
    hero->setCutePetBiologyInScene(creature);
  }
}

}  // namespace

ZORQ_FEATURE(CutePet) {
  feature.manager(CutePetMgr::mCurrent, ManagerRank::CutePet);
  feature.startUp(BurstRank::CutePet, [] {
    CutePetMgr::reqCutePetList();
    CutePetMgr::reqCutepetBag();
  });
  feature.on<CutePetOwnershipAsked>([](const CutePetOwnershipAsked& asked) {
    if (asked.owned && CutePetMgr::mCurrent && CutePetMgr::mCurrent->isOwnerCutePet(asked.modelId, asked.stage)) {
      *asked.owned = true;
    }
  });
  // The party left its cute pet behind on the way into a town or the tower; the right one joins it there.
  feature.on<PartyJoinedScene>([](const PartyJoinedScene& joined) {
    if (joined.type == SceneType::Town || joined.type == SceneType::VientianeTower) bringCompanion(joined.type);
  });
  feature.on<SceneEntered>([](const SceneEntered& entered) {
    if (entered.sceneType != static_cast<int>(SceneType::Town) || !World::mMainRole) return;
    if (auto* companion = dynamic_cast<CutePetObjInScene*>(World::mMainRole->getCutePet())) {
      companion->showBubbleContent(true, kBubbleHeight, kBubbleFontSize);
    }
  });
}
