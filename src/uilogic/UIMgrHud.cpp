// Where the screen manager meets the game: its scene and its two HUDs.

#include "app/GameMgr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "uilogic/UIMgr.h"

engine::Node* UIMgr::gameScene() {
  if (Node* scene = GameMgr::mGameScene) return scene;
  return engine::Director::get().getRunningScene();
}

void UIMgr::hideFriendsPanel() {
  // TODO(MainUI::setFriendsNodeShow): call it with (false, false) when the town HUD is open.
}

void UIMgr::refreshDailySchedule(const Node& /*closed*/) {
  // TODO(DailyScheduleMgr::reqDailyScheduleList): ask while its refresh is pending, unless `closed` is ChatingUI
  // outside a town.
}
