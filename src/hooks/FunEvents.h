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
/// A screen whose panel fills the middle, where the tip would stand over what it shows, sets `*held` and asks for the
/// tip itself once the panel has gone.
/// - TwistEggUI, from a draw of ten eggs until their panel is closed.
struct ActivityPointsTipAsked {
  std::string text;
  bool* held = nullptr;
};
