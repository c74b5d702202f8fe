// Where the screen manager meets the game: its scene and its two HUDs.

#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/RetinueObjInScene.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hooks/Events.h"
#include "hooks/HudEvents.h"
#include "hooks/HudScreenEvents.h"
#include "hooks/ScheduleEvents.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/NewConfirmDialog.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/SpecialSkill.h"

namespace {

// Opens the screen that Hud::kScreenName names. The result is null when no such screen is
// declared, which is also reported as a fault, or when the opened screen is not a Hud, so callers
// must test it.
template <typename Hud>
Hud* openHud() {
  const Screen* screen = Screen::named(Hud::kScreenName);
  if (!screen) engine::reportFault("no screen {} is declared", Hud::kScreenName);
  return screen ? dynamic_cast<Hud*>(uiMgr().open(*screen)) : nullptr;
}

/// Makes `joystick`, which may be null, the one that steers the main character.
void steerWith(Joystick* joystick) {
  // Null is passed on too: both mode switches do so after closing a HUD, so that its joystick does
  // not stay registered.
  coreSide().setJoystick(joystick);
  if (joystick) joystick->setOnlySingleListener(World::mMainRole);
}

}  // namespace

TownHud* TownHud::current() { return dynamic_cast<TownHud*>(uiMgr().find(kScreenName)); }

BattleHud* BattleHud::current() { return dynamic_cast<BattleHud*>(uiMgr().find(kScreenName)); }

// Prefers the scene that the core side holds. Without one it gives whatever scene is running, so
// the result need not be a game scene.
engine::Node* UIMgr::gameScene() {
  if (Node* scene = coreSide().gameScene()) return scene;
  return engine::Director::get().getRunningScene();
}

void UIMgr::townMode() {
  if (BattleHud* battle = BattleHud::current()) {
    battle->close();
    steerWith(nullptr);
  }
  // A town HUD that is already open is kept as it is: its joystick is not registered again and no
  // title tips are announced.
  if (TownHud::current()) return;

  if (TownHud* hud = openHud<TownHud>()) steerWith(hud->GetJoyStickPointer());
  events::publish(TitleTipsDue{});
}

void UIMgr::battleMode() {
  if (TownHud* town = TownHud::current()) {
    close<NewConfirmDialog>();
    // Published before the close, while subscribers can still reach the HUD through
    // TownHud::current().
    events::publish(TownHudClosing{});
    town->close();
    mGuidanceArrows.clear();
    steerWith(nullptr);
  }
  // A battle HUD left from an earlier fight goes too, so the one opened below starts afresh.
  closeScreen(BattleHud::current());
  removeAllLayer();
  hideAllLayer();
  if (mAnnouncementBand) mAnnouncementBand->setVisible(false);

  BattleHud* hud = openHud<BattleHud>();
  if (!hud) return;
  const SceneType type = coreSide().getMainRoleSceneType();
  // In these two pet scenes the HUD opens without steering, equipped skills or a retinue skill.
  if (type != SceneType::PetArena && type != SceneType::PetEliteCopy) {
    steerWith(hud->GetJoyStickPointer());
    if (FightingUI* fight = FightingUI::current()) fight->loadEquipSkillsValue(World::mMainRole->mEquipSkills);
    auto* retinue = World::mMainRole ? dynamic_cast<RetinueObjInScene*>(World::mMainRole->getRetinue()) : nullptr;
    SpecialSkill* bar = SpecialSkill::current();
    if (retinue && bar && type != SceneType::CatcherGiftCopy && type != SceneType::SyncArena) {
      bar->addRetinueSkill(retinue);
    }
  }
}

void UIMgr::moveTownHud(Point position) {
  if (TownHud* hud = TownHud::current()) hud->setPosition(position);
}

void UIMgr::hideFriendsPanel() {
  if (TownHud* hud = TownHud::current()) hud->setFriendsNodeShow(false, false);
}

void UIMgr::refreshDailySchedule(const Node& closed) { events::publish(ScheduleRefreshDue{&closed}); }
