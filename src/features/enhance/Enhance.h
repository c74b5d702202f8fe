#pragma once

// What the rest of the game may name of the equipment screen (strengthening, inlaying, baptism, fusion and the rest);
// the other headers of this folder are its own.

/// Opens the equipment screen on its first tab.
void showEquipmentUI();

/// Turns the equipment screen to the tab, when it is open.
void cutEquipmentTab(int tab);
