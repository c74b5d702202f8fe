// The one place that joins the copies to the game.

#include "features/copy/BattleFaileUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/CityAwardUI.h"
#include "features/copy/TreasureBoxUI.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(Copies) {
  // What a copy shows as it ends: the player is still in it.
  feature.outsideTown<BattleFaileUI>(ScreenPlace::Battle);
  feature.outsideTown<BattleSuccessUI>(ScreenPlace::Battle);
  feature.outsideTown<CityAwardUI>(ScreenPlace::Battle);
  feature.outsideTown<TreasureBoxUI>(ScreenPlace::Battle);
}
