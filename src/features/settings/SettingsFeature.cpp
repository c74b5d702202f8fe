// The one place that joins the settings to the game.

#include "features/settings/Settings.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(Settings) {
  feature.button({.handler = "onMenuItemSettingClicked", .action = [] { showSystemSettingUI(); }});
}
