#include "config/event/ChargeActivityCfg.h"

#include <algorithm>

#include "common/Clock.h"
#include "common/Json.h"
#include "config/RowStore.h"
#include "config/Table.h"
#include "protocol/records/Shop.h"

namespace {

constexpr int kEvery = -1;

/// The steps in the server's JSON: [{"need": 60, "award": "item 101*1"}, ...]. What has another shape is skipped.
std::vector<ChargeActItemDef> readSteps(const std::string& json) {
  std::vector<ChargeActItemDef> steps;
  Json::Value list;
  if (!parseJson(json, list) || !list.isArray()) return steps;
  for (const Json::Value& step : list) {
    if (step.isObject()) steps.push_back({qzJsonAsInt(step["need"]), qzJsonAsString(step["award"])});
  }
  return steps;
}

template <typename Record>
ChargeActivityDef rowOf(const Record& record, int awardNum) {
  return {
      .activityId = record.activityId,
      .startTime = record.startTime,
      .overTime = record.endTime,
      .awardType = record.awardType,
      .channel = record.platform,
      .title = record.title,
      .content = record.content,
      .serverIds = Field(record.serverIds).split().stricts(),
      .awards = readSteps(record.awardList),
      .awardNum = awardNum,
  };
}

}  // namespace

std::vector<const ChargeActItemDef*> ChargeActivityDef::getAwards() const { return pointersTo(awards); }

std::string ChargeActivityDef::getAward(int amount) const {
  const ChargeActItemDef* step = findRow(awards, &ChargeActItemDef::rmb, amount);
  return step ? step->award : std::string();
}

bool ChargeActivityDef::includeCurSr(int serverId) const {
  return std::any_of(serverIds.begin(), serverIds.end(), [=](int id) { return id == kEvery || id == serverId; });
}

ChargeActivityCfg::Rows ChargeActivityCfg::getCfg(int serverId) const {
  const int now = ChargeActivityDef::server_time;
  Rows open = rows;
  std::erase_if(open, [=](const ChargeActivityDef* row) {
    return !row->includeCurSr(serverId) || now <= row->startTime || now >= row->overTime;
  });
  return open;
}

ChargeActivityCfg::Rows ChargeActivityCfg::getCfgPlatform(int serverId, const std::string& platform) const {
  Rows open = getCfg(serverId);
  std::erase_if(open, [&](const ChargeActivityDef* row) {
    return Field(row->channel).strict() != kEvery && row->channel != platform;
  });
  return open;
}

void ChargeActivityCfg::append(ChargeActivityDef row) { rows.push_back(&mEveryRow.emplace_back(std::move(row))); }

void ChargeActivityCfg::appendFile(const std::string& path, const FileForm& form) {
  const Table table(path, form.companion);
  for (const Section& section : table) {
    const bool hasOwnContent = form.prefersOwnContent ? section.has("content") : !section.has("content_id");
    ChargeActivityDef row{
        .activityId = section.integer("index"),
        .startTime = section[form.isFirstCharge ? "starttime" : "startdate"].date(),
        .overTime = section[form.isFirstCharge ? "endtime" : "overdate"].date(),
        .awardType = section.integer("award_type"),
        .title = section.localised("title"),
        .content = hasOwnContent ? section.text("content") : table.companionText(section.text("content_id")),
    };
    if (row.startTime > Clock::now() || row.overTime < Clock::now()) continue;

    if (!form.isFirstCharge) {
      row.channel = section.text("Channel");
      row.serverIds = section.list("server_id").stricts();
      for (int step = 1; step <= section.count("awardnum"); ++step) {
        row.awards.push_back(
            {section.integer(numbered("needrecharge", step)), section.text(numbered("itemawards", step))});
      }
    }
    append(std::move(row));
  }
}

void FirstChargeCfg::load(const std::string& path) {
  rows.clear();
  appendFile(path, {.companion = "gift_activityMultiLanguage.ini", .isFirstCharge = true});
}

void FirstChargeCfg::addData(const std::vector<obj_gift_activity>& records) {
  rows.clear();
  for (const obj_gift_activity& record : records) {
    if (!IntRange{record.startTime, record.endTime}.contains(ChargeActivityDef::server_time)) continue;
    append({.activityId = record.activityId,
            .startTime = record.startTime,
            .overTime = record.endTime,
            .title = record.title,
            .content = record.content});
  }
}

void OnceChargeActCfg::load(const std::string& path) {
  rows.clear();
  appendFile(path, {.companion = "OperateActRechargeAwardMultiLanguage.ini"});
}

void OnceChargeActCfg::addData(const std::vector<obj_operate_once_recharge>& records) {
  rows.clear();
  for (const auto& record : records) append(rowOf(record, record.awardCount));
}

void AddOnceChargeActCfg::load(const std::string& path) {
  appendFile(path, {.companion = "OperateActOnceRechargeAwardMultiLanguage.ini"});
}

void AddOnceChargeActCfg::addData(const std::vector<obj_operate_recharge>& records) {
  rows.clear();
  for (const auto& record : records) append(rowOf(record, record.awardCount));
}

void AddConsumeActCfg::load(const std::string& path) {
  rows.clear();
  appendFile(path, {.companion = "AccumulateConsumeAwardActMultiLanguage.ini"});
}

void AddConsumeActCfg::addData(const std::vector<obj_accumulate_consume>& records) {
  rows.clear();
  for (const auto& record : records) append(rowOf(record, 0));
}

void AddChargeActCfg::load(const std::string& path) {
  rows.clear();
  appendFile(path, {.companion = "AccumulateRechargeAwardActMultiLanguage.ini", .prefersOwnContent = true});
}

void AddChargeActCfg::addData(const std::vector<obj_accumulate_recharge>& records) {
  rows.clear();
  for (const auto& record : records) append(rowOf(record, 0));
}

void ConsumeFatAwardActCfg::load(const std::string& path) {
  rows.clear();
  appendFile(path, {.companion = ""});
}

void ConsumeFatAwardActCfg::addData(const std::vector<obj_fat_award_activity>& records) {
  rows.clear();
  for (const auto& record : records) append(rowOf(record, record.awardCount));
}

void FirstChargeAwardCfg::load(const std::string& path) {
  vec.clear();  // a second load, as at the next game, replaces the rows
  for (const Section& row : Table(path)) {
    FirstChargeAwardCfgDef def{
        .activityId = row.integer("index"), .target = row.integer("target"), .awardNumber = row.count("awardnumber")};
    for (int item = 1; item <= def.awardNumber; ++item) {
      def.items.push_back({row.integer(numbered("islight", item)), row.text(numbered("awarditem", item))});
    }
    vec.push_back(def);
  }
}
