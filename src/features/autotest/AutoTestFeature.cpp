// The one place that joins the developer test tool to the game.

#include "core/GamePacketHandlers.h"
#include "features/GameManagers.h"
#include "features/autotest/AutoTestMgr.h"
#include "features/autotest/AutoTestUI.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "protocol/messages/Scene.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum HudTag { kHolder = 9100, kMenu = 8004, kButton = 8005, kCaption = 8007 };

/// Shows the HUD's test button while the server has switched the tool on.
void showAutoTestBtn() {
  MainUI* hud = MainUI::current();
  if (!hud || !AutoTestUI::getIsOpenAutoTestTool()) return;
  const TagAccess tags = under(hud);
  for (engine::Node* node : {&tags.node(kHolder), &tags.node(kHolder, kCaption), &tags.node(kHolder, kMenu)}) {
    node->setVisible(true);
  }
  engine::MenuItem& button = tags.menuItem(kHolder, kMenu, kButton);
  button.setVisible(true);
  button.setEnabled(true);
}

void hander_ack_auto_testtool(const ack_auto_testtool& switched) {
  AutoTestUI::isAutoTestGMBack = true;
  if (!AutoTestUI::mAutoTestInstance) AutoTestUI::mAutoTestInstance = new AutoTestUI();
  AutoTestUI::mAutoTestInstance->setOpenAutoTest(switched.enabled);
  showAutoTestBtn();
}

const GamePacketHandlers<hander_ack_auto_testtool> handlers;

}  // namespace

void AutoFamousHall::AutoFamousHallResult(int r1, int r2, int r3, int r4, int r5, int r6, int r7, int r8, int r9) {
  mResult1 = r1, mResult2 = r2, mResult3 = r3, mResult4 = r4, mResult5 = r5;
  mResult6 = r6, mResult7 = r7, mResult8 = r8, mResult9 = r9;
}

ZORQ_FEATURE(AutoTest) {
  feature.manager(GameManagers::mAutoTestMgr, ManagerRank::AutoTest);
  feature.button({.handler = "onMenuItemAutoTestClicked",
                  .action =
                      [] {
                        AutoTestUI::isAutoTest = true;
                        AutoTestUI::mIsCopyCycle = false;
                        uiMgr().showAutoTestUI();
                      },
                  .steps = kStandFirst});
  feature.on<TownHudBuilt>([](const TownHudBuilt&) { showAutoTestBtn(); });
}
