#pragma once

// What the quest guidance asks of the features above the quests, when a quest leads the player to one of their
// screens: the feature that owns the screen opens it.

/// A quest of equipment work (strengthening, baptism) leads the player to the equipment screen.
/// - EquipTransformationUI: opens on its first tab.
struct EquipmentWorkLed {};

/// A quest of the fashion collection leads the player to its screen.
/// - FashionCollectUI: opens.
struct FashionCollectionLed {};
