#pragma once

// What belongs to the guild as a whole: its hall, its news and its shop.

#include <string>
#include <vector>

#include "features/guild/GuildData.h"
#include "protocol/messages/Guild.h"

/// The guild's hall record and its two countdowns. Main thread only.
class GuildRoomMgr {
 public:
  /// The guild's hall of the game under way; null while there is none.
  static inline GuildRoomMgr* mCurrent = nullptr;

  static void reqGuildInfo();

  void ackGuildRoomData(const GuildRoomData& data);
  /// Rewrites the paid donations left on the donation panel that is open.
  void showRemainRmbTimes();
  /// The guild's level, from its wealth and construction.
  int guildLevel() const;

  GuildRoomData mData;
  int mMaxMember = 0;  ///< of the guild's level; the hall writes it
  int mDismissTime = 0;
  int mTransferTime = 0;  ///< the hall counts it down
  /// The town HUD's guild button was pressed: the next record opens the hall or the directory.
  bool mOpenOnNextRecord = false;
};

/// The guild's news, in arrival order. Main thread only.
class GuildNewsMgr {
 public:
  /// The guild's news of the game under way; null while there is none.
  static inline GuildNewsMgr* mCurrent = nullptr;

  static constexpr int kPageSize = 50;
  /// Unlike the directory's, the news's last page start.
  static constexpr int kNoPage = 1000;

  void reqGuildNewsData(int start, int end);
  /// Taken only while the news panel is open; a line whose time is held already is skipped.
  void ackGuildNewsData(const std::vector<obj_guild_log_info>& logs, int start);

  const GuildNewsData* getGuildNewsDataByIndex(int index) const;
  int getNewsSize() const { return static_cast<int>(mNews.size()); }
  void clearData();

 private:
  std::vector<GuildNewsData> mNews;
};

/// Told when the hall's data came, for the open hall.
struct GuildHallDataCame {
  const GuildRoomData* data = nullptr;
};

/// Told when news lines came for the open news panel: `texts` are the new lines, and rows [from, to) are to be added.
struct GuildNewsAdded {
  const std::vector<std::string>* texts = nullptr;
  int from = 0;
  int to = 0;
};

/// Told when the news are emptied.
struct GuildNewsCleared {};

/// Told when the guild shop's manager has news for the shop's screen: a stock arrived, the refresh may be pressed
/// again, a paid refresh went through, goods were bought, or the server refused, with the text that says why.
struct GuildShopNews {
  enum What { kListed, kRefreshable, kRefreshed, kBought, kRefused };
  What what = kListed;
  int textId = 0;  ///< for kRefused
};

/// The guild shop's two stocks. Its screen is the shop's. Main thread only.
class GuildShopMgr {
 public:
  /// The guild shop's stocks of the game under way; null while there is none.
  static inline GuildShopMgr* mCurrent = nullptr;

  void reqGuildShopDataList();
  void reqUpGuildShopDataList();
  void reqBuyGuildShopGoods(int goodsId);
  void reqGuildOccupyStoreList();
  void reqGuildOccupyStoreBuy(int goodsId, int count);

  void ackGuildShopDataList(int result, int nextRefresh, int refreshesUsed,
                            const std::vector<obj_store_goods_info>& goods);
  void ackUpGuildShopDataList(int result, int ignored, int refreshesUsed);
  void ackBuyGuildShopGoods(int result, int, int, int goodsId);
  void ackGuildOccupyStoreList(ack_guild_occupy_store_list& answer);
  void ackGuildOccupyStoreBuy(const ack_guild_occupy_store_buy& answer);

  /// Lower required occupation first, then the lower goods id.
  static bool comparerByoccupied(const obj_occupy_store_goods_info& a, const obj_occupy_store_goods_info& b);

  void clearData();
  int getDataSize() const { return static_cast<int>(mGoods.size()); }
  const GuildShopData* getGuildShopDataByIndex(int index) const;
  int getGuildShopDataIndex(int goodsId) const;
  /// Removes the first offer of that goods id.
  void deleteItemByIndex(int goodsId);

  int getNextUpdateTime() const { return mNextUpdateTime; }
  void setNextUpdateTime(int seconds) { mNextUpdateTime = seconds; }
  int getUpdateNum() const { return mUpdateNum; }
  void setUpdateNum(int count) { mUpdateNum = count; }

  const std::vector<obj_occupy_store_goods_info>& getOccupyStoreGoods() const { return mOccupyGoods; }
  const obj_occupy_store_goods_info* getOccupyStoreGoodInfoByIndex(int index) const;
  const obj_occupy_store_goods_info* getOccupyGoodInfoByGoodIndex(int goodsId) const;

  int mShopKind = 0;  ///< 0 the ordinary shop, 1 the occupied store; the screen writes it
  int mOccupation = 0;
  bool mHasFreeRefresh = false;
  bool mHasAnyRefresh = false;

 private:
  void countRefreshes(int refreshesUsed);

  std::vector<GuildShopData> mGoods;
  std::vector<int> mGoodsIds;
  int mNextUpdateTime = 0;
  int mUpdateNum = 0;
  std::vector<obj_occupy_store_goods_info> mOccupyGoods;
};
