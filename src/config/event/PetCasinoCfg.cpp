/*
 * Reads the settings for betting on pet matches and swaps them in as one object. readcfg first
 * decides whether today is open, then collects the match times and the wager bands, each through a
 * helper that reports and drops bad entries. Match times are fixed to the day of reading, so the
 * settings need a new load for another day.
 */
#include "config/event/PetCasinoCfg.h"

#include <algorithm>

#include "common/DateTime.h"
#include "common/Log.h"
#include "config/Table.h"
#include "config/event/LevelRanges.h"
#include "engine/base/Diagnostics.h"

namespace {

/// A match whose times are out of order is left out, and the later ones move up.
std::vector<std::vector<int>> readMatches(const Table& table) {
  std::vector<std::vector<int>> matches;
  for (int number = 1; number <= table["Open"].count("MatchNum"); ++number) {
    const Field text = table[numbered("Match", number)]["Time"];
    std::vector<int> times;
    for (const Field time : text.split()) {
      const FieldList parts = time.split(":");
      times.push_back(static_cast<int>(Utils::mktimeFromToday(parts[0].atoi(), parts[1].atoi(), 0)));
    }
    // Equal neighbours pass as sorted. If the second of three matches is dropped, the third one
    // takes position 1 in the result.
    if (!std::is_sorted(times.begin(), times.end())) {
      engine::reportFault("{}ActivityPetCosinoCfg::readcfg 时间配错", text.view());
    } else if (!times.empty()) {
      matches.push_back(times);
    }
  }
  return matches;
}

/// False when the level ranges overlap.
bool readWagers(const Table& table, tagActivityPetCosinoCfg& settings) {
  // The keys of [WagerGold] decide which bands exist; the other two sections are looked up by the
  // same range text.
  const std::vector<std::string> ranges = table["WagerGold"].keys();
  if (isLevelRangeOverlap(ranges)) {
    engine::reportFault("ActivityPetCosinoCfg::readcfg 等级重叠");
    return false;
  }
  for (const std::string& range : ranges) {
    const ActivityPetCosinoWagerLevel band{
        .gold = table["WagerGold"].list(range).stricts(),
        .rmb = table["WagerRmb"].list(range).stricts(),
        .thief = table["WagerThief"].list(range).stricts(),
    };
    // One step index serves all three lists. A band with 3 gold, 3 rmb and 2 thief entries is
    // dropped, while the other bands still load.
    if (band.gold.size() == band.rmb.size() && band.gold.size() == band.thief.size()) {
      settings.wagers[range] = band;
    } else {
      engine::reportFault("ActivityPetCosinoCfg::readcfg 配置出错");
    }
  }
  return true;
}

}  // namespace

const ActivityPetCosinoWagerLevel* tagActivityPetCosinoCfg::getWager(int level) const {
  return findByLevel(wagers, level);
}

std::string tagActivityPetCosinoCfg::dump() const {
  std::string text = fmt::format("幻兽大比拼配置:今天有{}比赛,", matchTimes.size());
  for (std::size_t match = 0; match < matchTimes.size(); ++match) {
    const std::tm start = Utils::localTime(matchTimes[match].front());
    text += fmt::format("第{}场 {}:{},", match + 1, start.tm_hour, start.tm_min);
  }
  return text;
}

void ActivityPetCosinoCfgMgr::load(const std::string& path) {
  _fullpath = path;
  replacecfg(readcfg());
}

std::unique_ptr<tagActivityPetCosinoCfg> ActivityPetCosinoCfgMgr::readcfg() {
  const Table table(_fullpath, "ActivityPetCasinoMultiLanguage.ini");
  auto settings = std::make_unique<tagActivityPetCosinoCfg>();
  // Either switch can close the day. Only the text "False" does so, so a day without a schedule
  // entry counts as open.
  settings->isOpen = table["Open"]["Open"] != "False" && readTodaySchedule(table) != "False";
  if (!settings->isOpen) return settings;

  settings->info = table["WordInfo"].localised("Info");
  settings->rewards = table["Petowners"].integer("rewards");
  settings->matchTimes = readMatches(table);
  // An overlap is found before any band is stored: the settings then keep their matches but have
  // no wagers and no petDataBak.
  if (!readWagers(table, *settings)) return settings;

  for (int number = 1; number <= table["Open"].count("NumPetDataBak"); ++number) {
    const Field pet = table["PetDataBak"][std::to_string(number)];
    // Gaps in the numbering are skipped, so a position in petDataBak need not match the number in
    // the file.
    if (!pet.empty()) settings->petDataBak.push_back(pet.text());
  }
  return settings;
}

void ActivityPetCosinoCfgMgr::replacecfg(std::unique_ptr<tagActivityPetCosinoCfg> settings) {
  if (!settings) return Log::error("ActivityPetCosinoCfg::replacecfg ERROR");
  _cfg = std::move(settings);
}
