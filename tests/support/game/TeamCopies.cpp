/*
 * Walks the menus by pressing items by their handlers' names, and waits for each screen to open
 * before going on.
 */
#include "support/game/TeamCopies.h"

#include "features/activity/ActivityUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "support/game/Journey.h"
#include "support/game/Places.h"
#include "uilogic/UIMgr.h"

namespace test {

void openTeamCopies(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  press(journey, "onDescAwardTouchUpInsideClicked", places::kHiredAllies);
  press(journey, "onMenuItemGoToActivityClicked");
  // Waited for as well, so that the caller's next press finds the dialog there.
  journey.waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the team copies");
}

}  // namespace test
