#pragma once

// What the game tells the town HUD of the main character's save, the answer that brings its balances, its energy and
// its VIP standing: until it comes those figures are not known, and the HUD shows none of them rather than a 0 that
// it would take back.

/// The save of the main character has come and its figures are taken (app's save handler; the town HUD's frame).
struct RoleSaveArrived {};
