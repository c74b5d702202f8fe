#pragma once

// What the rest of the game may name of the alliances; the other headers of this folder are their own.

#include "features/alliance/AllianceMgr.h"

/// Opens the alliances' screen on the bonds that the manager holds.
void showAllianceUI();
