// The one place that joins the quests to the town HUD. The quest book belongs to the main character and the quest
// screens are panels of the game (Game::createUI); what joins the HUD is the dot of the quest button.

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "features/quest/RoleQuestMgr.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(Quest) {
  // Lit while a quest waits on the acceptable tab; the quest book asks again as the tab changes.
  feature.redDot("quests", [] {
    const MainRole* role = Game::mMainRole;
    return role && role->mRoleQuestMgr && role->mRoleQuestMgr->hasAcceptableMark();
  });
}
