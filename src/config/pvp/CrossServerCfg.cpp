/*
 * Keeps the weekly windows of the cross-server war and the awards by rank. Window times are turned
 * into single comparable numbers at load, and each query turns its moment into the same form
 * before comparing. A ranking is held in two shapes: rows by their text for showing and counting
 * lines, and parsed rank ranges in table order for finding the awards of a rank.
 */
#include "config/pvp/CrossServerCfg.h"

#include <optional>

#include "common/DateTime.h"
#include "common/Saturating.h"
#include "config/Table.h"
#include "config/pvp/PvpCfg.h"

namespace {

constexpr int kSunday = 7;
constexpr int kAwardsPerLine = 6;

std::optional<int> readWeekTime(Field text) {
  const FieldList parts = text.split("-:");
  // "5-20:30" splits into 5, 20 and 30 and becomes 52030. With fewer parts there is no time to
  // build; parts after the third are ignored.
  if (parts.size() < 3) return std::nullopt;
  return CrossServiceWarWorshipCfg::genWeekTimeCmp(parts[0].atoi(), parts[1].atoi(), parts[2].atoi());
}

/// A window that is not written in full never opens.
CrossServiceWarWorshipCfg::Period readPeriod(const FieldList& times) {
  const std::optional<int> begin = readWeekTime(times[0]);
  const std::optional<int> end = readWeekTime(times[1]);
  // The empty period runs from 0 to 0 and holds no moment. The end queries still count it as past:
  // Monday 0:00 is already 10000.
  if (!begin || !end) return {};
  // Both times have to lie in order within one week from Monday to Sunday. A window from 72300 to
  // 10100 would hold nothing, as its start is the larger number.
  return {*begin, *end};
}

}  // namespace

void CrossServiceWarWorshipCfg::load(const std::string& path) {
  worshipcfg.clear();
  sAwards.clear();
  for (const Section& row : Table(path)) {
    openLvl = row.integer("openlvl");
    sCommonWorshipPlus = row.real("commonbattlepointPlus");
    sSpecialWorshipPlus = row.real("specialbattlepointPlus");
    sWorshipPeriod = readPeriod(row.list("worshiptimes"));
    sBattlePeriod = readPeriod(row.list("cspvptimes"));
    sAwards = row.list("awards").texts();

    const CrossServiceWarWorshipCfgDef def{
        .specialWorshipPlus = sSpecialWorshipPlus,
        .commonWorshipPlus = sCommonWorshipPlus,
        .awards = row.text("awards"),
        .worshipTimes = row.text("worshiptimes"),
        .csPvpTimes = row.text("cspvptimes"),
        .id = row.integer("id"),
    };
    worshipcfg.keepFirst(def.id, def);
  }
}

int CrossServiceWarWorshipCfg::genWeekTimeCmp(int day, int hour, int minute) {
  // Sunday given as 0 becomes 7 so that it sorts after Saturday: 0, 9, 5 gives 70905. The 64-bit
  // type leaves room for the products of any int before the result is brought back to int.
  const std::int64_t weekday = day == 0 ? kSunday : day;
  return saturatedInt((weekday * 100 + hour) * 100 + minute);
}

bool CrossServiceWarWorshipCfg::canWorship(int day, int hour, int minute) {
  return sWorshipPeriod.holds(genWeekTimeCmp(day, hour, minute));
}

bool CrossServiceWarWorshipCfg::isWorshipEnd(int day, int hour, int minute) {
  return genWeekTimeCmp(day, hour, minute) > sWorshipPeriod.end;
}

bool CrossServiceWarWorshipCfg::canBattle(int day, int hour, int minute) {
  return sBattlePeriod.holds(genWeekTimeCmp(day, hour, minute));
}

bool CrossServiceWarWorshipCfg::isBattleEnd(int day, int hour, int minute) {
  // The minutes do not carry into the hour: the grace ends at the next full hour at the latest.
  const int graceMinutes = PvpCfg::getTimeout() / kSecondsPerMinute + 1;
  // With a window that ends at 52130 and a timeout of 300 seconds, the grace is 300 / 60 + 1 = 6
  // minutes, so the battle is over from 21:37. An end at 52158 gives 52164, which 21:59 does not
  // pass but 22:00, as 52200, does.
  return genWeekTimeCmp(day, hour, minute) > saturatedSum(sBattlePeriod.end, graceMinutes);
}

void RankBrackets::load(const std::string& path) {
  mRows.clear();
  mBrackets.clear();
  for (const Section& row : Table(path)) {
    const FieldList bounds = row.list("index", "-");
    if (bounds.empty() || bounds.size() > 2) continue;
    const RankBracketDef def{.index = row.text("index"), .awards = row.text("awards")};
    mRows.keepFirst(def.index, def);
    // A single rank has one part, which is then both first and last: "4" covers 4 to 4, and "4-10"
    // covers 4 to 10.
    mBrackets.push_back({.ranks = {bounds[0].strict(), bounds[bounds.size() - 1].strict()}, .awards = def.awards});
  }
}

std::string RankBrackets::awardsOf(int rank) const {
  for (const Bracket& bracket : mBrackets) {
    if (bracket.ranks.contains(rank)) return bracket.awards;
  }
  return {};
}

int RankBrackets::lineCount() const {
  int lines = 0;
  for (const auto& [index, row] : mRows) {
    const int awards = static_cast<int>(Field(row.awards).split().size());
    // Rounds up, since a partly filled line still takes a line: 7 awards give (7 + 5) / 6 = 2, and
    // 6 give 1. Rounding happens per bracket because brackets do not share lines.
    lines += (awards + kAwardsPerLine - 1) / kAwardsPerLine;
  }
  return lines;
}
