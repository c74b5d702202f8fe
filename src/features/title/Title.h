#pragma once

// What the rest of the game may name of the titles; the other headers of this folder are their own.

/// Shows over the town HUD the tips of titles got and run out that wait in the manager.
void showTitleTip();
