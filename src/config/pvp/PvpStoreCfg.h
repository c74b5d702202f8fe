#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

struct PvpStoreGoodsDef {
  int index = 0;  ///< the number by which the server's offers name it
  int id = 0;     ///< the item
  int consume = 0;
  int descId = 0;  ///< of a text in the store's description table; 0 when the row has its own `desc`
  std::string desc;
};

struct SynPvpStoreGoodsDef : PvpStoreGoodsDef {
  int needHonor = 0;
};

/// What the arena's points buy.
class PvpStoreCfg {
 public:
  static void load(const std::string& path);

  static const PvpStoreGoodsDef* getGoodsDefByIdx(int index);
  static void getPvpGoods(std::vector<const PvpStoreGoodsDef*>& out) { out = pointersTo(mPvpGoods); }

 private:
  static inline std::vector<PvpStoreGoodsDef> mPvpGoods;
};

/// What the medals of the synchronised arena and the points of the cross-server war buy.
class SynPvpStoreCfg {
 public:
  static void load(const std::string& path);

  static const SynPvpStoreGoodsDef* getGoodsDefByIdx(int index);
  static void getSynPvpGoods(std::vector<const SynPvpStoreGoodsDef*>& out) { out = pointersTo(mSynPvpGoods); }

 private:
  static inline std::vector<SynPvpStoreGoodsDef> mSynPvpGoods;
};

/// The localised descriptions of one store's goods.
class StoreDescriptions {
 public:
  void load(const std::string& path);
  /// Empty for an unknown id.
  std::string textOf(int descId) const;

 private:
  RowStore<std::string> mTexts;
};

/// Not loaded at start-up.
class PvpStoreCfgML {
 public:
  static void load(const std::string& path) { mPvpGoodsDescs.load(path); }
  static std::string getDescByIdx(int descId) { return mPvpGoodsDescs.textOf(descId); }

 private:
  static inline StoreDescriptions mPvpGoodsDescs;
};

class SynPvpStoreCfgML {
 public:
  static void load(const std::string& path) { mSynPvpGoodsDescs.load(path); }
  static std::string getDescByIdx(int descId) { return mSynPvpGoodsDescs.textOf(descId); }

 private:
  static inline StoreDescriptions mSynPvpGoodsDescs;
};
