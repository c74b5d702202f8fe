#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/Property.h"
#include "config/RowStore.h"

class BattleProp;
class Section;
class Table;

/// The levels of a role's totems, by totem id.
using TotemLevels = std::map<int, int>;

/// What a totem's level, or a completed group, adds.
class SysTotemBonus {
  ZORQ_PROPERTY(int, Atk)
  ZORQ_PROPERTY(int, Def)
  ZORQ_PROPERTY(int, AddMaxHp)
  ZORQ_PROPERTY(float, Hit)
  ZORQ_PROPERTY(float, Dodge)
  ZORQ_PROPERTY(float, Cri)

  void addTo(BattleProp& prop) const;
};

struct SysTotemLvl : SysTotemBonus {
  int totemID = 0;
  int lvl = 0;  ///< from 1
  int need_num = 0;
  std::map<int, int> mMaterials;  ///< counts by item id
};

struct SysTotemInfo {
  const SysTotemLvl* getLvl(int lvl) const { return mLvls.find(lvl); }
  /// A level that is there already stays.
  void insertInfoLvl(const SysTotemLvl& row) { mLvls.keepFirst(row.lvl, row); }

  int totemID = 0;
  std::string totem_name_id;
  std::string totem_icon;
  std::string totem_desc_id;
  RowStore<SysTotemLvl> mLvls;
};

struct SysTotemGroupTotem {
  int totemID = 0;
  int lvl = 0;  ///< that it must have reached
};

struct SysTotemGroup : SysTotemBonus {
  bool isMeetGroup(const TotemLevels& levels) const;
  /// The level that the members need.
  int getPropAddLevel() const { return itemAt(mTotems, 0).lvl; }

  int index = 0;
  std::string groupname_id;
  std::vector<SysTotemGroupTotem> mTotems;
};

class SysTotemCfg {
 public:
  void readGroup(const Table& groups);
  void readInfo(const Table& totems, const Table& levels);

  const SysTotemInfo* getInfo(int totemID) const { return mTotemInfos.find(totemID); }
  const SysTotemLvl* getInfoLvl(int totemID, int lvl) const;
  const SysTotemGroup* findGroupById(int index) const { return mTotemGroups.find(index); }

  /// Adds the bonuses of each totem's level, and of every group that the levels complete.
  void calculate(BattleProp& prop, const TotemLevels& levels) const;

  RowStore<SysTotemInfo> mTotemInfos;
  RowStore<SysTotemGroup> mTotemGroups;

 private:
  void readLadder(const Section& ladder);
};

class SysTotemCfgMgr {
 public:
  static void load();

  static inline SysTotemCfg sCfg;
};

/// The display names of totems and groups: translated where a file says so, else as the tables have them.
class TotemMultiLanguage {
 public:
  static void load();

  static std::string getInfoString(int totemID);
  static std::string getGroupString(int index);

 private:
  static inline std::map<int, std::string> totemInfoString;
  static inline std::map<int, std::string> totemGroupString;
};
