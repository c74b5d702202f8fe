/*
 * Derives its answer afresh on each call from the managers' present state and the main role's
 * level, and stores nothing itself. The checks run one after another and the first that holds ends
 * the function, so their order affects cost but not the result.
 */
#include "features/hudmarks/ExpandMark.h"

#include "config/system/NewguidanceCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/constellation/Constellation.h"
#include "features/enchant/Enchant.h"
#include "features/fashioncollect/FashionCollect.h"
#include "features/pet/Pet.h"
#include "features/petgear/PetGear.h"
#include "features/retinue/Retinue.h"

bool checkExpandButtonHasEffect() {
  const MainRole* role = World::mMainRole;
  if (!role) return false;
  const int level = role->getLvl();
  // A missing row counts as closed here. With a row at level 30, a role of level 29 fails and one
  // of level 30 passes.
  const auto reached = [level](const char* name) {
    const Newguidance* row = NewguidanceCfg::getCfgByName(name);
    return row && level >= row->level;
  };
  // Differs from the test above only without a row, which here counts as open.
  const auto open = [level](const char* name) {
    const Newguidance* row = NewguidanceCfg::getCfgByName(name);
    return !row || level >= row->level;
  };
  // The pets' icon opens with its row's level, and so does its dot, which this one stands for while it is folded.
  const auto petsOpen = [level](const char* image) {
    // Both lookups below share the type "pet", so the image picks the row.
    const Newguidance* row = NewguidanceCfg::getCfgByTypeAndImg("pet", image);
    return row && level >= row->level;
  };
  const bool petsGuided = petsOpen("pet");
  const bool evolutionGuided = petsOpen("petevolution");

  const PetCollectMgr* album = PetCollectMgr::mCurrent;
  if (album && album->checkHasPetCollectAward() && reached("petCollect")) return true;
  if (role->mConstellationMgr && role->mConstellationMgr->checkHasStarCanUp() && reached("constellation")) return true;
  if (evolutionGuided && petmarks::checkHasPetsCanEvolution()) return true;
  if (petsGuided && (petmarks::checkHasObtainNewPet() || petmarks::checkHasCheers())) return true;
  const WeaponEnchantMgr* enchants = WeaponEnchantMgr::mCurrent;
  if (enchants && enchants->checkIsCanEnchant() && open("weaponEnchant")) return true;
  const FashionCollectMgr* fashions = FashionCollectMgr::mCurrent;
  if (fashions && fashions->checkFashionCanPuton() && open("fashionCollect")) return true;
  const RetinueMgr* retinues = RetinueMgr::mCurrent;
  // The null test must stay first, since the calls after it go through the pointer.
  return retinues && open("retinue") &&
         (retinues->getShowSkillRedNode() || retinues->getShowPsychicRedNode() || retinues->getShowFeedRedNode());
}
