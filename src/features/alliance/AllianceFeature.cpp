// The one place that joins the alliances to the game: their manager, what the start-up asks, the town HUD's button
// that opens the screen, and the HUD's icons of a waiting request and of a red gift with the panels that they open.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/guild/AllianceCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/alliance/Alliance.h"
#include "features/alliance/AllianceHud.h"
#include "features/alliance/AllianceMgr.h"
#include "features/alliance/AllianceUI.h"
#include "features/bag/Bag.h"
#include "features/rank/Rank.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/HudPopUps.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"

namespace {

// clang-format off
enum Tag {
  kIcons = 964200, kRequestIcon = 10001, kRedGiftIcon = 10002,
  kRequestPanel = 989000, kRequestLabels = 100, kRequester = 10, kRequestCost = 20, kCostCaption = 21,
  kRedGiftPanel = 990000, kRedGiftLabels = 1000, kGiver = 1, kGiftText = 2, kGiftItem = 3, kGiftCount = 4,
};
// clang-format on
enum TextId {
  kTextAccept = 68862,
  kTextRefuse = 68863,
  kTextRedGift = 68864,
  kTextRequestTitle = 68865,
  kTextCostCaption = 68866,
  kTextOpen = 68867,
  kTextAsks = 68868,
  kTextRequestCaption = 68893,
};

// The names of the panels among the HUD's pop-ups.
constexpr const char* kRequestPopUp = "allianceRequest";
constexpr const char* kRedGiftPopUp = "allianceRedGift";

constexpr int kIconDepth = 20;
constexpr int kPanelDepth = 170;  // above the rings of the HUD's highlighted icons
constexpr float kNameWidth = 130;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.2f;
constexpr engine::Size kPanelSize{440, 250};
constexpr float kGilt = 14;  // how far the panel's gilt reaches in from its edges
constexpr float kBandHeight = 40;
const engine::Color kGold{255, 210, 90};
/// The icons' captions are set as the HUD's buttons set theirs: in their type, over the foot of the picture. The red
/// gift's, of two words, lies on a dark plate of its own: the orb's gilt rim runs through the caption's line, and
/// between the words would join them as a stroke. The request's stands bare, as the captions of the buttons round it.
constexpr float kCaptionFontSize = 15;
constexpr float kCaptionRise = 8;
constexpr engine::Size kCaptionPadding{12, 2};
enum class Caption { kBare, kOnAPlate };
/// The panels' buttons read in the type of the panels' lines.
constexpr float kButtonFontSize = 22;

float W() { return World::getWidth(); }
float H() { return World::getHeight(); }

AllianceMgr* alliances() { return AllianceMgr::mCurrent; }

/// The request's icon stands in the HUD's block of buttons under the portrait, in the empty place between Mail and
/// Card, where at the top of its pulse it keeps off both and off the stick's ring, which in a narrow window reaches
/// the left column under Mail. The red gift's stands in the window's corner, below and left of the ring: at the top of
/// its pulse it keeps inside the window and off the ring, which in a narrow window leaves it barely a pixel there, and
/// its caption keeps over the experience bar at the window's foot. The request's stands in the left column above it,
/// should the HUD lack the two buttons.
constexpr engine::Point kRedGiftPlace{45, 63};
constexpr engine::Point kColumnPlace{50, 145};

engine::Point iconPlace(int tag, const MainUI& hud, const engine::Node& icons) {
  if (tag == kRedGiftIcon) return kRedGiftPlace;
  const engine::Node* mail = hud.find(townhud::kSideMenu, townhud::kMailButton);
  const engine::Node* card = hud.find(townhud::kSideMenu, townhud::kCardButton);
  if (!mail || !card) return kColumnPlace;
  const engine::Point between = (mail->getWorldPosition() + card->getWorldPosition()) / 2;
  return icons.convertToLocal(between);
}

/// A closed panel waits far to the right.
engine::Point panelAway() { return {W() * 5000, H() * 0.5f}; }

engine::MenuItem& addButton(engine::Menu& menu, const std::string& text, engine::Point at, const std::string& handler,
                            std::function<void()> action) {
  auto* item = engine::make<engine::MenuItem>("ui_button_secondary.png");
  item->setHandler([action = std::move(action)](engine::Node*) { action(); }, handler);
  item->setPosition(at);
  addLabel(*item, text, kButtonFontSize, item->getContentSize().center());
  menu.addChild(item);
  return *item;
}

void addCloseButton(engine::Menu& menu, engine::Point at, const std::string& handler, std::function<void()> action) {
  auto* item = engine::make<engine::MenuItem>("CloseBtn_Normal.png", "CloseBtn_Clicked.png");
  item->setHandler([action = std::move(action)](engine::Node*) { action(); }, handler);
  item->setPosition(at);
  item->setScale(0.8f);
  menu.addChild(item);
}

/// The HUD's node of that tag, made by `build` on first use.
engine::Node* hudNode(int tag, const std::function<engine::Node&(MainUI&)>& build) {
  MainUI* hud = MainUI::current();
  if (!hud) return nullptr;
  if (engine::Node* made = hud->getChildByTag(tag)) return made;
  engine::Node& made = build(*hud);
  made.setTag(tag);
  return &made;
}

engine::Node& panelFrame(MainUI& hud, int titleText) {
  engine::Node& panel = addNode(hud, panelAway());
  panel.setDepth(kPanelDepth);
  addSlice(panel, "DialogMainBG.png", kPanelSize);
  // The title's band lies inside the panel's gilt.
  addSlice(panel, "TopLight_For2ndBG.png", {kPanelSize.width - 2 * kGilt, kBandHeight},
           {0, kPanelSize.height / 2 - kGilt - kBandHeight / 2});
  addLabel(panel, localText(titleText), 24, {0, 100}, kGold);
  hudpopups::holdTouches(panel);
  return panel;
}

engine::Menu& panelMenu(engine::Node& panel) {
  auto* menu = engine::make<engine::Menu>();
  menu->setTouchPriority(kModalPriority);
  panel.addChild(menu, 1);
  return *menu;
}

void closeRequestPanel();
void answerRequest(bool accept) {
  if (alliances()) alliances()->answerOldestRequest(accept);
  closeRequestPanel();
}

engine::Node* requestPanel() {
  return hudNode(kRequestPanel, [](MainUI& hud) -> engine::Node& {
    engine::Node& panel = panelFrame(hud, kTextRequestTitle);
    engine::Node& labels = addNode(panel, {}, kRequestLabels);
    addLabel(labels, "", 22, {0, 48}, kGold).setTag(kRequester);
    addLabel(labels, localText(kTextAsks), 20, {0, 18});
    addLabel(labels, localText(kTextCostCaption), 20, {-10, -18}, engine::color::kWhite, engine::anchor::kRight)
        .setTag(kCostCaption);
    addLabel(labels, "", 20, {0, -18}, kGold, engine::anchor::kLeft).setTag(kRequestCost);
    engine::Menu& menu = panelMenu(panel);
    addButton(menu, localText(kTextAccept), {-90, -78}, "onBeAllianceClicked", [] { answerRequest(true); });
    addButton(menu, localText(kTextRefuse), {90, -78}, "onAllianceRejectClicked", [] { answerRequest(false); });
    addCloseButton(menu, {205, 100}, "onAllianceTipCloseClicked", [] {
      if (alliances() && !alliances()->isShowAllianceTipUI()) alliancehud::showAllianceTipIcon(false);
      closeRequestPanel();
    });
    return panel;
  });
}

void closeRequestPanel() {
  if (engine::Node* panel = requestPanel()) panel->setPosition(panelAway());
  hudpopups::closed(kRequestPopUp);
}

void showRequestPanel() {
  engine::Node* panel = requestPanel();
  if (!panel || !alliances()) return hudpopups::closed(kRequestPopUp);
  panel->setPosition(screenCenter());
  if (alliances()->requests().empty()) return;
  engine::Node& labels = *panel->getChildByTag(kRequestLabels);
  auto& name = *dynamic_cast<engine::Label*>(labels.getChildByTag(kRequester));
  name.setString(alliances()->requests().front().name);
  name.setMaxWidth(kNameWidth);
  // What an alliance takes, when it takes an item that the table knows.
  const auto& cost = AllianceSysCfg::_common_coalitionNeedItems;
  const ItemCfgDef* item = cost.empty() ? nullptr : ItemCfg::getCfg(cost.front().id);
  labels.getChildByTag(kCostCaption)->setVisible(item != nullptr);
  labels.getChildByTag(kRequestCost)->setVisible(item != nullptr);
  if (item) dynamic_cast<engine::Label*>(labels.getChildByTag(kRequestCost))->setString(item->ReadStr("name"));
}

void closeRedGiftPanel();

engine::Node* redGiftPanel() {
  return hudNode(kRedGiftPanel, [](MainUI& hud) -> engine::Node& {
    engine::Node& panel = panelFrame(hud, kTextRedGift);
    engine::Node& labels = addNode(panel, {}, kRedGiftLabels);
    addLabel(labels, "", 22, {0, 52}, kGold).setTag(kGiver);
    addLabel(labels, "", 20, {0, 20}).setTag(kGiftText);
    addLabel(labels, "", 22, {-8, -16}, engine::color::kWhite, engine::anchor::kRight).setTag(kGiftItem);
    addLabel(labels, "", 22, {8, -16}, kGold, engine::anchor::kLeft).setTag(kGiftCount);
    engine::Menu& menu = panelMenu(panel);
    addButton(menu, localText(kTextOpen), {0, -78}, "onAllianceGrabRedEnvelopeClicked", [] {
      closeRedGiftPanel();
      if (alliances()) alliances()->openOldestRedGift();
    });
    addCloseButton(menu, {205, 100}, "onMenuItemAllianceRedGiftCloseClicked", [] {
      closeRedGiftPanel();
      if (alliances()) alliances()->dropOldestRedGift();
    });
    return panel;
  });
}

void closeRedGiftPanel() {
  if (engine::Node* panel = redGiftPanel()) panel->setPosition(panelAway());
  hudpopups::closed(kRedGiftPopUp);
}

void showRedGiftPanel() {
  engine::Node* panel = redGiftPanel();
  if (!panel || !alliances() || alliances()->redGifts().empty()) return hudpopups::closed(kRedGiftPopUp);
  const AllianceRedGiftInfo& gift = alliances()->redGifts().front();
  engine::Node& labels = *panel->getChildByTag(kRedGiftLabels);
  const auto text = [&labels](int tag) -> engine::Label& {
    return *dynamic_cast<engine::Label*>(labels.getChildByTag(tag));
  };
  text(kGiver).setString(gift.firstText);
  text(kGiver).setMaxWidth(kNameWidth);
  text(kGiftText).setString(gift.secondText);
  text(kGiftText).setMaxWidth(400);
  if (const ItemCfgDef* item = ItemCfg::getCfg(gift.itemId)) {
    text(kGiftItem).setString(item->ReadStr("name"));
    text(kGiftItem).setColor(UIMgr::getColorfromInI(item->ReadInt("qua")));
  }
  text(kGiftCount).setString(strFormat("%d", gift.itemCount));
  if (alliances()->redGifts().size() <= 1) alliancehud::showAllianceRedGiftIcon(false);
  panel->setPosition(screenCenter());
}

/// Each opens when no other pop-up of the HUD is open, or as the last before it closes.
void openRequestPanel() { hudpopups::open(kRequestPopUp, showRequestPanel); }
void openRedGiftPanel() { hudpopups::open(kRedGiftPopUp, showRedGiftPanel); }

/// The HUD's icon of that tag, pulsing while shown.
void showIcon(int tag, bool shown) {
  engine::Node* icons = hudNode(kIcons, [](MainUI& hud) -> engine::Node& {
    auto* menu = engine::make<engine::Menu>();
    hud.addChild(menu, kIconDepth);
    const auto add = [menu, &hud](int iconTag, const char* image, int caption, const char* handler, void (*open)(),
                                  Caption shownOn) {
      auto* item = engine::make<engine::MenuItem>(image);
      item->setHandler([open](engine::Node*) { open(); }, handler);
      auto* words = engine::make<engine::Label>(localText(caption), kUiFont, kCaptionFontSize);
      item->setCaption(&outline(*words, themeColor("ink")));
      words->setPosition({item->getContentSize().width / 2, kCaptionRise});
      if (shownOn == Caption::kOnAPlate) {
        const engine::Size lettered = words->getContentSize();
        addSlice(*words, "ui_tooltip.png",
                 {lettered.width + kCaptionPadding.width, lettered.height + kCaptionPadding.height}, lettered.center())
            .setDepth(-2);
      }
      item->setTag(iconTag);
      item->setPosition(iconPlace(iconTag, hud, *menu));
      item->setVisible(false);
      item->setEnabled(false);
      menu->addChild(item);
    };
    add(kRequestIcon, "MainUI_AllianceTip.png", kTextRequestCaption, "onShowAllianceTipClicked", openRequestPanel,
        Caption::kBare);
    add(kRedGiftIcon, "MainUI_AllianceRedGift.png", kTextRedGift, "onMenuItemAllianceRedGiftClicked", openRedGiftPanel,
        Caption::kOnAPlate);
    return *menu;
  });
  auto* icon = icons ? dynamic_cast<engine::MenuItem*>(icons->getChildByTag(tag)) : nullptr;
  if (!icon) return;
  icon->stopAllActions();
  icon->setScale(1);
  icon->setVisible(shown);
  icon->setEnabled(shown);
  if (shown) {
    icon->runAction(engine::act::forever(engine::act::sequence(
        {engine::act::scaleTo(kPulseSeconds, kPulseScale), engine::act::scaleTo(kPulseSeconds, 1)})));
  }
}

}  // namespace

void alliancehud::showAllianceTipIcon(bool shown) { showIcon(kRequestIcon, shown); }

void alliancehud::showAllianceRedGiftIcon(bool shown) { showIcon(kRedGiftIcon, shown); }

ZORQ_FEATURE(Alliance) {
  feature.manager(AllianceMgr::mCurrent, ManagerRank::Alliance);
  feature.on<AllianceItemUsed>([](const AllianceItemUsed&) {
    AllianceMgr::reqAllianceJoinActivity();
    showAllianceUI();
  });
  feature.on<CrossServerLooksArrived>([](const CrossServerLooksArrived& arrived) {
    if (arrived.kind != RankMgr::kAllianceLooks) return;
    if (AllianceMgr* alliance = alliances()) {
      for (const obj_crossServiceRoleFashion_info& record : *arrived.records) alliance->addFashion(record);
    }
    if (AllianceUI* screen = uiMgr().find<AllianceUI>()) screen->setModelShowUI();
  });
  feature.startUp(BurstRank::Alliance, [] {
    AllianceMgr::reqCoalitionItemsList();
    AllianceMgr::reqAllianceGetCoalitionRequestRecords();
  });
  feature.button({.handler = "onMenuItemAllianceSysClicked", .action = [] {
                    AllianceMgr::reqAllianceJoinActivity();
                    showAllianceUI();
                  }});
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    if (!AllianceMgr::mCurrent) return;
    alliancehud::showAllianceTipIcon(AllianceMgr::mCurrent->isShowAllianceTipUI());
    alliancehud::showAllianceRedGiftIcon(AllianceMgr::mCurrent->isShowAllianceRedGiftTip());
  });
}
