// The one place that joins the settings to the game.

#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Settings) {
  feature.button({.handler = "onMenuItemSettingClicked", .action = [] { uiMgr().showSystemSettingUI(); }});
}
