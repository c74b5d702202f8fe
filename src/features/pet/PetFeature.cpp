// The one place that joins the pet screen to the game.

#include "config/world/MonsterCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/bag/Bag.h"
#include "features/guide/Guide.h"
#include "features/pet/Pet.h"
#include "features/pet/PetAssistTableView.h"
#include "features/pet/PetCard.h"
#include "features/pet/PetMarks.h"
#include "features/pet/PetMonsterUI.h"
#include "features/petgear/PetGear.h"
#include "features/quest/Quest.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/LedScreenEvents.h"
#include "hooks/ScreenAskEvents.h"
#include "uilogic/UIMgr.h"

namespace {

void openPets() { showPetMonsterUI(false, 0); }

constexpr ManagerRank kPetNewsRank{3080};  // after the title tips

}  // namespace

ZORQ_FEATURE(Pets) {
  feature.manager(PetNews::mCurrent, kPetNewsRank);
  feature.on<PetEggGuided>([](const PetEggGuided&) { PetNews::mCurrent->mPetEggGuidance = true; });
  feature.button({.handler = "onMenuItemPetClicked", .action = openPets});
  feature.button({.handler = "onMenuItemPetHeadClicked", .action = openPets});
  feature.on<PetEvolutionLed>([](const PetEvolutionLed&) { showPetEvolution(); });
  feature.on<PetGrowthLed>([](const PetGrowthLed&) { showPetMonsterUI(false, 0); });
  feature.on<PetsAskedFromBag>([](const PetsAskedFromBag& asked) { showPetMonsterUI(asked.guide, asked.itemId); });
  feature.on<PetScreenOpenAsked>(
      [](const PetScreenOpenAsked& asked) { *asked.open = uiMgr().find<PetMonsterUI>() != nullptr; });
  feature.on<PetQualityNameAsked>(
      [](const PetQualityNameAsked& asked) { *asked.name = PetMonsterUI::getPetQualityStr(asked.quality); });
  // The details page that the screen opens on shows the first pet's figure.
  feature.townFigures([] {
    const PetMonster* first = World::mMainRole ? World::mMainRole->getPetByIndex(0) : nullptr;
    const MonsterCfgDef* row = first ? petcard::monsterOf(*first) : nullptr;
    return row ? std::vector<int>{row->resID} : std::vector<int>();
  });
  // A pet that is new, one that can evolve, or an empty cheering place that a pet could fill; not while the guidance to
  // the evolution points at the button instead.
  feature.redDot("pets", [] {
    const NewGuildMgr* guides = NewGuildMgr::mCurrent;
    if (guides && guides->mPetEvolutionGuide) return false;
    return petmarks::checkHasObtainNewPet() || petmarks::checkHasPetsCanEvolution() || petmarks::checkHasCheers();
  });
  // An awakening may open a cheering place.
  feature.on<RoleAwakened>([](const RoleAwakened&) {
    if (PetMonsterUI* screen = uiMgr().find<PetMonsterUI>()) {
      screen->assistList().addDatas();
      screen->showCanCheerTips(petmarks::checkHasCheers());
    }
    petmarks::refreshTownMarks();
  });
  feature.on<PetBagArriving>([](const PetBagArriving&) {
    if (PetMonsterUI* screen = uiMgr().find<PetMonsterUI>()) screen->clearPetBagItems();
  });
  feature.on<PetPropertiesChanged>([](const PetPropertiesChanged& changed) {
    if (PetMonsterUI* screen = uiMgr().find<PetMonsterUI>()) {
      screen->refreshPet(World::mMainRole->getPetByID(changed.petId));
      screen->refreshCanEvolutionIcon();
    }
    petmarks::refreshTownMarks();
  });
}
