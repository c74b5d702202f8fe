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

engine::MenuItem& addButton(engine::Menu& menu, const std::string& text, engine::Point at,
                            std::function<void()> action) {
  auto* item = engine::make<engine::MenuItem>("ui_button_secondary.png", "", "",
                                              [action = std::move(action)](engine::Node*) { action(); });
  item->setPosition(at);
  item->setScale(0.7f);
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
  engine::Node& icon = addNode(*hud, {World::getWidth() * 0.5f, World::getHeight() * 0.72f}, kRequestIcon);
  icon.setDepth(kIconDepth);
  addSlice(icon, "ui_tooltip.png", {380, 110});
  addLabel(icon, localText(kTextAsks, alliances->requests().front().name.c_str()), 20, {0, 25}).setMaxWidth(350);
  auto* menu = engine::make<engine::Menu>();
  icon.addChild(menu);
  addButton(*menu, localText(kTextAccept), {-80, -22}, [] { GameManagers::mAllianceMgr->answerOldestRequest(true); });
  addButton(*menu, localText(kTextRefuse), {80, -22}, [] { GameManagers::mAllianceMgr->answerOldestRequest(false); });
}

void alliancehud::showAllianceRedGiftIcon(bool shown) {
  MainUI* hud = MainUI::current();
  if (!hud) return;
  hud->removeChildByTag(kRedGiftIcon);
  if (!shown) return;
  auto* menu = engine::make<engine::Menu>();
  menu->setPosition({World::getWidth() * 0.5f + 260, World::getHeight() * 0.72f});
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
