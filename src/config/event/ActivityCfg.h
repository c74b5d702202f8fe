#pragma once

// The lists from which the activity screens are built. Of rows that share an id, lookups find the first.

#include <string>
#include <vector>

#include "config/RowStore.h"

/// An activity with opening times.
struct ActivityCfgDef {
  int id = 0;
  std::string name;
  std::string topname;
  std::string time_info;
  int lvl = 0;
  int sort = 0;
  int is_flash = 0;        ///< 1: featured
  int is_MainUIblink = 0;  ///< while it is open, the town's activity button glows
  std::string icon;
  std::string content_info;  ///< '|' breaks lines
  std::string award_info;
  int is_ticket = 0;
  int is_guild = 0;  ///< 1: in the guild's list; 2: in the general list too
  int is_chooseMode = 0;
  int is_num = 0;
  int guildlvl = 0;
};

bool cmp(const ActivityCfgDef* a, const ActivityCfgDef* b);

/// The name as a card shows it under the kind: without the kind that it begins with, so that "Daily" stands over
/// "Quiz" rather than over "Daily Quiz".
std::string nameUnderKind(const ActivityCfgDef& row);

class ActivityCfg {
 public:
  using Rows = std::vector<const ActivityCfgDef*>;

  static constexpr int kGuildTreasureFight = 43;

  static void load(const std::string& path);

  /// From the general list, the guild's, or the synchronised arena's; getCfg tries them in that order.
  static const ActivityCfgDef* getActivityData(int id) { return findRow(cfg, &ActivityCfgDef::id, id); }
  static const ActivityCfgDef* getGuildActivityData(int id) { return findRow(guildcfg, &ActivityCfgDef::id, id); }
  static const ActivityCfgDef* getSynPvpData(int id) { return findRow(synPvpcfg, &ActivityCfgDef::id, id); }
  static const ActivityCfgDef* getCfg(int id);

  static int getMaxActivity() { return static_cast<int>(cfg.size()); }
  static int getGuildMaxActivity() { return static_cast<int>(guildcfg.size()); }
  static std::vector<int> getGuildActivityTotalId() { return columnOf(guildcfg, &ActivityCfgDef::id); }
  static std::vector<std::string> getGuildTreasureFightOpenDays() { return guildTreasureFightOpenDays; }

  /// A list in display order: the open and featured, the other open ones, the closed ones, and last the open ones
  /// above `level`; each group by its sort keys.
  static Rows getAllDataBySort(const std::vector<int>& openIds, int level);
  static Rows getAllDataBySort(const std::vector<int>& openIds);
  static Rows getGuildAllDataBySort(const std::vector<int>& openIds);
  /// In the file's order.
  static Rows getSynPvpDataBySort() { return pointersTo(synPvpcfg); }

 private:
  static inline std::vector<ActivityCfgDef> cfg;
  static inline std::vector<ActivityCfgDef> guildcfg;
  static inline std::vector<ActivityCfgDef> synPvpcfg;
  static inline std::vector<std::string> guildTreasureFightOpenDays;
};

/// An activity that is open every day.
struct OrdinaryActivityCfgDef {
  enum Type { kEquipment = 1, kPet = 2 };

  int id = 0;
  std::string name;
  int lvl = 0;
  int sort = 0;
  int type = 0;
  std::string icon;
  std::string content_info;
  std::string award_info;
  int is_ticket = 0;
};

bool cmpSort(const OrdinaryActivityCfgDef* a, const OrdinaryActivityCfgDef* b);

class OrdinaryActivityCfg {
  using Def = OrdinaryActivityCfgDef;

 public:
  static void load(const std::string& path);

  static const Def* getEquiqActivityData(int id) { return findRow(equipCfg, &Def::id, id); }
  static const Def* getPetActivityData(int id) { return findRow(petCfg, &Def::id, id); }
  static const Def* getCfg(int id);

  static int getMaxEquipActivity() { return static_cast<int>(equipCfg.size()); }
  static int getMaxPetActivity() { return static_cast<int>(petCfg.size()); }
  static std::vector<int> getTotalEquipActIds() { return columnOf(equipCfg, &Def::id); }
  static std::vector<int> getTotalPetActIds() { return columnOf(petCfg, &Def::id); }

  /// The rows of `ids`, by their sort keys.
  static std::vector<const Def*> getSortedEquipActDatas(const std::vector<int>& ids);
  static std::vector<const Def*> getSortedPetActDatas(const std::vector<int>& ids);

 private:
  static inline std::vector<Def> equipCfg;
  static inline std::vector<Def> petCfg;
};

/// An activity whose copies are entered with a ticket.
struct TicketTypeDef {
  int activity_id = 0;
  std::string info;
  std::string activity_name;
};

/// One of its copies.
struct LimitActivityDef {
  int mapId = 0;
  std::string name;
  std::vector<std::string> cost;  ///< reward commands; the first names the ticket
  int minlvl = 0;
};

class LimitActivityCfg {
 public:
  static void load(const std::string& path);

  static const TicketTypeDef* getTicketTypeByActivityID(int id) {
    return findRow(ticketTypeDatas, &TicketTypeDef::activity_id, id);
  }
  static std::vector<const LimitActivityDef*> getAllLimitActivityDatas(int id);
  static const LimitActivityDef* getLimitByMapID(int mapId);
  /// 0 for an item that is no ticket.
  static int getActivityIdByTicketId(int ticketId);

  static inline std::vector<TicketTypeDef> ticketTypeDatas;
  static inline RowStore<std::vector<LimitActivityDef>> limitActivityDatas;
};

/// A pastime, such as the money tree or the wishing well.
struct FunnyActCfgDef {
  int id = 0;
  int lvl = 0;
  std::string type;  ///< "tree", "Lottery", "dicegame", "toygame" or "wishingWell"
  std::string name;
  std::string image;
  std::string desc;
};

class FunnyActCfg {
 public:
  static void load(const std::string& path);

  /// Whether a role of `lvl` may play the pastime; false for an unknown one.
  static bool checkMinLvl(const std::string& type, int lvl);
  /// INT_MAX for an unknown one.
  static int getIndexByType(const std::string& type);
  /// Never null: an empty row outside the list.
  static const FunnyActCfgDef* getFunnyActByIndex(int index);
  static int getFunnyActListSize() { return static_cast<int>(mFunnyActCfgs.size()); }
  static std::vector<const FunnyActCfgDef*> getFunnyActList() { return pointersTo(mFunnyActCfgs); }

 private:
  static inline std::vector<FunnyActCfgDef> mFunnyActCfgs;
};

/// A promotion: whatever keys its section has.
struct PromotionActivityDef {
  /// `found`, if given, says whether the promotion has the key.
  std::string ReadStr(const std::string& key, const std::string& defaultValue, bool* found = nullptr) const;
  int ReadInt(const std::string& key, int defaultValue, bool* found = nullptr) const;

  std::map<std::string, std::string> values;
};

/// Not loaded at start-up.
class PromotionActivityCfg {
 public:
  static void load(const std::string& path);

  static const PromotionActivityDef* getDef(int id) { return mMap.find(id); }

 private:
  static inline RowStore<PromotionActivityDef> mMap;
};
