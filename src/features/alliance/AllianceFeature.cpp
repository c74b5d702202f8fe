// The one place that joins the alliances to the game: their manager, what the start-up asks, the town HUD's button
// that opens the screen, the icons of a waiting request and of a red gift, and the rankings' looks of listed players.

#include "common/MultiLanguageAdapter.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/GameManagers.h"
#include "features/alliance/AllianceHud.h"
#include "features/alliance/AllianceMgr.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum Tag { kRequestIcon = 964201, kRedGiftIcon = 964202 };
enum TextId { kTextAsks = 68861, kTextAccept = 68862, kTextRefuse = 68863, kTextRedGift = 68864 };

constexpr int kIconDepth = 20;

/// Left of the middle, clear of the HUD's buttons: the request, and the red gift under it.
engine::Point requestPlace() { return {World::getWidth() * 0.30f, World::getHeight() * 0.42f}; }

engine::MenuItem& addButton(engine::Menu& menu, const std::string& text, engine::Point at,
                            std::function<void()> action) {
  auto* item = engine::make<engine::MenuItem>("ui_button_secondary.png", "", "",
                                              [action = std::move(action)](engine::Node*) { action(); });
  item->setPosition(at);
  item->setScale(0.6f);
  addLabel(*item, text, 22, item->getContentSize().center());
  menu.addChild(item);
  return *item;
}

}  // namespace

void alliancehud::showAllianceTipIcon(bool shown) {
  MainUI* hud = MainUI::current();
  if (!hud) return;
  hud->removeChildByTag(kRequestIcon);
  const AllianceMgr* alliances = GameManagers::mAllianceMgr;
  if (!shown || !alliances || alliances->requests().empty()) return;
  engine::Node& icon = addNode(*hud, requestPlace(), kRequestIcon);
  icon.setDepth(kIconDepth);
  addSlice(icon, "ui_tooltip.png", {300, 100});
  addLabel(icon, localText(kTextAsks, alliances->requests().front().name.c_str()), 18, {0, 22}).setMaxWidth(280);
  auto* menu = engine::make<engine::Menu>();
  icon.addChild(menu);
  addButton(*menu, localText(kTextAccept), {-70, -20}, [] { GameManagers::mAllianceMgr->answerOldestRequest(true); });
  addButton(*menu, localText(kTextRefuse), {70, -20}, [] { GameManagers::mAllianceMgr->answerOldestRequest(false); });
}

void alliancehud::showAllianceRedGiftIcon(bool shown) {
  MainUI* hud = MainUI::current();
  if (!hud) return;
  hud->removeChildByTag(kRedGiftIcon);
  if (!shown) return;
  auto* menu = engine::make<engine::Menu>();
  menu->setPosition(requestPlace() + engine::Point(0, -75));
  hud->addChild(menu, kIconDepth, kRedGiftIcon);
  addButton(*menu, localText(kTextRedGift), {}, [] { GameManagers::mAllianceMgr->openOldestRedGift(); });
}

ZORQ_FEATURE(Alliance) {
  feature.manager(GameManagers::mAllianceMgr, ManagerRank::Alliance);
  feature.startUp(BurstRank::Alliance, [] {
    AllianceMgr::reqCoalitionItemsList();
    AllianceMgr::reqAllianceGetCoalitionRequestRecords();
  });
  feature.button({.handler = "onMenuItemAllianceSysClicked", .action = [] {
                    AllianceMgr::reqAllianceJoinActivity();
                    uiMgr().showAllianceUI();
                  }});
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    if (!GameManagers::mAllianceMgr) return;
    alliancehud::showAllianceTipIcon(GameManagers::mAllianceMgr->isShowAllianceTipUI());
    alliancehud::showAllianceRedGiftIcon(GameManagers::mAllianceMgr->isShowAllianceRedGiftTip());
  });
}
