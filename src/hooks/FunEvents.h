#pragma once

// What the game tells the pastimes of the entertainment hub.

/// The twist eggs' clock counted one more second; `serverTime` is the server's time that it now stands at.
/// - TwistEggMgr::freshTwistEggInfo, then FunnyActStateMgr::capsuleToyFree.
struct TwistEggSecondPassed {
  int serverTime = 0;
};

/// The bag's egg ticket or the day's schedule asks for the twist-egg machines.
/// - showTwistEggUI, unless they are open already.
struct TwistEggWanted {};
