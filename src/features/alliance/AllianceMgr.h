#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/world/BattleProp.h"
#include "engine/base/Geometry.h"
#include "protocol/records/Pvp.h"
#include "protocol/records/Social.h"

struct obj_battle_prop;
struct obj_item;

/// A player who asked the player into an alliance and waits for the answer.
struct CoalitionRole {
  std::string name;
  int serverId = 0;
  int roleId = 0;
  /// The player's answer, sent and not yet agreed by the server.
  bool accepted = false;
};

/// A red gift that an ally handed out and the player has not opened yet.
struct AllianceRedGiftInfo {
  int firstKey = 0;
  int giftId = 0;
  int secondKey = 0;
  std::string firstText;
  std::string secondText;
  int itemId = 0;
  int itemCount = 0;
};

/// A firework of the show that a present sets off.
struct FireworksData {
  engine::Point position;
  float start = 0;  ///< seconds after the show began
  int effectId = 0;
};

/// The alliances between two players: the lists of the alliance screen (the player's allies, the six boards and a
/// search), the requests that wait for the player's answer, the red gifts, the coalition items of the mosaic and its
/// properties, and the fireworks of a present. It asks the server and keeps what it answers; the open alliance screen
/// is refreshed from here. Main thread only.
class AllianceMgr {
 public:
  /// The alliances of the game under way; null while there is none.
  static inline AllianceMgr* mCurrent = nullptr;

  static constexpr int kPageRows = 7;
  static constexpr int kSearchRows = 500;
  enum Kind { kAllies = 0, kSearch = 7 };

  AllianceMgr();
  ~AllianceMgr();
  AllianceMgr(const AllianceMgr&) = delete;
  AllianceMgr& operator=(const AllianceMgr&) = delete;

  // Requests

  static void reqAllianceDailyBless(int roleId, int serverId);
  static void reqAllianceDailyBlessAll();
  static void reqAllianceGivePresent(int itemId, int roleId, int serverId, const std::string& name);
  static void reqAllianceUseGiftRmb(int itemId, int roleId, int serverId);
  static void reqAllianceCoalition(int roleId, int serverId, const std::string& name);
  /// A search (kind 7) refuses, with a tip, a name of fewer than three bytes once its spaces are trimmed.
  static void reqAllianceGetRankList(int kind, int page, int count, const std::string& name, int roleId, int serverId);
  static void reqAllianceUnCoalition(int roleId, int serverId, int proposer);
  static void reqAllianceJoinActivity();
  static void reqAllianceBeCoalitionConfirm(bool accept, int roleId, int serverId, const std::string& name);
  static void reqAllianceGetRedGift(int firstKey, int giftId, int secondKey);
  static void reqCoalitionItemsList();
  /// Nothing is sent when that item sits in that slot already.
  void reqAlliancePutOnMosaic(int slot, int itemId) const;
  /// Nothing is sent when no item sits in the slot.
  void reqAlliancePutOffMosaic(int slot) const;
  static void reqAllianceGetCoalitionRequestRecords();
  static void reqAllianceGetCoalitionOperateRecords();
  static void reqAllianceGetRoleInfo(int roleId, int serverId);

  /// The name that a search sends: without its leading spaces, and without a trailing space when that is the first
  /// space left; none when fewer than three bytes are left.
  static std::optional<std::string> searchName(const std::string& typed);
  /// Pages of seven for a board of `total` rows; one for none.
  static int pageCount(int total) { return total <= 0 ? 1 : (total - 1) / kPageRows + 1; }

  // Answers, with a result of 0

  void ackAllianceDailyBless();
  void ackAllianceDailyBlessAll();
  void ackAllianceGivePresent();
  void ackAllianceUseGiftRmb();
  void ackAllianceCoalition();
  /// Joining the alliances' activity changes nothing here.
  static void ackAllianceJoinActivity() {}
  /// An ally who ends the alliance is seen in the next list; the notice itself changes nothing.
  static void notifyAllianceUnCoalition() {}
  void ackAllianceGetRankList(int kind, int page, int total, const std::vector<obj_aliance_rank_role>& rows);
  void ackAllianceUnCoalition();
  void notifyAllianceBeCoalition(int roleId, int serverId, const std::string& name);
  void ackAllianceGetCoalitionRequestRecords(const std::vector<obj_aliance_desc_role>& requests);
  void ackAllianceBeCoalitionConfirm(int roleId);
  void notifyAllianceCoalitionResult(int roleId);
  void notifyAllianceDistributeRedGift(const AllianceRedGiftInfo& gift);
  static void ackAllianceGetRedGift(const std::vector<obj_item>& items);
  void ackCoalitionOItemsList(const std::vector<obj_coalition_item>& items);
  static void ackAlliancePutOnMosaic(int errorCode);
  static void ackAlliancePutOffMosaic(int errorCode);
  void notifyAllianceCoalitionItemChange(const std::vector<obj_coalition_item>& items);
  void notifyAllianceMosaicPropInfo(const obj_battle_prop& props);
  void ackAllianceGetCoalitionOperateRecords(const std::vector<obj_aliance_operate_records>& records);
  void ackAllianceGetRoleInfo(const std::vector<obj_aliance_rank_role>& rows);
  /// Ten fireworks over the upper screen, one every two thirds of a second, behind any still waiting.
  void createFireworksEffect();
  /// The timer's step: what is due goes off; with nothing left the timer stops.
  void startShowFireworksSchedule(float seconds);
  /// The town HUD's answers to the oldest request.
  void answerOldestRequest(bool accept);
  /// The town HUD opens the oldest red gift.
  void openOldestRedGift();
  /// The town HUD's red gift closed unopened: the oldest is let go.
  void dropOldestRedGift();
  /// The rankings' looks of listed players, kept for the screen's models.
  void addFashion(const obj_crossServiceRoleFashion_info& record) { mFashions.push_back(record); }

  // Queries

  /// Row `index` of the shown page, from 1.
  const obj_aliance_rank_role* getRoleDataByIndex(int index) const;
  /// The place, from 1, of the last row of that role; 0 for none.
  int findRoleIndexInPage(int roleId, int serverId) const;
  const obj_crossServiceRoleFashion_info* getRoleFashionDataById(int roleId, int serverId) const;
  bool isShowAllianceTipUI() const { return !mRequests.empty(); }
  bool isShowAllianceRedGiftTip() const { return !mRedGifts.empty(); }
  const obj_coalition_item* getAllianceCoalitionByPos(int slot) const;
  /// The item in the slot first, then those in no slot that are not gone.
  std::vector<obj_coalition_item> getAllAllianceCoalitions(int slot) const;
  static std::string getOperateMsgDescByType(int type);

  const std::vector<obj_aliance_rank_role>& rows() const { return mRows; }
  void setRows(std::vector<obj_aliance_rank_role> rows) { mRows = std::move(rows); }
  const std::vector<obj_aliance_rank_role>& searchResults() const { return mSearchResults; }
  const std::vector<CoalitionRole>& requests() const { return mRequests; }
  const std::vector<AllianceRedGiftInfo>& redGifts() const { return mRedGifts; }
  const std::vector<obj_aliance_operate_records>& records() const { return mRecords; }
  const std::vector<obj_coalition_item>& coalitionItems() const { return mItems; }
  const BattleProp& mosaicProps() const { return mMosaicProps; }
  const std::vector<FireworksData>& fireworks() const { return mFireworks; }
  int currentPage() const { return mPage; }
  void setCurrentPage(int page) { mPage = page; }
  int pages() const { return mPageCount; }

 private:
  /// The places of the fireworks, for the screen's size now.
  void initOriginalPos();
  void keepSelection();
  void restoreSelection(int kind);
  static void askShownPage();
  static void showRequestIcon(bool shown);

  std::vector<obj_aliance_rank_role> mRows;
  int mPage = 0;
  int mPageCount = 0;
  std::vector<obj_crossServiceRoleFashion_info> mFashions;
  std::vector<obj_aliance_rank_role> mSearchResults;
  std::vector<CoalitionRole> mRequests;
  obj_aliance_rank_role mPendingSelection{};
  std::vector<obj_aliance_operate_records> mRecords;
  std::vector<AllianceRedGiftInfo> mRedGifts;
  int mSelectFirst = 0;
  std::vector<obj_coalition_item> mItems;
  BattleProp mMosaicProps;
  std::vector<engine::Point> mFireworkPlaces;
  std::vector<FireworksData> mFireworks;
  float mFireworkClock = 0;
};
