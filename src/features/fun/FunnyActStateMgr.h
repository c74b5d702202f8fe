#pragma once

#include <map>
#include <string>

/// Which pastime can be played for free now, for the HUD's light and the hub's cards, and the flags by which a
/// pastime remembers that its screen is to open on the next state answer. Main thread
/// only.
///
/// The kinds: 1 money tree, 2 lottery, 3 dice, 4 twist eggs, 5 wishing well.
class FunnyActStateMgr {
 public:
  /// The pastimes' states of the game under way; null while there is none.
  static inline FunnyActStateMgr* mCurrent = nullptr;

  enum Kind { kMoneyTree = 1, kLottery = 2, kDiceGame = 3, kToyGame = 4, kWishingWell = 5 };

  FunnyActStateMgr();

  void initMap();
  /// A kind outside 1 to 5 is ignored.
  void setFunnyActMapState(int kind, bool free);
  bool checkFunnyActIsCanFreePlay(int kind) const;
  /// The key of the kind in the pastimes' table; " " for any other.
  static std::string findTypeStr(int kind);

  /// Each recomputes its own kind's mark from what its manager or the answer says.
  void moneyTreeFree(int shakesUsed);
  void lotteryFree(int drawsUsed, int extraFreeDraws);
  void diceGameFree();
  void capsuleToyFree();
  void treviFreeState();

  /// Asks for the money tree's state without opening its panel.
  void reqMoneyTreeState();

  bool mIsMoneyTreeReq = false;
  bool mIsLotteryReq = false;
  bool mIsCapsuleReq = false;
  bool mIsDiceReq = false;

  static inline std::map<int, bool> m_FunnyActStateMap;
};

namespace fun {

FunnyActStateMgr* states();
/// Lights the HUD's entertainment button while some pastime the character may play is free, and puts it out else.
void funnyActFreePlayEffect();

}  // namespace fun
