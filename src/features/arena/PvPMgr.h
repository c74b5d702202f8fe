#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "protocol/records/Item.h"
#include "protocol/records/Pet.h"
#include "protocol/records/Pvp.h"

struct ack_begin_pvp;
struct ack_freshman_begin_pvp;
struct ack_pvp_exchange_itemlist;
struct ack_pvp_point_exchange;

/// One offer of the arena's point shop.
struct PvpShopData {
  int goodsId = 0;
  int itemId = 0;
  int price = 0;  ///< in arena points
};

/// The battle properties of the opponent, as the begin answer lists them after its records.
struct ArenaOpponentProps {
  int maxHp = 0;
  int attack = 0;
  int defence = 0;
  float hit = 0;
  float dodge = 0;
  float crit = 0;
  int critResist = 0;
  int critDamage = 0;
  int holyDefence = 0;
  int tenacity = 0;
  int holyDamage = 0;
};

/// The stored character that the player fights: the opponent's card, then what the begin answer adds to it.
struct ArenaOpponent {
  int roleId = 0;
  std::string name;
  int level = 0;
  int templateId = 0;
  int rank = 0;
  int battleForce = 0;
  obj_roleBattleProp record;
  std::vector<obj_soulstar_skill> soulStarSkills;
  ArenaOpponentProps props;
  bool hasPet = false;
  obj_petBattleProp pet;
  bool hasRetinue = false;
  obj_retinueBattleProp retinue;
  bool hasCutePet = false;
  int cutePetId = 0;
};

/// The ranked arena, in which the player challenges another player's stored character: the player's rank, the
/// opponents and the fight log, the opponent of the fight under way, the first guided fight, and the point balance
/// with its exchange shop. The arena screens call it and are refreshed by it. `PvPMgr::mCurrent`. Main thread
/// only.
class PvPMgr {
 public:
  /// The arena of the game under way; null while there is none.
  static inline PvPMgr* mCurrent = nullptr;

  virtual ~PvPMgr() = default;

  // Requests. A request with a lock is dropped while an earlier one of its kind waits for its answer.

  /// Everything (`kind` 1), which opens the arena screen, or only new opponents (0).
  static void reqGetPvpData(int kind);
  /// Challenges the opponent at 1-based `index` of the list; another index does nothing.
  void chooseEnemy(int index);
  /// Nothing is sent while the opponents are being refreshed, or for a role that is not in the list.
  void reqBeginPvp(int roleId);
  void reqPvpResult(bool win);
  static void reqGetPvpData4FirstPvp();
  void reqBeginFirstPvp(int roleId);
  void reqFirstPvpResult(bool win);
  /// 0, and nothing sent, while an earlier shop request waits.
  static int reqExchangeShopData();
  static void reqSureMedalExchange(int goodsId, int count);

  // Answers

  void ackGetPvpData(int rank, int awardState, const std::vector<obj_pvp_role>& opponents,
                     const std::vector<obj_pvp_log>& log, int coolDown, int pricePerMinute, int awardValue);
  void ackGetEnemysDatas(const std::vector<obj_pvp_role>& opponents);
  void ackBeginPvp(const ack_begin_pvp& answer, int sceneId);
  void ackPvpResult(bool win, const std::string& awards);
  void ackGetPvpData4FirstPvp(int rank, int times, const std::vector<obj_pvp_role>& opponents);
  void ackBeginFirstPvp(const ack_freshman_begin_pvp& answer);
  void ackFirstPvpResult(bool win, const std::string& awards);
  void ackExchangeShopData(const ack_pvp_exchange_itemlist& answer);
  void ackMedalExchangeResult(const ack_pvp_point_exchange& answer);
  void ackAwardResult() { mAwardState = 0; }

  /// A figure of the rank award as the award panel shows it: the amount, then the name of what it counts.
  static std::string awardLine(int amount, int nameText);
  /// What the award of the player's rank gives, as the award panel lists it, without the figures that give nothing;
  /// empty for a rank without an award.
  std::string rankAwardText() const;
  /// Tells why the server refused a claim of the rank award, and gives true; false, with nothing told, for a claim
  /// that it gave.
  static bool tipClaimRefused(int errorCode);

  // Lookups

  std::optional<obj_pvp_role> getEnemyInfo(int roleId) const;
  /// INT_MAX outside 1..count.
  int getEnemyIdByIndex(int index) const;
  std::vector<PvpShopData> getPvpShopData() const { return mExchangeGoods; }
  std::optional<PvpShopData> getPvpGoodsData(int goodsId) const;

  void setPvpPoints(int points) { mPoints = points; }
  int getPvpPoints() const { return mPoints; }
  int getRank() const { return mRank; }
  int getAwardState() const { return mAwardState; }
  bool getLastResult() const { return mLastResult; }
  const ArenaOpponent& opponent() const { return mOpponent; }
  const std::vector<obj_pvp_role>& enemies() const { return mEnemies; }
  const std::vector<obj_pvp_log>& battleLog() const { return mLog; }
  /// Whether the shop's list came since the arena screen was last opened by a data answer.
  bool isExchangeLoaded() const { return mExchangeLoaded; }

 private:
  /// Takes the opponent's card into the snapshot; false when `roleId` is not in the list.
  bool takeCard(int roleId);
  void showResult(bool win, const std::string& awards);
  /// Opens the arena screen if it is closed and fills its ladder.
  void showLadder(const std::vector<obj_pvp_log>& log);
  static void enterArena(int sceneId);

  int mRank = 0;
  bool mLastResult = false;
  int mAwardState = 0;
  int mAwardPoints = 0;  // the arena points that the rank award gives, as the ladder's answer tells them
  bool mExchangeLoaded = false;
  int mPoints = 0;
  ArenaOpponent mOpponent;
  std::vector<obj_pvp_role> mEnemies;
  std::vector<obj_pvp_log> mLog;
  std::vector<PvpShopData> mExchangeGoods;
};
