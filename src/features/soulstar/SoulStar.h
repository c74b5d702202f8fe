#pragma once

// What the rest of the game may name of the soul stars; the other headers of this folder are their own.

/// Asks for the soul stars again and opens their screen, which the answer fills.
void showSoulStarUI();
