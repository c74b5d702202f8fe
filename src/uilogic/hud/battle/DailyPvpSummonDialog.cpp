/*
 * Asks the player to confirm a summon and hands the answer to the battle HUD. setFigures has to
 * come before the dialog enters, since onEnter writes the figures just once. The check mark is
 * read from the HUD at each showing and after each tap on it, so the dialog keeps no copy.
 */
#include "uilogic/hud/battle/DailyPvpSummonDialog.h"

#include "common/Format.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

enum Tag { kDialog = 30002, kCost = 1, kLeft = 2, kTipMark = 201 };

constexpr int kDepth = 134;  // over the battle HUD and its conversations

// A negative figure stands for a missing row: -1 gives "-", while 0 is shown as 0.
std::string figure(int value) { return value < 0 ? "-" : Utils::makeStr("%d", value); }

}  // namespace

ZORQ_SCREEN(DailyPvpSummonDialog, .layout = "DailyPvpSummonDialog.layout", .depth = kDepth);

DailyPvpSummonDialog::DailyPvpSummonDialog() {
  on("onMenuItemWakeUpMonstersSureClicked", [this] {
    // Fetched before the closing, so that afterwards only this local is used and nothing of the
    // dialog.
    FightingUI* hud = FightingUI::current();
    uiMgr().closeScreen(this);
    if (hud) hud->confirmSummon();
  });
  on("onMenuItemWakeUpMonstersCancelClicked", [this] { uiMgr().closeScreen(this); });
  on("onDailyPvpWakeMonsterTipClicked", [this] {
    if (FightingUI* hud = FightingUI::current()) hud->toggleSummonTip();
    showTip();
  });
  answerKeys("onMenuItemWakeUpMonstersSureClicked", "onMenuItemWakeUpMonstersCancelClicked");
  blockTouchesBehind();
}

void DailyPvpSummonDialog::onEnter() {
  UILayer::onEnter();
  label(kDialog, kCost).setString(figure(mCost));
  label(kDialog, kLeft).setString(figure(mLeft));
  showTip();
}

void DailyPvpSummonDialog::showTip() {
  const FightingUI* hud = FightingUI::current();
  node(kDialog, kTipMark).setVisible(hud && hud->summonTipShown());
}
