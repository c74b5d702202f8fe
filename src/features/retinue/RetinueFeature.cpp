// The one place that joins the retinues to the game.

#include <algorithm>

#include "config/role/RetinueCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/quest/Quest.h"
#include "features/retinue/Retinue.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueUI.h"
#include "hooks/Feature.h"
#include "hooks/LedScreenEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

ZORQ_FEATURE(Retinue) {
  feature.manager(RetinueMgr::mCurrent, ManagerRank::Retinue);
  feature.on<RetinueScreenLed>([](const RetinueScreenLed&) { showRetinueUI(); });
  feature.startUp(BurstRank::Retinue, [] {
    RetinueMgr& retinues = *RetinueMgr::mCurrent;
    retinues.reqRetinueBiologyList();
    retinues.reqOwnSkills();
    retinues.reqEquipedSkills();
    retinues.reqGetSpiritspeakInfo();
    retinues.reqGetRetinueBag();
  });
  feature.button({.handler = "onMenuItemRetinueClicked",
                  .action = [] { showRetinueUI(); },
                  .steps = kStandFirst | kHideHud,
                  .isReady = [] { return RetinueMgr::mCurrent && !RetinueMgr::mCurrent->getRetinues().empty(); }});
  // The summoning page that the screen opens on stands on a picture of 800 x 332, once the hero may summon there. The
  // retinues themselves come later than the town.
  feature.townPictures([] {
    const RetinueMgr* retinues = RetinueMgr::mCurrent;
    const int level = World::mMainRole ? World::mMainRole->getLvl() : 0;
    const RetinueSummonDef* page = retinues ? retinues->getRecentlySummonDefByLvl(level, nullptr) : nullptr;
    if (!page || page->openLvl > level) return std::vector<std::string>();
    return std::vector<std::string>{page->backgoundSpr};
  });
  // Each summoning page that is open shows its figure standing.
  feature.townFigures([] {
    const RetinueMgr* retinues = RetinueMgr::mCurrent;
    std::vector<int> figures;
    if (!retinues || retinues->getRetinues().empty()) return figures;
    std::vector<const RetinueSummonDef*> pages;
    RetinueCfg::getAllRetinueSummonCfg(pages);
    pages.resize(std::min(pages.size(), static_cast<std::size_t>(std::max(retinues->getOpenSummonPageCount(), 0))));
    for (const RetinueSummonDef* page : pages) figures.push_back(page->res_id_stand);
    return figures;
  });
  feature.redDot("retinue", [] {
    const RetinueMgr* retinues = RetinueMgr::mCurrent;
    return retinues &&
           (retinues->getShowFeedRedNode() || retinues->getShowPsychicRedNode() || retinues->getShowSkillRedNode());
  });
}

void showRetinueUI() { uiMgr().show<RetinueUI>(); }
