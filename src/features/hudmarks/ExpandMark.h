#pragma once

/// Whether a feature whose icon folds under the town HUD's expand button waits for the player: an award of the pet
/// album, a star to light, a pet that is new, can evolve or could cheer, a weapon to enchant, a fashion to put on, or a
/// retinue's skill, psychic or feeding. Each counts from the level of its guidance row; the album's, the stars' and
/// the pets' stay shut without one, the others open. An absent manager has nothing waiting. Main thread only.
bool checkExpandButtonHasEffect();
