// The copies' screens, as a player meets them at a copy's end.

#include "features/copy/Copy.h"
#include "features/copy/CopyResults.h"
#include "features/copy/TreasureBoxUI.h"
#include "protocol/messages/Copy.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kWoods = 503001;

}  // namespace

ZORQ_SWEEP_OPENER(BattleSuccessUI) { showPass(kWoods, 75, 12, 3, true, true); }

ZORQ_SWEEP_OPENER(CityAwardUI) {
  obj_dungeawawrd floor;
  floor.firstNumber = 1205;
  floor.gold = 20;
  floor.awardText = "gold 5*1;item 101*2";
  allDungecopyWard(2, {floor}, false);
}

ZORQ_SWEEP_OPENER(TreasureBoxUI) {
  // Its creator sets both times, or it would count from 0 and never leave. The award waits for the server's answer,
  // which a box's tap asks for.
  uiMgr().show<TreasureBoxUI>([](TreasureBoxUI& boxes) {
    boxes.mChoiceSeconds = 10;
    boxes.mStaySeconds = 15;
  });
}
