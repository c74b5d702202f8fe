/*
 * Closing this screen is what starts the fight: its one button, by tap or by key, has the battle
 * HUD, if there is one, show its hand move, then sets the state to Playing.
 */
#include "features/guide/operateUI.h"

#include "core/World.h"
#include "features/guide/Guide.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

ZORQ_SCREEN(operateUI, .layout = "NewbieGuide.layout", .depth = 137);

operateUI::operateUI() {
  on("onMenuItemCloseClicked", &operateUI::onMenuItemCloseClicked);
  answerKeys("onMenuItemCloseClicked", "onMenuItemCloseClicked");  // "Fight!" is its only button
  blockTouchesBehind();
}

void operateUI::onMenuItemCloseClicked() {
  if (FightingUI* hud = FightingUI::current()) hud->showHandMove();
  World::chgState(GameState::Playing);
  close();
}

void showoperateUI() { uiMgr().show<operateUI>(); }
