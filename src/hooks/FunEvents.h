#pragma once

#include <string>

// What the game tells the pastimes of the entertainment hub.

/// The twist eggs' clock counted one more second; `serverTime` is the server's time that it now stands at.
/// - TwistEggMgr::freshTwistEggInfo, then FunnyActStateMgr::capsuleToyFree.
struct TwistEggSecondPassed {
  int serverTime = 0;
};

/// The bag's egg ticket or the day's schedule asks for the twist-egg machines.
/// - showTwistEggUI, unless they are open already.
struct TwistEggWanted {};

/// An activity raised the day's activity points, and the tip that says so, `text`, is to rise in the window's middle.
/// A screen whose panel fills the middle, where the tip would stand over what it shows, sets `*held` and tells the
/// tip itself where it leaves room.
/// - TwistEggUI, from a draw's request while it is open: inside the result panel once the draw's eggs are up.
struct ActivityPointsTipAsked {
  std::string text;
  bool* held = nullptr;
};
