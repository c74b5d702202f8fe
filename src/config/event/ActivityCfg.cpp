/*
 * Fills static lists from the activity tables and answers lookups and sorted selections over them.
 * Each load empties its lists before refilling them, so pointers handed out earlier must not be
 * used after a reload. What is open is not stored here: callers pass the open ids, and the display
 * order is worked out anew on each call. Ticket activities form a chain instead, from activity to
 * copies to the cost that names the ticket.
 */
#include "config/event/ActivityCfg.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "config/Table.h"

namespace {

ActivityCfgDef readActivity(const Section& row) {
  return {
      .id = row.integer("id"),
      .name = row.localised("name"),
      .topname = row.localised("topname"),
      .time_info = row.localised("time_info"),
      .lvl = row.integer("lvl"),
      .sort = row.integer("sort"),
      .is_flash = row.integer("is_flash"),
      .is_MainUIblink = row.integer("is_MainUIblink"),
      .icon = row.text("icon"),
      .content_info = row.localised("content_info"),
      .award_info = row.localised("award_info"),
      .is_ticket = row.integer("is_ticket"),
      .is_guild = row.integer("is_guild"),
      .is_chooseMode = row.integer("is_chooseMode"),
      .is_num = row.integer("is_num"),
      .guildlvl = row.integer("guildlvl"),
  };
}

/// The rows of `ids` that `list` has, in the order of `ids`.
template <typename Def>
std::vector<const Def*> rowsOf(const std::vector<Def>& list, const std::vector<int>& ids) {
  std::vector<const Def*> rows;
  for (const int id : ids) {
    // Ids without a row are skipped, but a repeated id yields its row again, so a caller that
    // wants each row once must remove duplicates first.
    if (const Def* row = findRow(list, &Def::id, id)) rows.push_back(row);
  }
  return rows;
}

/// Each row once: an activity that the server lists twice is still one activity.
ActivityCfg::Rows inDisplayOrder(const std::vector<ActivityCfgDef>& list, const std::vector<int>& openIds, int level) {
  // The order of the enumerators is the display order, because the sort below compares them with
  // <.
  enum class Group { Featured, Open, Closed, AboveLevel };
  const std::unordered_set<int> open(openIds.begin(), openIds.end());
  const auto groupOf = [&](const ActivityCfgDef* row) {
    // Tested before the level, so a closed activity that is also above the level counts as Closed.
    // A featured one above the level loses its place at the top.
    if (!open.contains(row->id)) return Group::Closed;
    if (row->lvl > level) return Group::AboveLevel;
    return row->is_flash == 1 ? Group::Featured : Group::Open;
  };

  // The set only detects repeats; the vector keeps the order of openIds, which decides ties in the
  // stable sort.
  std::vector<int> distinct;
  std::unordered_set<int> seen;
  for (const int id : openIds) {
    if (seen.insert(id).second) distinct.push_back(id);
  }
  ActivityCfg::Rows rows = rowsOf(list, distinct);
  for (const ActivityCfgDef& row : list) {
    if (groupOf(&row) == Group::Closed) rows.push_back(&row);
  }
  // At level 30 with 7, 3 and 9 open, where 7 needs level 40 and 9 is featured, the result is 9,
  // 3, the closed rows, then 7. Closed rows with equal sort keys stay in the list's order.
  std::stable_sort(rows.begin(), rows.end(), [&](const ActivityCfgDef* a, const ActivityCfgDef* b) {
    return groupOf(a) != groupOf(b) ? groupOf(a) < groupOf(b) : cmp(a, b);
  });
  return rows;
}

std::vector<const OrdinaryActivityCfgDef*> bySortKey(std::vector<const OrdinaryActivityCfgDef*> rows) {
  // Rows with equal sort keys stay in the order of the ids that the caller gave.
  std::stable_sort(rows.begin(), rows.end(), cmpSort);
  return rows;
}

}  // namespace

bool cmp(const ActivityCfgDef* a, const ActivityCfgDef* b) { return a->sort < b->sort; }

bool cmpSort(const OrdinaryActivityCfgDef* a, const OrdinaryActivityCfgDef* b) { return a->sort < b->sort; }

void ActivityCfg::load(const std::string& path) {
  cfg.clear();
  guildcfg.clear();
  synPvpcfg.clear();
  guildTreasureFightOpenDays.clear();
  // The loop keeps the temporary table alive to its end, which the Section views need.
  for (const Section& row : Table(path)) {
    const ActivityCfgDef def = readActivity(row);
    // Comes before the enable test, so the opening days are known even when the row itself is
    // disabled and enters no list.
    if (def.id == kGuildTreasureFight) {
      for (const Field day : row.list("day")) guildTreasureFightOpenDays.push_back(day.text());
    }
    if (!row.flag("enable")) continue;

    // Kind 1 goes to the guild's list alone and kind 2 to both lists. The is_arena flag counts
    // only for rows of neither kind.
    if (def.is_guild == 1 || def.is_guild == 2) {
      guildcfg.push_back(def);
      if (def.is_guild == 2) cfg.push_back(def);
    } else {
      (row.flag("is_arena") ? synPvpcfg : cfg).push_back(def);
    }
  }
}

const ActivityCfgDef* ActivityCfg::getCfg(int id) {
  if (const ActivityCfgDef* def = getActivityData(id)) return def;
  if (const ActivityCfgDef* def = getGuildActivityData(id)) return def;
  return getSynPvpData(id);
}

ActivityCfg::Rows ActivityCfg::getAllDataBySort(const std::vector<int>& openIds, int level) {
  return inDisplayOrder(cfg, openIds, level);
}

ActivityCfg::Rows ActivityCfg::getAllDataBySort(const std::vector<int>& openIds) {
  // No level exceeds INT_MAX, so the group above the level stays empty.
  return inDisplayOrder(cfg, openIds, INT_MAX);
}

ActivityCfg::Rows ActivityCfg::getGuildAllDataBySort(const std::vector<int>& openIds) {
  return inDisplayOrder(guildcfg, openIds, INT_MAX);
}

void OrdinaryActivityCfg::load(const std::string& path) {
  const Table table(path);
  equipCfg.clear();
  petCfg.clear();
  for (const Section& row : table) {
    const Def def{
        .id = row.integer("id"),
        .name = row.has("name") ? row.text("name") : table.companionText(row.name().view()),
        .lvl = row.integer("lvl"),
        .sort = row.integer("sort"),
        .type = row.integer("type"),
        .icon = row.text("icon"),
        .content_info = row.localised("content_info"),
        .award_info = row.localised("award_info"),
        .is_ticket = row.integer("is_ticket"),
    };
    // A row of any other type is in neither list, so getCfg does not find it.
    if (def.type == Def::kEquipment) equipCfg.push_back(def);
    if (def.type == Def::kPet) petCfg.push_back(def);
  }
}

const OrdinaryActivityCfgDef* OrdinaryActivityCfg::getCfg(int id) {
  const Def* def = getEquiqActivityData(id);
  return def ? def : getPetActivityData(id);
}

std::vector<const OrdinaryActivityCfgDef*> OrdinaryActivityCfg::getSortedEquipActDatas(const std::vector<int>& ids) {
  return bySortKey(rowsOf(equipCfg, ids));
}

std::vector<const OrdinaryActivityCfgDef*> OrdinaryActivityCfg::getSortedPetActDatas(const std::vector<int>& ids) {
  return bySortKey(rowsOf(petCfg, ids));
}

void LimitActivityCfg::load(const std::string& path) {
  const Table table(path);
  ticketTypeDatas.clear();
  limitActivityDatas.clear();
  // The file is followed by name: "ticket_activity" lists activity ids, the section of each id
  // lists its maps, and the section of each map describes one copy.
  for (const Field id : table["ticket_activity"].list("activity_id")) {
    const Section activity = table[id.view()];
    ticketTypeDatas.push_back({id.atoi(), activity.localised("info"), activity.localised("activity_name")});

    std::vector<LimitActivityDef> copies;
    for (const Field mapId : activity.list("map_list")) {
      const Section copy = table[mapId.view()];
      copies.push_back({mapId.atoi(), copy.text("name"), copy.list("cost").texts(), copy.integer("minlvl")});
    }
    // For an activity listed twice the later copies replace the earlier ones, while
    // ticketTypeDatas holds both entries and its lookup finds the first.
    limitActivityDatas.keepLast(id.atoi(), copies);
  }
}

std::vector<const LimitActivityDef*> LimitActivityCfg::getAllLimitActivityDatas(int id) {
  const std::vector<LimitActivityDef>* copies = limitActivityDatas.find(id);
  return copies ? pointersTo(*copies) : std::vector<const LimitActivityDef*>();
}

const LimitActivityDef* LimitActivityCfg::getLimitByMapID(int mapId) {
  // Goes by rising activity id, so a map shared by two activities gives the copy of the lower id.
  for (const auto& [id, copies] : limitActivityDatas) {
    if (const LimitActivityDef* copy = findRow(copies, &LimitActivityDef::mapId, mapId)) return copy;
  }
  return nullptr;
}

int LimitActivityCfg::getActivityIdByTicketId(int ticketId) {
  for (const auto& [id, copies] : limitActivityDatas) {
    for (const LimitActivityDef& copy : copies) {
      if (copy.cost.empty()) continue;
      // The second word is "901*1", whose leading number 901 is the ticket's id. An empty word is
      // never a match, not even for ticketId 0.
      const Field ticket = Field(copy.cost.front()).split(" ")[1];  // of "item 901*1"
      if (!ticket.empty() && ticket.atoi() == ticketId) return id;
    }
  }
  return 0;
}

void FunnyActCfg::load(const std::string& path) {
  mFunnyActCfgs.clear();
  for (const Section& row : Table(path)) {
    mFunnyActCfgs.push_back({
        .id = row.integer("id"),
        .lvl = row.integer("lvl"),
        .type = row.text("type"),
        .name = row.localised("name"),
        .image = row.text("image"),
        .desc = row.text("desc"),
    });
  }
}

bool FunnyActCfg::checkMinLvl(const std::string& type, int lvl) {
  const FunnyActCfgDef* def = findRow(mFunnyActCfgs, &FunnyActCfgDef::type, type);
  return def && lvl >= def->lvl;
}

int FunnyActCfg::getIndexByType(const std::string& type) {
  const FunnyActCfgDef* def = findRow(mFunnyActCfgs, &FunnyActCfgDef::type, type);
  // findRow points into the vector itself, so the distance from its start is the index: the fourth
  // row gives 3. INT_MAX lies outside the list, and getFunnyActByIndex answers it with the empty
  // row.
  return def ? static_cast<int>(def - mFunnyActCfgs.data()) : INT_MAX;
}

const FunnyActCfgDef* FunnyActCfg::getFunnyActByIndex(int index) {
  // Static, so that the returned address stays valid after the call.
  static const FunnyActCfgDef kNone;
  const FunnyActCfgDef* def = findItem(mFunnyActCfgs, index);
  return def ? def : &kNone;
}

std::string PromotionActivityDef::ReadStr(const std::string& key, const std::string& defaultValue, bool* found) const {
  // Written in both cases, so the caller need not initialise it. A key with an empty value counts
  // as found and does not give the default.
  if (found) *found = values.contains(key);
  return valueAt(values, key, defaultValue);
}

int PromotionActivityDef::ReadInt(const std::string& key, int defaultValue, bool* found) const {
  // The default stands in for a missing key only; a value that is present is read strictly,
  // whatever it holds.
  return Field(ReadStr(key, std::to_string(defaultValue), found)).strict();
}

void PromotionActivityCfg::load(const std::string& path) {
  mMap.clear();
  for (const Section& row : Table(path)) {
    PromotionActivityDef def;
    for (const std::string& key : row.keys()) def.values[key] = row.text(key);
    // Of two sections whose names read as the same number, the first stays.
    mMap.keepFirst(row.name().strict(), def);
  }
}

std::string nameUnderKind(const ActivityCfgDef& row) {
  const std::string repeated = row.topname + ' ';
  // The space is part of the match, so "Dailyquiz" under "Daily" stays whole. A name that is
  // nothing but the kind and a space also stays, as cutting it would leave an empty card. "Daily
  // Quiz" loses six characters and gives "Quiz".
  if (row.topname.empty() || !row.name.starts_with(repeated) || row.name.size() == repeated.size()) return row.name;
  return row.name.substr(repeated.size());
}
