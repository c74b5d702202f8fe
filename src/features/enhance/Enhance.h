#pragma once

// What the rest of the game may name of the equipment screen (strengthening, inlaying, baptism, fusion and the rest);
// the other headers of this folder are its own.

/// Opens the equipment screen on its first tab.
void showEquipmentUI();

/// Opens the equipment screen on a tab (-1 its default), a worn position from 1 (-1 none) and, for the composition
/// tab, a material. False when nothing opened.
bool showEquipmentUIOn(int tab, int equipPos, int materialId);

/// Turns the equipment screen to the tab, when it is open.
void cutEquipmentTab(int tab);
