/*
 * Copies the tunable values into static members and answers two questions about this client's
 * channel. load empties the lists and then passes each row through four readers, one for each
 * area. Single values are assigned anew by every row, so the last row decides them, while most
 * lists grow from row to row. The two channel queries also need the platform and channel in
 * GameCfg to be set.
 */
#include "config/system/SeparateValues.h"

#include <algorithm>

#include "config/Table.h"
#include "config/TableUtils.h"
#include "config/system/GameCfg.h"

namespace {

// A floor for the value in the file: 300 is raised to 600, while a missing key gives 3600.
constexpr int kShortestRankingPeriod = 600;

template <typename T>
void appendNumbers(std::vector<T>& list, const FieldList& items) {
  for (const Field item : items) list.push_back(static_cast<T>(item.atoi()));
}

/// Each item is "flag,tag".
void appendChannels(std::vector<bool>& onIos, std::vector<std::string>& tags, const FieldList& items) {
  for (const Field item : items) {
    const FieldList parts = item.split(",");
    // An item without exactly two parts is dropped before either push, because the lists must stay
    // equally long: "1,abc" adds true and "abc", while "1" adds nothing.
    if (parts.size() != 2) continue;
    onIos.push_back(parts[0].atoi() != 0);
    tags.push_back(parts[1].text());
  }
}

// Flag and tag must match at the same index. Every platform but "ios" counts as false, so on
// another platform "0,abc" matches the channel "abc" and "1,abc" does not. An empty list matches
// no client.
bool listsThisClient(const std::vector<bool>& onIos, const std::vector<std::string>& tags) {
  const bool ios = GameCfg::clientPlatform == "ios";
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (onIos[i] == ios && tags[i] == GameCfg::clientChannel) return true;
  }
  return false;
}

}  // namespace

void SeparateValues::load(const std::string& path) {
  // The readers append to lists, which a second load would otherwise double.
  lvlUpCollect.clear();
  mNoLoagingScenes.clear();
  mOpenChatInCopy.clear();
  sInvalidCurrencyCode.clear();
  mPetSwallowBlacklist.clear();
  mIsIosPlatform.clear();
  mPlatformTag.clear();
  mGovernmentPlatform.clear();
  mGovernmentPlatformTag.clear();
  for (const Section& row : Table(path)) {
    readCombat(row);
    readScreens(row);
    readFeatures(row);
    readAddresses(row);
  }
}

// After a load, the fallbacks given here count and not the members' initial values: without its
// key, sWorldbossWaitTime goes from 10 to 15.
void SeparateValues::readCombat(const Section& row) {
  sRoleMaxCombo = row.integer("role_max_combo", 4);
  sCombeTime = row.real("combo_time", 1);
  sDefaultAttackMoveDistance = static_cast<float>(row.integer("default_attack_move_distance", 20));
  sDefaultAttackMoveTime = row.real("default_attack_move_time", 0.25f);
  sDeadMoveDistance = row.real("dead_move_distance", 200);
  sDeadMoveTime = row.real("dead_move_time", 0.3f);
  sKOSlowMotionTime = row.real("ko_slow_motion_time", 3);
  sKOSlowMotionScale = row.real("ko_slow_motion_scale", 0.15f);
  sIncrHpFrequency = row.integer("guildskill_pethp_time", 10);
  mStoreSkillActionCount = row.integer("store_SkillAction_count", 10);
  mInvincibleMs = row.integer("invincible_ms", 5000);
  sWorldbossWaitTime = row.integer("worldboss_waitdeadtime", 15);
}

void SeparateValues::readScreens(const Section& row) {
  sEachFrameCreateObj = row.integer("eachframe_create_obj", 3);
  sLoadingShortestTime = row.real("loading_shortest_time", 1);
  appendNumbers(mNoLoagingScenes, row.list("noLoading"));
  appendNumbers(mOpenChatInCopy, row.list("openChatInCopy"));
  sJoystickResetTime = row.real("joystick_reset_time");
  sJoystickLeftBorder = row.real("joystick_left_border");
  sJoystickBelowtBorder = row.real("joystick_below_border");
  sTipsIntervalTime = row.real("tips_interval_time", 0.8f);
  sFootPrintStartTime = row.real("footprint_start_time", 0.1f);
  sFootPrintCircleTime = row.real("footprint_circle_time", 0.3f);
  sIsShowTouristsLoginImage = row.integer("isshow_touristlogin_image", 1) != 0;
  isShowAd = row.integer("is_show_ad");
}

void SeparateValues::readFeatures(const Section& row) {
  sWorldChatCd = row.integer("worldchat_cd");
  sPaihangFreshPeriod = std::max(row.integer("paihang_fresh_period", 3600), kShortestRankingPeriod);
  const std::vector<int> slotLevels = row.list("PetTrain_slot_lvl").stricts();
  // Copies no more levels than the array holds and no more than the row gives. With three levels
  // the third is ignored; with one, the second slot keeps its previous value.
  std::copy_n(slotLevels.begin(), std::min(slotLevels.size(), sPetEliteLimitLv.size()), sPetEliteLimitLv.begin());
  appendNumbers(mPetSwallowBlacklist, row.list("pet_swallow_blacklist"));
  // Assigned as a whole, unlike the lists around it, so a later row replaces it.
  lvlUpCollect = row.list("lvlup_info_collect").atois();
  for (const Field code : row.list("invalidCurrencyCode")) sInvalidCurrencyCode.push_back(code.text());
  appendChannels(mIsIosPlatform, mPlatformTag, row.list("bound_iphone_platform"));
  appendChannels(mGovernmentPlatform, mGovernmentPlatformTag, row.list("government_platfor"));
}

void SeparateValues::readAddresses(const Section& row) {
  sOfficalBBSUrl = row.text("bbs_address");
  platformNoticeURL = serviceAddress(row.text("platformNoticeURL"));
  jumpWebsiteURL = row.text("jumpWebsiteURL");
  chargeURL = row.text("chargeURL");
  sPhoneCodeURL = serviceAddress(row.text("phoneCodeURL"));
  sPhoneAwardURL = serviceAddress(row.text("phoneAwardURL"));
}

bool SeparateValues::isGovernmentVersion() { return listsThisClient(mGovernmentPlatform, mGovernmentPlatformTag); }

bool SeparateValues::isPhoneBindingOpen() { return listsThisClient(mIsIosPlatform, mPlatformTag); }
