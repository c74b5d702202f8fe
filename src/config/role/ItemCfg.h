#pragma once

#include <map>
#include <string>
#include <vector>
#include "config/RowStore.h"

#include "config/world/BattleProp.h"

/// The values of an item's "type" key that the table itself looks for.
enum ItemType { kItemTypeEquip = 1, kItemTypeSkillBook = 12, kItemTypePotion = 13 };

/// One item. It keeps every key of its section as text. Each reader sets `found`, when given, to whether the key is
/// there.
struct ItemCfgDef {
  /// A value that is not wholly a number reads as 0.
  int ReadInt(const std::string& key, int defaultValue = 0, bool* found = nullptr) const;
  float ReadFloat(const std::string& key, float defaultValue = 0, bool* found = nullptr) const;
  /// A display text may instead be given as "<key>_id", its number in the item file's companion.
  std::string ReadStr(const std::string& key, const std::string& defaultValue = {}, bool* found = nullptr) const;

  /// The description as the player reads it. The tables write the parts of a description (a material's use, and
  /// where it is found) with "*" between them; here each part stands on a line of its own. Screens that show the
  /// parts in labels of their own split `ReadStr("desc")` themselves.
  std::string shownDesc() const;
  /// The parts of the description after the first, each on a line of its own, for a screen that shows the first part
  /// in a label of its own; empty for a description of one part.
  std::string laterDescParts() const;

  /// "7_Axe", for logs.
  std::string getFullName() const;
  void readBattleProp();

  int id = 0;
  int qua = 0;
  int stack = 0;
  std::map<std::string, std::string> values;
  BattleProp battleProp;
  std::string fileName;  ///< The base name of the item file.
};

/// The display texts of one item file.
struct MultiLgItemCfgDef {
  std::string getMultiLgDesc(int number) const;

  std::map<int, std::string> descs;
};

/// "item.ini" names the item files, each with its range of ids.
class ItemCfg {
 public:
  static void load(const std::string& path);

  /// Null for an unknown id.
  static const ItemCfgDef* getCfg(int id);
  static const RowStore<ItemCfgDef>& getAllItemDatas() { return cfg; }
  static const MultiLgItemCfgDef* getMulitLgCfg(const std::string& fileName);
  /// The tickets that the shop sells.
  static std::vector<int> getShopPropsVec() { return shopPropsCfg; }

  static bool IsEquip(int id);
  static int readInt(int id, const std::string& key, int defaultValue);
  static std::vector<int> getItemsByType(int type);

  /// The lowest id that fits, or -1. A common book fits whatever its quality.
  static int getPotionID();
  static int getSkillBooksByQua(int qua, bool isCommon, int bookType);
  /// The lowest id that fits and is no starting equipment, or 0.
  static int getNewItemId(int lvl, int part, int qua, int job);

 private:
  static void loadItemFile(const std::string& name, int firstId, int endId);
  static void loadTextFile(const std::string& name);

  static RowStore<ItemCfgDef> cfg;
  static RowStore<MultiLgItemCfgDef, std::string> multiLgCfg;
  static std::vector<int> shopPropsCfg;
};
