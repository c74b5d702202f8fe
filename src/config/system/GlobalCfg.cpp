/*
 * Loads the global settings, some into typed fields and the whole "common" section as text by key.
 * The Read functions look a key up in that text and convert it at each call. Settings from the
 * "fat" section are reached only through their fields.
 */
#include "config/system/GlobalCfg.h"

#include <algorithm>

#include "common/Log.h"
#include "common/Saturating.h"
#include "config/Table.h"

namespace {

void readCommon(const Section& common) {
  for (const std::string& key : common.keys()) GlobalCfg::props[key] = common.text(key);
  GlobalCfg::sCityPetNum = common.integer("city_pet_num");
  GlobalCfg::sCityRetinueNum = common.integer("city_retinue_num");
  GlobalCfg::sCityCutepetNum = common.integer("city_cutepet_num", 5);
  GlobalCfg::sBackbagRmbExtendSize = common.integer("backbag_rmb_extend_size");
}

void readEnergy(const Section& fat) {
  constexpr int kHoursPerDay = 24;
  constexpr int kSecondsPerMinute = 60;
  const std::string hours = fat.text("mass_hours", "4;12");
  for (const int hour : Field(hours).split(";").stricts(-1)) {
    // Hours run from 0 to 23; 24 or -1 is logged and dropped, and the rest are kept.
    if (hour >= 0 && hour < kHoursPerDay) {
      GlobalCfg::mMassRefreshHours.push_back(hour);
    } else {
      Log::error("fat refresh hour error");
    }
  }
  // "12;4" becomes 4, 12; an hour given twice stays twice.
  std::sort(GlobalCfg::mMassRefreshHours.begin(), GlobalCfg::mMassRefreshHours.end());
  GlobalCfg::mMassRefreshPoint = fat.integer("mass_point", 50);
  // The file gives minutes and the field holds seconds: 30 becomes 1800.
  GlobalCfg::mRefreshPeriod = saturatedProduct(fat.integer("refresh_period", 30), kSecondsPerMinute);
  GlobalCfg::mRefreshPoint = fat.integer("refresh_point", 5);
}

// `found` may be null. The pointer leads into props and is good until the next load.
const std::string* findProp(const std::string& key, bool* found) {
  const auto prop = GlobalCfg::props.find(key);
  const bool exists = prop != GlobalCfg::props.end();
  if (found) *found = exists;
  return exists ? &prop->second : nullptr;
}

}  // namespace

void GlobalCfg::load(const std::string& path) {
  props.clear();
  // The hours are appended one by one, so a second load would otherwise add to the first.
  mMassRefreshHours.clear();
  const Table table(path);
  readCommon(table["common"]);
  readEnergy(table["fat"]);
}

std::string GlobalCfg::ReadStr(const std::string& key, const std::string& fallback, bool* found) {
  const std::string* value = findProp(key, found);
  return value ? *value : fallback;
}

float GlobalCfg::ReadFloat(const std::string& key, float fallback, bool* found) {
  const std::string* value = findProp(key, found);
  return value ? Field(*value).atof() : fallback;
}

int GlobalCfg::ReadInt(const std::string& key, int fallback, bool* found) {
  const std::string* value = findProp(key, found);
  // The fallback serves only a missing key; text that is there is converted, whatever it holds.
  return value ? Field(*value).strict() : fallback;
}
