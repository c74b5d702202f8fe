// The battle HUD's own dialogs, over the fight of the sweep's place.

#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/DailyPvpSummonDialog.h"

ZORQ_SWEEP_OPENER(DailyPvpSummonDialog) {
  uiMgr().show<DailyPvpSummonDialog>([](DailyPvpSummonDialog& dialog) { dialog.setFigures(20, 2); });
}
