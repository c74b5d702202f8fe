#pragma once

// What the rest of the game may name of the wardrobe; the other headers of this folder are its own. The game and the
// screens that dress or preview the main role read the manager (WardrobeMgr::mCurrent): the outfits owned and worn.

#include "features/wardrobe/RolePreview.h"
#include "features/wardrobe/WardrobeMgr.h"
