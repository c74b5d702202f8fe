#pragma once

// What the rest of the game may name of the bag and its items; the other headers of this folder are the bag's own.
// The screens that show equipment work out what they show as the bag does, from the tables alone (BagTools).

#include "features/bag/BagTools.h"

/// Opens the bag on the hero's sheet.
void showBagUI();

// What the bag tells the features above it when the player uses one of their items; the bag then steps aside, as for
// any screen that it hands over to.

/// A ticket of the gift catcher was used while its activity is open.
/// - catchergift's declaration: opens the catcher's game, as entered from the bag.
struct CatcherTicketUsed {};

/// A ticket of the wake boss was used at the level that opens it.
/// - wakeboss's declaration: asks for the boss's data and opens its screen.
struct WakeBossTicketUsed {};
