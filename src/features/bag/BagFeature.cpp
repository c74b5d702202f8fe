// The one place that joins the bag to the rest of the game.

#include "features/bag/BagUI.h"
#include "uilogic/UIMgr.h"

namespace bag {

/// Opens the hero's screen, unless it is open.
void showBagUI() { uiMgr().show<BagUI>(); }

}  // namespace bag
