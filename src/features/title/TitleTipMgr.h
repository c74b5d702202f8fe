#pragma once

#include <vector>

/// What a title tip tells.
enum class TitleTipType { Got = 0, Expired = 1 };

struct TitleTipData {
  int titleId = 0;
  TitleTipType type = TitleTipType::Got;
};

/// The title tips that wait for the town HUD. The honour notices queue them, the tip layer takes them. Main thread
/// only.
class TitleTipMgr {
 public:
  /// The title tips of the game under way; null while there is none.
  static inline TitleTipMgr* mCurrent = nullptr;

  void addTitlesNewGet(int titleId, TitleTipType type) { mPending.push_back({titleId, type}); }
  const std::vector<TitleTipData>& pending() const { return mPending; }
  void clear() { mPending.clear(); }
  /// Forgets the waiting news of a title got: the player has met that title in the list already.
  void dropGot(int titleId) {
    std::erase_if(mPending, [titleId](const TitleTipData& tip) {
      return tip.titleId == titleId && tip.type == TitleTipType::Got;
    });
  }

 private:
  std::vector<TitleTipData> mPending;
};
