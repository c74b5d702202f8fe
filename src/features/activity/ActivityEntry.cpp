/*
 * Decides whether the hero may join a timed activity, by the level of the activity's row and the
 * open lists of ActivityEffectMgr; mayEnter() adds the player's tip to that answer.
 */
#include "features/activity/ActivityEntry.h"

#include "config/event/ActivityCfg.h"
#include "core/CoreSide.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/activity/ActivityEffectMgr.h"

namespace activityentry {
namespace {

enum TextId { kTextLevelTooLow = 66621, kTextClosedNow = 10854 };

}  // namespace

Refusal refusal(int activityId) {
  const ActivityCfgDef* row = ActivityCfg::getCfg(activityId);
  if (!row) return Refusal::kNone;
  const int level = World::mMainRole ? World::mMainRole->getLvl() : 0;
  // The level goes before the hours: a hero of 20 at a closed activity for level 30 is told of the
  // level.
  if (level < row->lvl) return Refusal::kLevel;
  const ActivityEffectMgr* open = ActivityEffectMgr::mCurrent;
  return open && open->isOpenNow(activityId) ? Refusal::kNone : Refusal::kHours;
}

bool mayEnter(int activityId, engine::Point at) {
  const Refusal why = refusal(activityId);
  const ActivityCfgDef* row = ActivityCfg::getCfg(activityId);
  // Both refusals come from a row that was found, so `row` is not null where it is read.
  if (why == Refusal::kLevel) coreSide().showPromptTips(localText(kTextLevelTooLow, row->lvl), false, at);
  if (why == Refusal::kHours) coreSide().showPromptTips(localText(kTextClosedNow, row->time_info), false, at);
  return why == Refusal::kNone;
}

}  // namespace activityentry
