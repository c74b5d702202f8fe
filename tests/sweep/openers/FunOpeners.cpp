// The entertainment hub's screens, as a player who has played a while meets them.

#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/Fun.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kSeasonedLevel = 20;  ///< every pastime's card shows

}  // namespace

ZORQ_SWEEP_OPENER(FunnyActUI) {
  World::mMainRole->setLvl(kSeasonedLevel);
  showFunnyActUI();
}

ZORQ_SWEEP_OPENER(AdventureAwardUI) { showAdventureAwardUI(0); }

/// The piece on the start, where the state of a new day leaves it.
ZORQ_SWEEP_OPENER(DiceGameUI) {
  fun::dice()->mCurCell = 0;
  showDiceGameUI();
}
