#include "features/guide/operateUI.h"

#include "app/game/Game.h"
#include "uilogic/UIMgr.h"

ZORQ_SCREEN(operateUI, .layout = "NewbieGuide.layout", .depth = 137);

operateUI::operateUI() {
  on("onMenuItemCloseClicked", &operateUI::onMenuItemCloseClicked);
  blockTouchesBehind();
}

void operateUI::onMenuItemCloseClicked() {
  // TODO(FightingUI::showHandMove): have the battle HUD show its moving hand.
  Game::chgState(GameState::Playing);
  close();
}

void UIMgr::showoperateUI() { show<operateUI>(); }
