// The one place that joins the retinues to the game.

#include "features/GameManagers.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueUI.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

ZORQ_FEATURE(Retinue) {
  feature.manager(GameManagers::mRetinueMgr, ManagerRank::Retinue);
  feature.startUp(BurstRank::Retinue, [] {
    RetinueMgr& retinues = *GameManagers::mRetinueMgr;
    retinues.reqRetinueBiologyList();
    retinues.reqOwnSkills();
    retinues.reqEquipedSkills();
    retinues.reqGetSpiritspeakInfo();
    retinues.reqGetRetinueBag();
  });
  feature.button(
      {.handler = "onMenuItemRetinueClicked",
       .action = [] { uiMgr().showRetinueUI(); },
       .steps = kStandFirst | kHideHud,
       .isReady = [] { return GameManagers::mRetinueMgr && !GameManagers::mRetinueMgr->getRetinues().empty(); }});
  feature.redDot("retinue", [] {
    const RetinueMgr* retinues = GameManagers::mRetinueMgr;
    return retinues &&
           (retinues->getShowFeedRedNode() || retinues->getShowPsychicRedNode() || retinues->getShowSkillRedNode());
  });
}

void UIMgr::showRetinueUI() { show<RetinueUI>(); }
