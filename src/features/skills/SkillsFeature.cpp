// The one place that joins the skill screen to the game.

#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/skills/SkillLearningUI.h"
#include "features/skills/Skills.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum TextId { kTextOnButton = 60040, kTextOffButton = 60041 };

// Carries a change of the equipped skills to the screen while it is open. With no screen found it
// returns before the tips as well, so a closed screen makes the change silent.
void refreshScreen(const EquippedSkillsChanged& change) {
  SkillLearningUI* screen = uiMgr().find<SkillLearningUI>();
  if (!screen) return;
  // Id 0 names no single skill: the slots are drawn again as a whole, without a tip.
  if (change.skillId == 0) return screen->setEquipSkillsShow();
  screen->showEquipSkillByServer(change.skillId);
  // Taking a skill off tips even when the change is quiet; `quiet` silences only the tip for
  // putting one on.
  if (!change.equipped) {
    screen->setSelectEffectPos(-1);
    successTip(kTextOffButton);
  } else if (!change.quiet) {
    successTip(kTextOnButton);
  }
}

}  // namespace

ZORQ_FEATURE(Skills) {
  feature.button({.handler = "onMenuItemSkillClicked",
                  .action = [] { showSkillLearningUI(); },
                  .arrow = "skillLearn",
                  .isReady = [] { return !World::mMainRole->mSkillList.empty(); }});
  // The role is tested first, so the dot stays dark while there is none.
  feature.redDot("skill", [] { return World::mMainRole && World::mMainRole->checkHasActiveSKillsCanLearn(); });
  feature.on<EquippedSkillsChanged>(refreshScreen);
}

void showSkillLearningUI() { uiMgr().show<SkillLearningUI>(); }

std::vector<int> activeSkillList() { return SkillLearningUI::getInitiativeSkillList(); }

std::vector<int> passiveSkillList() { return SkillLearningUI::getPassiveSkillList(); }

void MainUI::showCanSkillEffect(bool show) { paintRedDot("skill", show); }
