#include "features/activity/ActivityEffectMgr.h"

#include <algorithm>

#include "config/event/ActivityCfg.h"
#include "uilogic/hud/MainUI.h"

namespace {

void change(std::vector<int>& ids, int id, bool open) {
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (open && found == ids.end()) {
    ids.push_back(id);
  } else if (!open && found != ids.end()) {
    ids.erase(found);
  }
}

}  // namespace

void ActivityEffectMgr::getOpenActivityIDs(const std::vector<int>& ids) {
  mOpenIds = ids;
  addActivityEffect();
}

bool ActivityEffectMgr::isOpenActivity(int id) const {
  return std::find(mOpenIds.begin(), mOpenIds.end(), id) != mOpenIds.end();
}

bool ActivityEffectMgr::isOpenNow(int id) const {
  const auto holds = [id](const std::vector<int>& ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  return holds(mOpenIds) || holds(mGuildIds) || holds(mSynPvpIds);
}

void ActivityEffectMgr::changeActivityState(int id, bool open) {
  change(mOpenIds, id, open);
  addActivityEffect();
}

void ActivityEffectMgr::changeGuildActivityState(int id, bool open) { change(mGuildIds, id, open); }

void ActivityEffectMgr::changeSynPvpOpenState(int id, bool open) { change(mSynPvpIds, id, open); }

void ActivityEffectMgr::addActivityEffect() const {
  // The HUD has one activity image and no mark of its own for an activity yet: the walk stops at the first activity
  // that asks for a mark, as the image is found or not.
  for (const int id : mOpenIds) {
    const ActivityCfgDef* row = ActivityCfg::getActivityData(id);
    if (!row || row->is_MainUIblink == 0) continue;
    MainUI* hud = MainUI::current();
    if (!hud) return;
    const engine::MenuItem* image = hud->getOpenImagesByString("activity");
    if (!image || image->isEnabled()) return;
  }
}
