#pragma once

// What the game tells the pastimes of the entertainment hub.

/// The twist eggs' clock counted one more second; `serverTime` is the server's time that it now stands at.
/// - TwistEggMgr::freshTwistEggInfo, then FunnyActStateMgr::capsuleToyFree.
struct TwistEggSecondPassed {
  int serverTime = 0;
};
