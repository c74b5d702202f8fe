#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>
#include "config/RowStore.h"

#include "config/Property.h"

class Table;

/// The panel that a title is listed under. The file defines the values.
enum eHonorType : int { eHonorType_None = 0 };

/// What earns a title.
enum eHonorKey : int {
  eHonorKey_None = 0,
  eHonorKey_Gold,
  eHonorKey_Kill,
  eHonorKey_Lvl,
  eHonorKey_EquipQua,
  eHonorKey_EquipLvl,
  eHonorKey_EquipStone,
  eHonorKey_Cons,
  eHonorKey_Power,
  eHonorKey_Copy,
  eHonorKey_Ill,
  eHonorKey_Constrib,
  eHonorKey_Exploit,
  eHonorKey_Prestige,
  eHonorKey_BossRankOne,
  eHonorKey_BossLast,
  eHonorKey_PvpKill,
  eHonorKey_PvpRankOne,
  eHonorKey_Gambler,
  eHonorKey_PetPvpRankOne,
  eHonorKey_PetPvpKill,
  eHonorKey_UseItem,
  eHonorKey_GuildMasterTreasurecopy,
  eHonorKey_GuildTreasurecopy,
  eHonorKey_SynPvpRank,
  eHonorKey_CastVote,
  eHonorKey_HoldVote,
};

/// Where else a title shows.
enum eHonorApp : int { eHonorApp_None = 0, eHonorApp_WorldTalk, eHonorApp_OnlineTips };

/// One title, with the bonuses that wearing it gives.
struct HonorDef {
  int id = 0;
  eHonorType type = eHonorType_None;
  std::string name;
  bool hasProp = false;  ///< Whether any bonus is not 0.
  int needNum = 0;
  eHonorKey key = eHonorKey_None;
  std::string keyName;
  std::set<eHonorApp> app;
  std::string cond;
  std::set<std::string> condSet;
  std::string icon;  ///< A sprite frame, without ".png".
  std::string desc;
  int show = 0;  ///< 1 shows the condition to a player without the title.
  int order = 0;
  int effectiveTime = 0;
  std::vector<int> resourcesId;  ///< The animations above and below the icon.

  ZORQ_PROPERTY(int, AddMaxFat)
  ZORQ_PROPERTY(int, Atk)
  ZORQ_PROPERTY(int, Def)
  ZORQ_PROPERTY(int, AddMaxHp)
  ZORQ_PROPERTY(float, Hit)
  ZORQ_PROPERTY(float, Dodge)
  ZORQ_PROPERTY(float, Cri)
  ZORQ_PROPERTY(int, Stre)
  ZORQ_PROPERTY(int, Inte)
  ZORQ_PROPERTY(int, Phys)
  ZORQ_PROPERTY(int, Capa)
  ZORQ_PROPERTY(int, BeatCri)
  ZORQ_PROPERTY(int, CriHurt)
  ZORQ_PROPERTY(int, Tenacity)
  ZORQ_PROPERTY(int, HolyHurt)
  ZORQ_PROPERTY(int, HolyDef)
};

/// "honor.ini". The lookups that take a list append to it, in the order of the ids.
class HonorCfg {
 public:
  using Rows = std::vector<const HonorDef*>;

  void read(const Table& table);

  /// Never null: an unknown id gives an empty row.
  const HonorDef* getCfg(int id) const;
  void getCfg(eHonorType type, Rows& rows) const;
  /// An unknown name is entered as a name of type 0.
  void getCfg(const std::string& typeName, Rows& rows);
  /// An empty condition fits every title of the kind.
  void getCfg(eHonorKey key, const std::string& condition, Rows& rows) const;
  /// The titles of the kind that `amount` earns.
  void getCfg(eHonorKey key, int amount, Rows& rows) const;
  void getCfg(eHonorApp app, Rows& rows) const;

  std::string getTypeName(eHonorType type) const;
  /// Appends one name for each type, in the order of the types.
  void getTypeCfg(std::vector<std::string>& names) const;

 private:
  friend class HonorCfgMgr;

  RowStore<HonorDef> honorDefs;
  HonorDef invalidDef;
  std::map<std::string, eHonorType> typeIds;
};

class HonorCfgMgr {
 public:
  static void load();
  static eHonorType getTypeIdByName(const std::string& name);

  static inline HonorCfg sTitleCfg;
};
