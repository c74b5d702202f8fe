#pragma once

// What the answers to work on equipment tell the enhancement screen, beyond what GameEvents.h tells everyone.

/// A strengthening succeeded and gave this much experience (0 where levels are bought outright).
struct StrengthExpGained {
  int exp = 0;
};

/// The server refused a strengthening: what the screen took ahead of the answer is to be given back.
struct StrengthenRefused {};

/// The server answered a promotion: the promote button stops waiting, and after a refusal it is set by the materials
/// again (after a success the piece's refresh sets it).
struct PromotionAnswered {
  bool refused = false;
};

/// A baptism or its recovery succeeded for this slot; the piece's new data came with the equipment notice before it.
struct BaptizeAnswered {
  int equipIndex = 0;  ///< the worn slot, from 0
  int slotQuality = 0;
  int slotIndex = 0;
  bool recovered = false;
};
