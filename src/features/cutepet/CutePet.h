#pragma once

// What the rest of the game may name of the cute pets; the other headers of this folder are their own. The alliance's
// screens and the equipment's composition read and ask the manager (CutePetMgr::mCurrent): the cute pets owned, the
// one taken on and the bag of their materials.

#include "features/cutepet/CutePetMgr.h"
