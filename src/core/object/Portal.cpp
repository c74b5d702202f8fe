/*
 * Sends the main role on when it stands inside the portal: to a scene, to a duel room or to the
 * chooser of copies. The clicked portal's id, kept by the core side, is the latch: entering sets
 * it, and update() clears it once the role is outside, so standing still does not fire again. A
 * listener can also ask for entry without contact.
 */
#include "core/object/Portal.h"

#include "config/RowStore.h"
#include "config/world/ResCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "hooks/CopyEvents.h"
#include "hooks/Events.h"
#include "hooks/ModeEvents.h"
#include "hooks/ScreenAskEvents.h"

Portal::Portal(ObjType type, int resID) : LivingObject(type, resID) {
  stand("stand");
  runAnimation(getResCfg()->getAnimationName());
}

bool Portal::isLatched() const { return coreSide().getClickPortalID() == getClientInstID(); }

void Portal::update(float /*seconds*/) {
  const MainRole* player = World::mMainRole;
  if (World::mIsSwitchingScene || !isVisible() || !player) return;
  if (!isLatched()) {
    bool enter = false;
    events::publish(PortalStandingBy{coreSide().getMainRoleSceneType(), this, &enter});
    if (enter) return enterPortal();
  }
  if (!isPointPickPortal(player->getPosition())) {
    if (isLatched()) coreSide().setClickPortalID(0);
  } else if (!isLatched()) {
    enterPortal();
  }
}

void Portal::enterPortal() {
  // These refusals leave the latch unset, so update() tries again while the role stays inside.
  if (!World::mMainRole || World::mMainRole->getSceneID() != getSceneID() || mTargetScenes.empty()) return;
  if (mIsToCopy) {
    openLevelChooser();
    return;
  }
  coreSide().setClickPortalID(getClientInstID());
  if (coreSide().getMainRoleSceneType() == SceneType::DailyPvp) {
    events::publish(DuelRoomPortalEntered{mTargetScenes.front()});
    return;
  }
  coreSide().enterScene(mTargetScenes.front(), mTargetPos);
}

void Portal::openLevelChooser() {
  bool chooserOpen = false;
  events::publish(CopyChooserOpenAsked{&chooserOpen});
  // Returns before latching, since the chooser is already up.
  if (chooserOpen) return;
  coreSide().setClickPortalID(getClientInstID());
  coreSide().setIsFindingPath(false);
  World::mMainRole->stand("stand");
  events::publish(CopyPortalReached{mCitySceneID, mTargetScenes});
}
