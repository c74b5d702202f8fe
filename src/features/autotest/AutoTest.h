#pragma once

// What the rest of the game may name of the developer test tool; the other headers of this folder are its own.

/// Opens the test tool's screen, from which a developer starts a walk through the features.
void showAutoTestUI();
