// The one place that joins charging and VIP to the game: the HUD's VIP and charge buttons, and the VIP figure of the
// HUD.

#include "features/charge/VipUI.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Charge) {
  for (const char* handler : {"onMenuItemVipClicked", "onMenuItemChargeClicked"}) {
    feature.button({.handler = handler, .action = [] { uiMgr().showVipUI(); }, .steps = kStandFirst});
  }
  feature.on<VipLevelShown>([](const VipLevelShown& shown) {
    float width = 0;
    engine::Node* figure = VipUI::showVipLevel(shown.level, shown.tag, &width);
    if (!figure || !shown.holder) return;
    figure->setPosition({width, 0});
    shown.holder->addChild(figure);
  });
}
