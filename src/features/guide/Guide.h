#pragma once

// What the rest of the game may name of the guidances; the other headers of this folder are their own. The screens on
// a guidance's road read and clear its flag in the manager (NewGuildMgr::mCurrent), and the game tells the story
// before and after the opening fight.

#include "features/guide/NewGuildMgr.h"

/// The story's lines on a dark screen: those before the opening fight with `begin`, else those after it.
void showNewbie(bool begin);
/// Explains the controls before the opening fight, which starts when the player closes it.
void showoperateUI();
