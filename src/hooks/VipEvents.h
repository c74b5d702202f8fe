#pragma once

namespace engine {
class Node;
}

// What the characters ask of the VIP badges, which a feature above core draws.

/// A character's VIP badge is due: the feature that draws it puts a new node into `badge`, or leaves it null.
/// - VipUI::showVipLevel: the badge of (level, tag, no width).
struct VipBadgeWanted {
  int level = 0;
  int tag = 0;
  engine::Node** badge = nullptr;
};
