#pragma once

// What the gift catcher's manager tells its settlement, which listens while it is open. Main thread.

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
