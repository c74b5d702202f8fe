#pragma once

// What the rest of the game may name of the copies' chooser and of the screens that end a fight; the other headers of
// this folder are their own. The kinds of copy above answer the chooser's events (hooks/CopyChooserEvents.h) and the
// results' (hooks/CopyResultEvents.h).

#include <string>

#include "config/world/SceneType.h"

/// Opens the copies' chooser for a kind of copy.
void showLevelChooseDialog(SceneType kind);

/// Opens the pass screen of a copy: its time, its best combo and the hits taken, with the battle values where asked.
void showPass(int sceneId, int passTime, int maxCombo, int hitsTaken, bool isCommonCopy, bool showsBattleValues);

/// Opens the defeat screen, with the text and count that the mode gives.
void showFail(const std::string& text, int count);

/// Opens the city award screen; with `backToTown`, its button goes back to the town.
void showCityAwardUI(bool backToTown);

/// Opens the result of a synchronised duel.
void showSynPvpResult(bool won);

/// Opens the screen that tells who killed the hero in the treasure fight.
void showTreasureFightDeadDetailUI(const std::string& killer);
