#pragma once

#include <optional>

// What the award centre's managers tell the award centre while it is on the stage, and what they ask of it.

/// The login days and the day's awards came: `days` logged in, whether today's award is taken and whether the VIPs'
/// award waits.
struct LoginAwardStateArrived {
  int days = 0;
  bool loginTaken = false;
  bool vipAvailable = false;
};

/// A login award was taken: the VIPs' (`vip`) or today's flies from its slot.
struct LoginAwardTaken {
  bool vip = false;
};

/// The level award's page changed; `shown` when its state came, not when it was taken.
struct LevelAwardChanged {
  bool shown = false;
};

/// The role awards' states came (RoleAwardMgr holds them).
struct RoleAwardStatesChanged {};

/// The friends invited came anew (FriendInviteCodeMgr holds them).
struct FriendInviteChanged {};

/// The invitation code that the player gave was accepted: the entry of a code closes.
struct FriendInviteCodeAccepted {};

/// Whether the award centre is open.
bool isLoginAwardUIOpen();

/// The invitation award that the open award centre has selected; none while it is closed.
std::optional<int> selectedInviteAward();
