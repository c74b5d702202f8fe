#pragma once

// How the hall of fame's manager asks after its screen and closes it.

/// Whether the hall of fame's screen is open.
bool isFamousHallUIOpen();

/// Closes the hall of fame's screen, if it is open.
void closeFamousHallUI();
