#pragma once

// What core asks before it tips the main role's figures that rose, as a piece is worn or a collection is made.

/// A screen that shows the rise itself sets `quiet`, and the tip is not shown.
/// - FashionCollectUI: while it is open.
struct RiseTipAsked {
  bool* quiet = nullptr;
};
