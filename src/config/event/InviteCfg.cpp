/*
 * Reads the invitation awards into a fresh settings object and swaps it in whole, so that getcfg
 * never shows a half-read table. Pointers from getcfg end with the next successful replacecfg.
 */
#include "config/event/InviteCfg.h"

#include "common/Log.h"
#include "common/Saturating.h"
#include "config/Table.h"

void ActivityInviteCfgMgr::load(const std::string& path) {
  _fullpath = path;
  replacecfg(readcfg());
}

std::unique_ptr<tagActivityInviteCfg> ActivityInviteCfgMgr::readcfg() {
  constexpr int kIdsPerLevel = 10000;
  const Table table(_fullpath);
  auto settings = std::make_unique<tagActivityInviteCfg>();
  settings->open = table["Open"]["Open"] != "False";
  const int lastNumber = table["Open"].count("InviteNum");
  // A closed activity still returns an object, with empty maps, which replaces the former
  // settings.
  if (!settings->open || lastNumber == 0) return settings;

  for (int number = 0; number <= lastNumber; ++number) {
    const Section row = table[numbered("InviteNum", number)];
    const bool isFirst = number == 0;
    const int level = row.integer("needLvl", 20);
    // Row 3 without needCount asks for 15 friends. Row 0 defaults to none, which with level 20
    // gives id 200000.
    const int friends = row.integer("needCount", 5 * number);
    if (!isFirst && (level < 0 || friends < 0)) continue;

    const int id = saturatedSum(saturatedProduct(level, kIdsPerLevel), friends);
    // Of two rows with the same id the first wins, in all three maps alike.
    settings->awardTypes.try_emplace(id, row.integer("awardType", isFirst ? 1 : 2));
    settings->awardLvls.try_emplace(id, level);
    settings->awardItems.try_emplace(id, row.text("items"));
  }
  return settings;
}

void ActivityInviteCfgMgr::replacecfg(std::unique_ptr<tagActivityInviteCfg> settings) {
  if (!settings) return Log::error("ActivityInviteCfgMgr::replacecfg ERROR");
  _cfg = std::move(settings);
}
