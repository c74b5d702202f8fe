#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/Field.h"
#include "config/shop/RandGoodsCfg.h"

struct MysteriousGoodsDef {
  int index = 0;
  int id = 0;  ///< the item
  IntRange lvl;
  IntRange viplvl;
  int pro = 0;  ///< its weight in the draw
  int type = 0;
  std::array<int, 2> consume{};
  std::string desc;
  std::string sale;  ///< a corner badge
};

/// What the goods of the time-limited counter and of the exchange counter share. A time that is not given is -1.
struct MysteriousOffer {
  int index = 0;
  int id = 0;  ///< the item
  std::string sale;
  std::string desc;
  int start_time = -1;
  int end_time = -1;
  int limit_num = 0;  ///< purchases; 0 for no limit
  int rank = 0;
  int after_openserver_days = 0;
};

struct MysteriousTimeGoodsDef : MysteriousOffer {
  int type = 0;
  int consume = 0;
};

struct MysteriousExchangeDef : MysteriousOffer {
  IntRange lvl;
  int exchange_id = 0;  ///< the item handed in
  int num = 0;          ///< how many of it
};

/// The mysterious merchant's four counters: ordinary goods, time-limited goods, exchanges and prints. The server says
/// what is on offer; this supplies the texts and settings.
class MysteriousCfg : public RandGoodsCfgBase {
 public:
  void read();
  void readMerchant(const Table& file);
  void readGoods(const Table& file);
  void readTimeActivaityGoods(const Table& file);
  void readExchangeGoods(const Table& file);
  void readPrintGoods(const Table& file);

  const MysteriousGoodsDef* getMysteriousGoodsDef(int index) const { return mMysteriousGoods.find(index); }
  bool checkIsIndex(int index, int id) const override;
  bool isUseViplvlRefreshLimit() const { return mUseViplvlRefreshLimit; }
  /// Appends a draw of the ordinary goods whose ranges hold both levels.
  void randGoods(int level, int vipLvl, std::vector<const MysteriousGoodsDef*>& out) const;

  const MysteriousTimeGoodsDef* getMysteriousTimeGoodsDef(int index) const { return mMysteriousTimeGoods.find(index); }
  const RowStore<MysteriousTimeGoodsDef>& getMysteriousTimeGoodsMap() const { return mMysteriousTimeGoods; }
  /// Appends the goods that are on sale now.
  void getMysteriousTimeGoodsMap(std::vector<const MysteriousTimeGoodsDef*>& out) const;
  /// Goods with a purchase limit are among them only while the counter is open at `time`.
  std::vector<const MysteriousTimeGoodsDef*> getMyMysteriousTimeGoodsInLimitTime(int time) const;
  std::string getTimeGoodsDesc() const { return mTimeGoodsDesc; }
  bool checkSpecialTm() const { return mTimeLimit.isOpenNow(); }
  bool specialIsDelay(int time) const { return mTimeLimit.isDelayed(time); }

  const MysteriousExchangeDef* getExchangeGoods(int index) const { return mExchangeGoods.find(index); }
  /// Appends the exchanges that are on offer now.
  void getExchangeGoods(std::vector<const MysteriousExchangeDef*>& out) const;
  /// The exchanges that `lvl` has not outgrown; those with a limit only while the counter is open at `time`.
  std::vector<const MysteriousExchangeDef*> getPropsExchangeByLvl(int lvl, int time);
  /// The size of the last result of getPropsExchangeByLvl.
  int getPropsExchangeDataSize() const { return static_cast<int>(mPropsExchange.size()); }
  bool checkExchangeTm() const { return mExchange.isOpenNow(); }
  bool exchangeIsDelay(int time) const { return mExchange.isDelayed(time); }

  int mGold = 0;  ///< the price of a refresh in gold
  int mGoldFree = 0;
  int mPrintOpenLvl = 0;
  int mPrintMinQua = 0;

 private:
  /// When a counter is open.
  struct Opening {
    static Opening read(const Section& section);
    bool isOpenNow() const;
    bool isDelayed(int time) const { return time != period.high && isDelay == 0; }
    bool offers(const MysteriousOffer& offer, int time) const { return offer.limit_num == 0 || period.contains(time); }

    IntRange period;
    int isDelay = 0;
  };

  RowStore<MysteriousGoodsDef> mMysteriousGoods;
  RowStore<MysteriousTimeGoodsDef> mMysteriousTimeGoods;
  std::string mTimeGoodsDesc;
  Opening mTimeLimit;
  RowStore<MysteriousExchangeDef> mExchangeGoods;
  std::vector<const MysteriousExchangeDef*> mPropsExchange;
  Opening mExchange;
};

class MysteriousCfgMgr {
 public:
  static void load() { sCfg.read(); }

  static MysteriousCfg sCfg;
};
