// The one place that joins the alliance's screen to the game: the town HUD's button that opens it.

#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Alliance) {
  // TODO(AllianceMgr::reqAllianceJoinActivity): ask it as the button opens the screen.
  feature.button({.handler = "onMenuItemAllianceSysClicked", .action = [] { uiMgr().showAllianceUI(); }});
}
