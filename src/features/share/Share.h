#pragma once

// What the rest of the game may name of sharing the game; the other headers of this folder are its own.

/// Opens what sharing the game earns: the first share's award and one cell of the daily or weekly award.
void showShareUI();
