// The titles that the main role owns.

#include <algorithm>

#include "common/Saturating.h"
#include "config/role/HonorCfg.h"
#include "core/CoreSide.h"
#include "core/role/MainRole.h"
#include "protocol/messages/Honor.h"
#include "tcp/Tcp.h"

namespace {

int typeOf(int titleID) { return HonorCfgMgr::sTitleCfg.getCfg(titleID)->type; }

// A request carries a single title type, so one is sent for each type name in the configuration.
void requestAllTitles() {
  std::vector<std::string> typeNames;
  HonorCfgMgr::sTitleCfg.getTypeCfg(typeNames);
  for (const std::string& name : typeNames) {
    req_honor_info request;
    request.titleType = HonorCfgMgr::getTypeIdByName(name);
    Tcp::send(request);
  }
}

}  // namespace

int MainRole::getTitleCountGet(int type) const {
  const auto owned = mTitles.find(type);
  return owned != mTitles.end() ? static_cast<int>(owned->second.size()) : 0;
}

// Replaces the whole content of `titles`, but leaves it as it was when the type has no entry.
void MainRole::getTitlesByType(int type, std::vector<obj_honorInfo>& titles) const {
  if (const auto owned = mTitles.find(type); owned != mTitles.end()) titles = owned->second;
}

// The pointer reaches into the vector of the title's type, so it must not be kept once that vector
// grows or is replaced.
obj_honorInfo* MainRole::getObjHonorInfoByTitleId(int titleID) {
  const auto owned = mTitles.find(typeOf(titleID));
  if (owned == mTitles.end()) return nullptr;
  for (obj_honorInfo& title : owned->second) {
    if (title.titleId == titleID) return &title;
  }
  return nullptr;
}

void MainRole::addTitleByID(int titleID, int timed, int remaining) {
  const auto owned = mTitles.find(typeOf(titleID));
  // A type without an entry in mTitles gets none here, and the title is not added.
  if (owned == mTitles.end()) return;
  obj_honorInfo* title = getObjHonorInfoByTitleId(titleID);
  // An owned title is renewed in place, so that its id is not listed twice.
  if (!title) title = &owned->second.emplace_back();
  title->titleId = titleID;
  title->seen = 0;
  title->expired = 0;
  title->timed = timed;
  // With 3600 remaining at a count of 120, the title ends at 3720. The sum is made in 64 bits
  // because a large `remaining` could overflow an int.
  title->expiryTime = saturatedInt(int64_t{remaining} + coreSide().getTitleTimeCount());
}

void MainRole::setTitleNew(int titleID) {
  if (obj_honorInfo* title = getObjHonorInfoByTitleId(titleID)) title->seen = 1;
}

bool MainRole::isNewTitle(int titleID) {
  const obj_honorInfo* title = getObjHonorInfoByTitleId(titleID);
  return title && title->seen == 0;
}

void MainRole::checkTitleIsExpire() {
  CoreSide& game = coreSide();
  const auto endsNow = [&](const obj_honorInfo& title) {
    // Compares for equality, so the check has to run at each count.
    return title.timed == 1 && title.expired == 0 && title.expiryTime == game.getTitleTimeCount();
  };
  for (const auto& [type, titles] : mTitles) {
    if (std::none_of(titles.begin(), titles.end(), endsNow)) continue;
    // One ending title is enough, since the requests cover the types of all titles in the
    // configuration.
    requestAllTitles();
    return game.stopTitleTimer();
  }
}
