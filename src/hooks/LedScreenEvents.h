#pragma once

// What the quests and the daily schedule ask of the features above them when they lead the player to one of their
// screens: the feature that owns the screen opens it.

/// A quest or the daily schedule leads the player to the retinues.
/// - RetinueUI: opens (showRetinueUI).
struct RetinueScreenLed {};

/// A quest of the constellations leads the player to their screen.
/// - StarUI: opens (showStarUI).
struct ConstellationScreenLed {};
