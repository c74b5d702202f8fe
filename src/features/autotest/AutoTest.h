#pragma once

#include <vector>

// What the rest of the game may name of the developer test tool; the other headers of this folder are its own.

/// Opens the test tool's screen, from which a developer starts a walk through the features.
void showAutoTestUI();

/// Whether a run is being recorded: the server has switched the tool on and a tester started it.
bool testToolRecords();

/// Whether the run under way is the pet-elite run, whose pets fight on their own.
bool testToolInPetEliteRun();

/// The connection to the server broke: a run under way stops, while the tool is switched on.
void testToolConnectionLost();

/// The character has entered the game: the tool, while switched on, forgets what it had gathered.
void testToolEnteredGame();

/// A portal into a copy leads to these scenes, which a run goes through.
void setTestToolCopyTargets(const std::vector<int>& scenes);
