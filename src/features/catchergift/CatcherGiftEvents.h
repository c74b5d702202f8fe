#pragma once

// What the gift catcher's manager and game tell its settlement, which listens while it is open. Main thread.

/// The game ended while the settlement stood open, as the HUD's leave opened it: it can no longer be gone back into.
struct CatcherGameEnded {};

/// The server refused to turn a card: the cards take a press again.
struct CatcherFlopRefused {};

/// The server refused the way to town.
struct CatcherFinishRefused {};

/// The cards of the catch came: the settlement shows them face down.
struct CatcherCardsDealt {};

/// The card `card` (from 1) turned up `count` of `itemId`.
struct CatcherCardTurned {
  int itemId = 0;
  int count = 0;
  int card = 0;
};
