#pragma once

#include <string>
#include <vector>

struct obj_mysteriousInfo;
struct obj_mysterious;
struct obj_mysterious_special_goods;
struct obj_mysterious_exchange_goods;
struct ack_buyMysterious_printbuy_data;
struct ack_buyMysterious_printbuy_buyprint;

/// One goods of the mysterious merchant, on any of its pages.
struct MysteriousInfo {
  int goodsId = 0;
  int itemId = 0;
  int thirdValue = 0;  ///< carried from the ordinary goods' record
  int moneyType = 0;   ///< 1 diamonds, 2 gold
  int goodsPrice = 0;
  int sixthValue = -1;  ///< carried from the ordinary goods' record
  int remainNum = 0;    ///< purchases left
  int rank = 0;
  bool isLimited = false;
  std::string discountText;  ///< a number, or empty
  std::string goodsDesc;
  int needLvl = 0;  ///< exchanges: the lowest level that may exchange
  int maxLvl = 0;   ///< exchanges: the highest level that sees the goods
  int costItemId = 0;
  int costItemNum = 0;
};

/// One ticket of the shop that the bag may hold, for the panel of what the player owns.
struct ShopPropsInfo {
  int rowIndex = 0;
  std::string iconFile;
  std::string itemName;
  std::string itemDesc;
  int holdCount = 0;
};

/// The mysterious merchant's goods: the ordinary page that the server draws (and draws again for free or for diamonds),
/// the special offers with their limits, and the exchanges by level band. The lists live while the merchant's screen
/// is open; the manager changes a list only when the server agrees, and tells the open screen, which it finds anew each
/// time. Main thread only.
class MySticMerchantMgr {
 public:
  /// The mystic merchant of the game under way; null while there is none.
  static inline MySticMerchantMgr* mCurrent = nullptr;

  /// The screen's pages, which are also the product types of the requests.
  enum ProductType { kNormal = 1, kGold = 2, kSpecial = 3, kExchange = 4, kPrint = 5 };

  MySticMerchantMgr();
  virtual ~MySticMerchantMgr() = default;

  /// Types 1 and 2 ask for the ordinary goods, 3 for the special offers' counts, 4 for the exchanges'; others nothing.
  void reqMysteriousList(int type);
  void reqUpMysteriousList(int type);
  /// On the special page the count goes with it; the ordinary page sends the list's time stamp instead.
  void reqBuyMysteriousGoods(int goodsId, int itemId, int count);
  /// Only while the screen shows the exchanges.
  void reqExchangeProps(int goodsId, int itemId, int count);
  void reqMysteriousSpecialGoodsList();
  void reqMysteriousExchangeGoodsList();
  void reqMysteriousDrawingDada();

  void ackMysteriousList(int result, int nextUpdateTime, int updateCount, int updateGold, int time,
                         const std::vector<obj_mysteriousInfo>& records);
  void ackUpMysteriousList(int result, int updateCount, int updateGold);
  void ackBuyMysteriousGoods(int result, int goodsId, int count);
  void ackExchangeProps(int result, int goodsId, int count);
  void ackMysteriousSpecialGoodsList(const std::vector<obj_mysterious_special_goods>& records);
  void ackMysteriousExchangeGoodsList(const std::vector<obj_mysterious_exchange_goods>& records);
  void ackBuyMysteriousSpeciallist(int ignored, const std::vector<obj_mysterious>& bought);
  void ackBuyMysteriousExchangelist(int ignored, const std::vector<obj_mysterious>& bought);
  void ackMysteriousDrawingDada(const ack_buyMysterious_printbuy_data& message);
  void ackMysteriousPrintExchangeData(const ack_buyMysterious_printbuy_buyprint& message);

  /// The size of list 1 to 4; 0 for another type.
  int getDataSize(int type) const;
  /// Entry `index` of list 1, 2 or 3; null for another type or an index outside the list.
  const MysteriousInfo* getMySticMerchantDataByIndex(int index, int type) const;
  /// The same of list 4, for type 4 only.
  const MysteriousInfo* getMysticMerchantPropsDataByIndex(int index, int type) const;
  /// The position of the first entry with `goodsId` in list 1, 2 or 3; -1 when none, or for another type.
  int getMySticMerchantDataIndex(int goodsId, int type) const;
  int getMySticMerchantPropsDataIndex(int goodsId, int type) const;
  /// With the screen open, empties list `type` (1 to 4), or all six for any other value.
  void clearData(int type);

  void getShopPorpsVec();
  int getShopPropsSize() const { return static_cast<int>(mShopProps.size()); }
  /// The empty record outside the list.
  ShopPropsInfo getShopPropsByIndex(int index) const;
  void showMessage(const std::string& text) const;

  int getmTime() const { return mTime; }
  void setmTime(int time) { mTime = time; }
  int getNextUpdateTime() const { return mNextUpdateTime; }
  void setNextUpdateTime(int seconds) { mNextUpdateTime = seconds; }
  int getUpdateNum() const { return mUpdateNum; }
  void setUpdateNum(int count) { mUpdateNum = count; }
  int getUpdateGoldNum() const { return mUpdateGoldNum; }
  void setUpdateGoldNum(int gold) { mUpdateGoldNum = gold; }
  int getCostRmb() const { return mCost; }

  /// Orders the special offers: by rank, then by goods id.
  static bool compareProps(const MysteriousInfo& a, const MysteriousInfo& b);
  /// Orders the exchanges not yet open at the player's level: by level, then by goods id.
  static bool comparePropsByLvl(const MysteriousInfo& a, const MysteriousInfo& b);

 private:
  std::vector<MysteriousInfo>* listOf(int type);
  const std::vector<MysteriousInfo>* listOf(int type) const;
  /// The exchanges of the whole server that `level` has not outgrown.
  std::vector<const MysteriousInfo*> getExchangeGoodListByLvl(int level) const;
  void deleteItemByIndex(int goodsId, int type, int count);

  std::vector<MysteriousInfo> mNormalGoods;
  std::vector<MysteriousInfo> mGoldGoods;  // no answer fills it
  std::vector<MysteriousInfo> mSpecialGoods;
  std::vector<MysteriousInfo> mExchangeGoods;
  std::vector<MysteriousInfo> mAllSpecialGoods;
  std::vector<MysteriousInfo> mAllExchangeGoods;
  int mTime = 0;
  int mNextUpdateTime = 0;
  int mUpdateNum = 0;
  int mUpdateGoldNum = 0;
  int mCost = 0;  // never set
  std::vector<int> mShopProps;
};
