#pragma once

// What the rest of the game may name of the gift-catcher copy; the other headers of this folder are the copy's own.
// The manager (CatcherGiftCopyMgr::mCurrent) is told by the bag's ticket where the player came from.

#include "features/catchergift/CatcherGiftCopyMgr.h"

/// Opens the settlement of the copy, closing the chat.
void showFunPlaySettlementUI();

/// Opens the copy's entrance.
void showFunPlayUI();
