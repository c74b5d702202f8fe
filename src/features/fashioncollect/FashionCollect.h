#pragma once

// What the rest of the game may name of the fashion collection; the other headers of this folder are its own. The
// town HUD's marks read the manager (FashionCollectMgr::mCurrent) to tell whether a material can go onto a
// collection.

#include "features/fashioncollect/FashionCollectMgr.h"

/// Opens the fashion collection on what the manager holds.
void showFashionCollectUI();
