#pragma once

// What the quests and the daily schedule ask of the features above them when they lead the player to one of their
// screens: the feature that owns the screen opens it, or makes ready for what the player is led to do there.

/// A quest or the daily schedule leads the player to the retinues.
/// - RetinueUI: opens (showRetinueUI).
struct RetinueScreenLed {};

/// A quest's guidance has the player open a pet egg: the pet that it brings is put to use at once.
/// - PetNews: keeps it for the pets' answer that brings the new pet.
struct PetEggGuided {};

/// A quest of the constellations leads the player to their screen.
/// - StarUI: opens (showStarUI).
struct ConstellationScreenLed {};
