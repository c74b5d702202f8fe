#pragma once

// What the rest of the game may name of the constellations; the other headers of this folder are their own. The
// main role owns their manager (MainRole::mConstellationMgr), whose pages and chances its neighbours read.

#include "features/constellation/ConstellationMgr.h"

/// Opens the constellation screen, a new one each time: the answers reach it as a UI message.
void showStarUI();
