// The quests' screens, as a player meets them.

#include "app/game/Game.h"
#include "features/quest/TaskDialog.h"
#include "sweep/Openers.h"

namespace {

constexpr int kElder = 2001;  ///< who gives the first quest

}  // namespace

ZORQ_SWEEP_OPENER(TaskDialog) {
  TaskDialog::mCurrent->setNpc(kElder, "The embers still glow.");
  TaskDialog::mCurrent->showDialog();
}
