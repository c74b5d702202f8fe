/*
 * Draws the dragon trial's panels from the state that DragonTrialMgr holds and turns taps into
 * requests to it. A tap handler checks what it can locally, shows a tip on refusal and otherwise
 * asks the manager; the answers come back as events, which the listeners set up in the constructor
 * turn into redraws. The three tab panels exist all the time and are moved in and out of view,
 * while the award strip and the ranking table are built when their data comes and removed on a tab
 * change. Buttons made here carry an item or award id in their tag, and the handlers read it back
 * from there.
 */
#include "features/dragontrial/DragonTrialUI.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/pve/DragonTrialCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "config/role/RoleTpltCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/system/MoneyCfg.h"
#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/dragontrial/DragonTrial.h"
#include "features/dragontrial/DragonTrialDamageRankTableView.h"
#include "features/dragontrial/DragonTrialEvents.h"
#include "features/dragontrial/DragonTrialMgr.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Nodes are found by a path of tags from a panel downwards, so a value has to be unique only
  // within its parent: 1001 is the copy's picture, an item's name and an award's name, each under
  // another panel.
  kTabs = 1500, kTabMenu = 1510, kChallengeItem = 1511, kProgressItem = 1512, kRankingItem = 1513,
  kChallenge = 2000,
    kCopyCard = 2100, kCopyGroup = 2110, kCopyName = 2111, kCopyImageGroup = 2112, kCopyImage = 1001,
      kTimes = 1002, kCopyDesc = 2113,
    kBlessings = 2200,
      kBlessTotal = 2201, kBlessOwnPart = 2202, kBlessGuildPart = 2203, kOwnCaption = 2204, kOwnAdd = 2205,
      kOwnPrice = 2207, kGuildCaption = 2208, kGuildAdd = 2209, kGuildPrice = 2211, kBlessTitle = 2212,
    kBuy = 2300, kBuyPrice = 1000, kBuysLeft = 2000,
    kEnter = 2400, kEnterMenu = 10, kEnterItem = 2,
    kDropRow = 2500,
  kProgress = 3000,
    kHeader = 1000, kHeaderCard = 1100, kHeaderName = 1110, kHeaderImageGroup = 1120, kHeaderImage = 1121,
      kHeaderTimes = 1122,
    kDamageGroup = 3010, kDamageTotal = 3011,
    kAwardPlace = 3020,
  kRanking = 4000,
    kOwn = 4010, kOwnDamage1 = 4011, kOwnDamage2 = 4012, kOwnRank1 = 4013, kOwnRank2 = 4014, kPortrait = 4015,
  kRules = 5000,
  kItemDesc = 6000, kItemName = 1001, kItemText = 1002,
  // Entry j of an award's description tags its count 1010 + j and its icon 1020 + j. The two
  // ranges stay apart for up to ten entries.
  kAwardDesc = 7000, kAwardName = 1001, kEntryCount = 1010, kEntryIcon = 1020,
  // In an award cell
  kCellBase = 1000, kCellBody = 2001, kCellName = 20011, kCellThreshold = 20012, kCellCaption = 20013,
  kCellClaimMenu = 20014, kCellClaim = 200141, kCellIcon = 20015, kCellState = 20018,
  // Added to an item id to make a drop button's tag and subtracted again by the touch handlers:
  // item 101 has tag 6101.
  kDropButtonBase = 6000,
};
enum Text {
  kTextNoGuild = 68369, kTextDiamondsShort = 10856, kTextBuyLimit = 10969, kTextBuyMessage = 10970,
  kTextBuyTitle = 10971, kTextConfirm = 10002, kTextCancel = 10003, kTextNoTimes = 68367,
  kTextBlessingsUsedUp = 68368, kTextAwardNotReached = 68357, kTextAwardReady = 68358, kTextAwardClaimed = 68359,
  kTextUnranked = 68362, kTextThreshold = 68363, kTextBlessTitle = 68364, kTextOwnBless = 68365,
  kTextGuildBless = 68366,
};
// clang-format on

constexpr int kDepth = 283;
constexpr int kDropPriority = -127;
constexpr Point kDropRowPlace{-285, -505.2f};
constexpr float kDropStep = 82;
constexpr float kPanelHeight = 0.884f;
// A panel that is not in use is moved to one of these far places and stays in the tree with its
// contents, so it can be filled while out of view.
constexpr Point kChallengeParked{20000, 20000};
constexpr Point kProgressParked{500000, 500000};
constexpr Point kRankingParkedFromChallenge{30000, 30000};
constexpr Point kRankingParkedFromProgress{50000, 50000};
constexpr Point kRulesParked{50000, 500000};
constexpr Point kItemDescParked{5000, 5000};
// The description's close item sends the panel here; letting go outside the icon sends it to the
// parked place below. Both only have to be out of view.
constexpr Point kAwardDescClosed{500000, 500000};
constexpr Point kAwardDescParked{50000, 5000};
constexpr int kTopRank = 100;
constexpr int kDisabledOpacity = 110;

// Needs a game under way, since mCurrent is null without one. Nearly everything on this screen
// goes through here.
DragonTrialMgr& trial() { return *DragonTrialMgr::mCurrent; }
MainRole& role() { return *World::mMainRole; }

// Rounds to whole percents: 0.25 gives "25%", 0.124 gives "12%".
std::string percent(float fraction) { return Utils::makeStr("%.0f%%", fraction * 100); }

// Worked out from the current screen size on each call: a world of 1000 by 600 puts an open panel
// at (500, 530.4).
Point panelPlace() { return {World::getWidth() * 0.5f, World::getHeight() * kPanelHeight}; }

// Ranks 1 to 100 are shown as numbers. Anything outside, such as 0 or 101, reads as unranked.
std::string rankText(int rank) {
  return rank >= 1 && rank <= kTopRank ? std::to_string(rank) : localText(kTextUnranked);
}

// A word without an icon of its own gets the random-prize picture, so the sprite always has a file
// name.
std::string currencyIcon(const std::string& word) {
  const std::string icon = moneyResCfg::getIconByName(word);
  return icon.empty() ? "Lottery_random.png" : icon;
}

}  // namespace

ZORQ_SCREEN(DragonTrialUI, .layout = "DragonTrialUI.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showDragonTrialUI() { uiMgr().show<DragonTrialUI>(); }

// Binds the handlers to their names and subscribes to the manager's events. The names are plain
// strings, so renaming one means changing it wherever it is used, as in closesPopUps below, which
// repeats two of them.
DragonTrialUI::DragonTrialUI() {
  for (const char* sheet : {"MainUI.plist", "MainUI_part3.plist", "MainUI_new1.plist"}) {
    FrameCache::get().addSheet(sheet);
  }
  on("onMenuItemCloseClicked", &DragonTrialUI::onMenuItemCloseClicked);
  on("onMenuItemChallengeTrialClicked", &DragonTrialUI::onMenuItemChallengeTrialClicked);
  on("onMenuItemProgressAwardClicked", &DragonTrialUI::onMenuItemProgressAwardClicked);
  on("onMenuItemCSRankingClicked", &DragonTrialUI::onMenuItemCSRankingClicked);
  on("onMenuItemGuildBlessingClicked", &DragonTrialUI::onMenuItemGuildBlessingClicked);
  on("onMenuItemPersonalBlessingClicked", &DragonTrialUI::onMenuItemPersonalBlessingClicked);
  on("onMenuItemEnterCopyClicked", &DragonTrialUI::onMenuItemEnterCopyClicked);
  on("onMenuItemAskIntroduceClicked", &DragonTrialUI::onMenuItemAskIntroduceClicked);
  on("onMenuItemCloseRuleClicked", &DragonTrialUI::onMenuItemCloseRuleClicked);
  on("onMenuItembuyTimeClicked", &DragonTrialUI::onMenuItembuyTimeClicked);
  on("onMenuItemItemDescClicked", &DragonTrialUI::onMenuItemItemDescClicked);
  takeAllTouches(2);
  // The order matters: showChallengeTrial always ends with Enter visible and the purchase group
  // hidden, and showCopyChallengeTimesInfo then swaps them when no tries are left. The other way
  // round, a player without tries would see a disabled Enter and no way to buy.
  mHeard.on<DragonTrialChallengesCame>([this](const DragonTrialChallengesCame&) {
    showChallengeTrial();
    showCopyChallengeTimesInfo();
  });
  mHeard.on<DragonTrialBlessed>([this](const DragonTrialBlessed& blessed) { showDragonTrialBless(blessed.sceneId); });
  mHeard.on<DragonTrialTriesBought>([this](const DragonTrialTriesBought&) { showCopyChallengeTimesInfo(); });
  mHeard.on<DragonProgressAwardsCame>([this](const DragonProgressAwardsCame&) {
    initProgressAwardContent();
    showCopyInfoInProgressAward();
  });
  // A new order of the awards needs new cells, but only while their tab is open; opening the tab
  // later asks for the states again.
  mHeard.on<DragonProgressAwardsSorted>([this](const DragonProgressAwardsSorted&) {
    if (mCurTab == kProgressTab) initProgressAwardContent();
  });
  // Only an event with podium set replaces the table, and only while the ranking tab is open. The
  // player's own figures are written in every case, as their panel exists even when parked.
  mHeard.on<DragonDamageRanksCame>([this](const DragonDamageRanksCame& ranks) {
    if (ranks.podium) {
      removeRankTable();
      if (mCurTab == kRankingTab) {
        if (DragonTrialDamageRankTableView* table = DragonTrialDamageRankTableView::create()) {
          addChild(table);
          mRankTable = table;
          table->Init();
        }
      }
    }
    showDragonTrialDamageData();
  });
  closesPopUps({"onMenuItemCloseRuleClicked", "onMenuItemItemDescClicked"});
}

DragonTrialUI::~DragonTrialUI() = default;

// Moves the town HUD away until onMenuItemCloseClicked puts it back. The tab is drawn at once from
// what the manager already holds, and drawn again when the requested data arrives.
void DragonTrialUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud({5000, 5000});
  initContent();
  trial().reqDragonTrialData();
  showChallengeTrial();
}

// Marks the challenge tab as current by disabling its item, as showDifferentEntry does on later
// changes; no panel is moved here.
void DragonTrialUI::initContent() {
  mCurTab = kChallengeTab;
  menuItem(kTabs, kTabMenu, kChallengeItem).setEnabled(false);
}

// The tabs

void DragonTrialUI::showDifferentEntry(engine::Node* sender) {
  // A null sender becomes tag 0, which matches no tab, so nothing moves. For the progress item,
  // the progress panel goes to the shown place, the challenge to (20000, 20000) and the ranking to
  // (50000, 50000).
  const int tag = sender ? sender->getTag() : 0;
  if (tag != kChallengeItem && tag != kProgressItem && tag != kRankingItem) return;
  const Point shown = panelPlace();
  node(kChallenge).setPosition(tag == kChallengeItem ? shown : kChallengeParked);
  node(kProgress).setPosition(tag == kProgressItem ? shown : kProgressParked);
  node(kRanking).setPosition(tag == kRankingItem     ? shown
                             : tag == kChallengeItem ? kRankingParkedFromChallenge
                                                     : kRankingParkedFromProgress);
  // The open tab's item is the one disabled, which marks it and keeps it from being chosen twice.
  for (const int item : {kChallengeItem, kProgressItem, kRankingItem}) {
    menuItem(kTabs, kTabMenu, item).setEnabled(item != tag);
  }
  if (tag == kProgressItem) showCopyInfoInProgressAward();
}

// Clears the pointer along with the node, so a second call does nothing and setViewsTouchable does
// not reach a removed table.
void DragonTrialUI::removeRankTable() {
  if (mRankTable) mRankTable->removeFromParent();
  mRankTable = nullptr;
}

// Both views are children of the screen, not of their tab's panel. Parking the panel would leave
// them standing over the next tab, so each tab change has to take them down.
void DragonTrialUI::removeViews() {
  removeRankTable();
  if (mAwardScroll) mAwardScroll->removeFromParent();
  mAwardScroll = nullptr;
}

void DragonTrialUI::onMenuItemChallengeTrialClicked(engine::Node* sender) {
  mCurTab = kChallengeTab;
  showDifferentEntry(sender);
  removeViews();
}

// The lists are emptied first because getProgressAwardInfo appends: without that, each visit to
// the tab would add every award again. The fresh entries count as unreached and unclaimed until
// the requested states arrive.
void DragonTrialUI::onMenuItemProgressAwardClicked(engine::Node* sender) {
  mCurTab = kProgressTab;
  showDifferentEntry(sender);
  removeViews();
  trial().clearProgressAwards();
  trial().getProgressAwardInfo();
  trial().reqDragonProgressAwardState();
}

// Starts the ranking afresh. Resetting mFashionRequested lets the looks of the top three be asked
// for once more for this visit, and it has to happen before the answers come.
void DragonTrialUI::onMenuItemCSRankingClicked(engine::Node* sender) {
  mCurTab = kRankingTab;
  showDifferentEntry(sender);
  trial().DamageRankList.clear();
  mFashionRequested = false;
  removeViews();
  trial().reqDragonTrialDamageData();
}

// The challenge

void DragonTrialUI::showChallengeTrial() {
  // Fills the whole tab from the copy's scene row; without that row the panel stays as it is.
  const int copyId = DragonTrialMgr::copySceneId();
  const SceneCfgDef* scene = SceneCfg::getCfg(copyId);
  if (!scene) return;
  const DragonTrialMgr& state = trial();
  engine::Node& copy = node(kChallenge, kCopyCard, kCopyGroup);
  under(copy).label(kCopyName).setString(scene->name);
  // A scene without an icon keeps the picture that is already there.
  if (!scene->copyIcon.empty()) under(copy).sprite(kCopyImageGroup, kCopyImage).setImage(scene->copyIcon);
  under(copy)
      .label(kCopyImageGroup, kTimes)
      .setString(Utils::makeStr("%d/%d", state.getDragonTrialChallengeTimes(), state.getTotalTimes()));
  under(copy).label(kCopyDesc).setString(Utils::makeStr("%s", scene->copyDesc.c_str()));

  engine::Node& panel = node(kChallenge);
  // This method runs on entering and again with each DragonTrialChallengesCame, so the old row of
  // drops must go before a new one is added, or the buttons would pile up.
  panel.removeChildByTag(kDropRow);
  engine::Node& row = addNode(panel, kDropRowPlace, kDropRow);
  std::vector<std::string> drops;
  // fallItem holds item ids separated by semicolons.
  SplitStr(scene->fallItem.c_str(), ';', drops);
  for (std::size_t j = 0; j < drops.size(); ++j) {
    const int itemId = std::atoi(drops[j].c_str());
    if (!ItemCfg::getCfg(itemId)) continue;  // its slot stays empty
    // The place follows from j, the position in the list, not from the number of buttons made.
    // With "101;999;103" and no item 999, buttons stand at 41 and 205 and the place at 123 stays
    // free.
    engine::Node& slot = addNode(row, {41 + kDropStep * static_cast<float>(j), 41});
    addSprite(slot, "BagGrid.png");
    CItemButton* button = CItemButton::create(itemId, 1, kUiFont, CItemButton::kFontSize, color::kWhite);
    button->setTag(itemId + kDropButtonBase);
    button->setTouchPriority(kDropPriority);
    // Pressing a drop shows its description, and every way of ending the touch hides it: release
    // inside, release outside or cancel.
    button->addHandler(ControlEvent::TouchDown, {this, &DragonTrialUI::onDescAwardTouchDownClicked},
                       "onDescAwardTouchDownClicked");
    button->addHandler(ControlEvent::TouchUpInside, {this, &DragonTrialUI::onDescAwardTouchUpClicked},
                       "onDescAwardTouchUpInsideClicked");
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &DragonTrialUI::onDescAwardTouchUpClicked}, "onDescroleAwardTouchUpOutsideClicked");
    slot.addChild(button);
  }
  showDragonTrialBless(copyId);
  // The starting view, with whatever count the manager has: Enter is shown but disabled at zero
  // tries. Whether to offer a purchase instead is left to showCopyChallengeTimesInfo.
  node(kChallenge, kEnter).setVisible(true);
  node(kChallenge, kBuy).setVisible(false);
  menuItem(kChallenge, kEnter, kEnterMenu, kEnterItem).setEnabled(state.getDragonTrialChallengeTimes() >= 1);
}

// Hides both groups first and then shows exactly one: Enter with at least one try left, the
// purchase with none.
void DragonTrialUI::showCopyChallengeTimesInfo() {
  const DragonTrialMgr& state = trial();
  engine::Node& enter = node(kChallenge, kEnter);
  engine::Node& buy = node(kChallenge, kBuy);
  enter.setVisible(false);
  buy.setVisible(false);
  label(kChallenge, kCopyCard, kCopyGroup, kCopyImageGroup, kTimes)
      .setString(Utils::makeStr("%d/%d", state.getDragonTrialChallengeTimes(), state.getTotalTimes()));
  if (state.getDragonTrialChallengeTimes() >= 1) {
    menuItem(kChallenge, kEnter, kEnterMenu, kEnterItem).setEnabled(true);
    enter.setVisible(true);
    return;
  }
  buy.setVisible(true);
  std::string currency;
  // The price depends on how many tries were already bought. getCost also fills in the currency,
  // which is not needed here but goes into the message of the purchase dialog.
  under(buy).label(kBuyPrice).setString(
      Utils::makeStr("%d", BuyCfg::getCost(BuyType::DragonTrial, state.getDragonTrialBuyTimes(), currency)));
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(role().getVipLvl());
  // Without a row for the player's VIP level the limit counts as 0. With a limit of 5 and 2
  // bought, the label shows 3.
  const int limit = vip ? vip->dragontrialbuytimes : 0;
  under(buy).label(kBuysLeft).setString(
      Utils::makeStr("%d", saturatedDifference(limit, state.getDragonTrialBuyTimes())));
}

// Checks the money first and the VIP limit second, so a player who fails both sees the tip about
// diamonds. Nothing is bought here: the dialog gets the price, the currency and the purchases
// left, and its confirm callback takes over.
void DragonTrialUI::onMenuItembuyTimeClicked() {
  const DragonTrialMgr& state = trial();
  std::string currency;
  const int price = BuyCfg::getCost(BuyType::DragonTrial, state.getDragonTrialBuyTimes(), currency);
  if (role().getRmb() < price) return failTip(kTextDiamondsShort);
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(role().getVipLvl());
  if (!vip) return;
  const int left = saturatedDifference(vip->dragontrialbuytimes, state.getDragonTrialBuyTimes());
  // With a limit of 3 and 3 already bought, left is 0 and the purchase is refused.
  if (left <= 0) return failTip(kTextBuyLimit);
  uiMgr().showCommonDialog(localText(kTextBuyTitle), localText(kTextBuyMessage, price, currency.c_str(), left),
                           CommonDialogPerform::sureBuyDragonTrialTimes, CommonDialogPerform::cancelBuyDragonTrialTimes,
                           localText(kTextConfirm), localText(kTextCancel));
}

// The count is checked here as well as through the item's enabled state, so a tap with no tries
// left gets a tip and sends no request.
void DragonTrialUI::onMenuItemEnterCopyClicked() {
  const int copyId = DragonTrialMgr::copySceneId();
  if (!SceneCfg::getCfg(copyId)) return;
  if (trial().getDragonTrialChallengeTimes() <= 0) return failTip(kTextNoTimes);
  trial().reqEnterDragonTrialCopy(copyId);
}

// The blessings

void DragonTrialUI::onMenuItemPersonalBlessingClicked() {
  // The blessings already taken serve both as the count held against getSize and as the step whose
  // price is looked up. With a size of 3, counts 0 to 2 may go on and 3 is refused.
  const int taken = trial().SelfBlessTimes;
  if (taken >= BuyCfg::getSize(BuyType::DragonTrialPersonalBless)) return failTip(kTextBlessingsUsedUp);
  std::string currency;
  if (role().getRmb() < BuyCfg::getCost(BuyType::DragonTrialPersonalBless, taken, currency)) {
    return failTip(kTextDiamondsShort);
  }
  trial().reqDragonTrialSelfBless();
}

void DragonTrialUI::onMenuItemGuildBlessingClicked() {
  // Both the guild's id and its name must be set; either one missing counts as having no guild.
  if (role().mGuildID == 0 || role().mGuildName.empty()) return failTip(kTextNoGuild);
  std::string currency;
  // The guild blessing is priced at step 1 however many were given, unlike the personal one, whose
  // step moves with each purchase. showDragonTrialBless uses the same step, so the price shown is
  // the price checked.
  if (role().getRmb() < BuyCfg::getCost(BuyType::DragonTrialGuildBless, 1, currency)) {
    return failTip(kTextDiamondsShort);
  }
  trial().reqDragonTrialGuildBless();
}

// Needs both the copy's scene row and its blessing row, and otherwise leaves the panel untouched.
// Three personal blessings at 0.1 and two guild ones at 0.05 show 30%, 10% and a total of 40%.
void DragonTrialUI::showDragonTrialBless(int copyId) {
  const DragonTrialBlessDef* bless = DragonTrialCfg::getDragonTrialBlessDefByCopyId(copyId);
  if (!SceneCfg::getCfg(copyId) || !bless) return;
  const DragonTrialMgr& state = trial();
  const float own = static_cast<float>(state.SelfBlessTimes) * bless->personalBlessAdd;
  const float guild = static_cast<float>(state.GuildBlessTimes) * bless->guildBlessAdd;
  const char* name = bless->attriCnName.c_str();
  std::string currency;
  engine::Node& panel = node(kChallenge, kBlessings);
  under(panel).label(kBlessTitle).setString(localText(kTextBlessTitle, name));
  // The total is rounded from the sum, not added up from the rounded parts: two parts of 0.124
  // read 12% each, and their total reads 25%.
  under(panel).label(kBlessTotal).setString(percent(own + guild));
  under(panel).label(kBlessOwnPart).setString(percent(own));
  under(panel).label(kBlessGuildPart).setString(percent(guild));
  under(panel).label(kOwnCaption).setString(localText(kTextOwnBless, name));
  under(panel).label(kOwnAdd).setString(Utils::makeStr("+ %.0f%%", bless->personalBlessAdd * 100));
  under(panel).label(kOwnPrice).setString(
      Utils::makeStr("%d", BuyCfg::getCost(BuyType::DragonTrialPersonalBless, state.SelfBlessTimes, currency)));
  under(panel).label(kGuildCaption).setString(localText(kTextGuildBless, name));
  under(panel).label(kGuildAdd).setString(Utils::makeStr("+ %.0f%%", bless->guildBlessAdd * 100));
  under(panel)
      .label(kGuildPrice)
      .setString(Utils::makeStr("%d", BuyCfg::getCost(BuyType::DragonTrialGuildBless, 1, currency)));
}

// The drops' descriptions

void DragonTrialUI::showDragonTrialAwardDesc(int itemId, Point point, bool show) {
  // An id without an item row changes nothing, not even on hiding; drop buttons are only made for
  // ids that have one. When hiding, point is ignored.
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return;
  engine::Node& panel = node(kItemDesc);
  if (!show) return panel.setPosition(kItemDescParked);
  under(panel).label(kItemName).setString(item->ReadStr("name"));
  under(panel).label(kItemText).setString(item->shownDesc());
  panel.setPosition({point.x + 100, point.y + 100});
}

void DragonTrialUI::onDescAwardTouchDownClicked(engine::Node* sender) {
  showDragonTrialAwardDesc(sender->getTag() - kDropButtonBase, sender->getWorldPosition(), true);
}

void DragonTrialUI::onDescAwardTouchUpClicked(engine::Node* sender) {
  showDragonTrialAwardDesc(sender->getTag() - kDropButtonBase, {}, false);
}

// The progress awards

void DragonTrialUI::showCopyInfoInProgressAward() {
  // Runs when the tab opens, with the total known so far, and again when the award states arrive.
  const SceneCfgDef* scene = SceneCfg::getCfg(DragonTrialMgr::copySceneId());
  if (!scene) return;
  const DragonTrialMgr& state = trial();
  engine::Node& card = node(kProgress, kHeader, kHeaderCard);
  under(card).label(kHeaderName).setString(scene->name);
  if (!scene->copyIcon.empty()) under(card).sprite(kHeaderImageGroup, kHeaderImage).setImage(scene->copyIcon);
  under(card)
      .label(kHeaderImageGroup, kHeaderTimes)
      .setString(Utils::makeStr("%d/%d", state.getDragonTrialChallengeTimes(), state.getTotalTimes()));
  // The cast makes the argument match %lld on platforms where std::int64_t is not long long.
  label(kProgress, kDamageGroup, kDamageTotal)
      .setString(Utils::makeStr("%lld", static_cast<long long>(state.ProgressDamage)));
}

// The strip is replaced, never updated, so every change of the awards comes through here. Its cell
// count is taken from ProgressAwardList while the cells read ProgressAwardShowList, so the two
// lists must have the same length for each cell to be filled.
void DragonTrialUI::initProgressAwardContent() {
  if (mAwardScroll) mAwardScroll->removeFromParent();
  mAwardScroll = HorizontalScrollView::create(
      &node(kProgress, kAwardPlace), {800, 260}, {180, 200}, static_cast<int>(trial().ProgressAwardList.size()), 4, 1,
      ScrollViewBase::kNoImage, ScrollViewBase::kNoImage, 10, "Page-Unselected.png", "Page-Selected.png", 3, 5);
  // mAwardScroll has to be set by now, since createContainerContent ignores calls from any other
  // view.
  mAwardScroll->setDelegate(this);
  addChild(mAwardScroll);
}

// Builds one award's cell when the strip asks for it. An index outside the show list leaves the
// cell empty.
void DragonTrialUI::createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) {
  if (view != mAwardScroll) return;
  const std::vector<ProgressAward>& awards = trial().ProgressAwardShowList;
  if (index < 0 || index >= std::ssize(awards)) return;
  const ProgressAward& award = awards[static_cast<std::size_t>(index)];
  engine::Node& root = addNode(*cell, {}, kCellBase + index);
  engine::Node& body = addNode(root, {0, -2}, kCellBody);
  body.setScale(0.9f);
  addSlice(body, "TaskOptionBG.png", {180, 200}).setDepth(-1);
  outline(addLabel(body, award.progressAwardName, 20, {0, 74})).setTag(kCellName);
  addLabel(body, localText(kTextThreshold), 16, {0, 48}, color::kYellow).setTag(kCellCaption);
  addLabel(body, UIMgr::setShowNum(award.damageAmount), 18, {0, 28}).setTag(kCellThreshold);
  CItemButton* icon = CItemButton::create(award.awardIcon, "", kUiFont, CItemButton::kFontSize, color::kWhite);
  // The icon and the claim item both carry the award's id, not the cell's index, so their handlers
  // still find the right award after the list is sorted anew.
  icon->setTag(award.progressAwardId);
  icon->setScale(1.0f);
  icon->addHandler(ControlEvent::TouchDown, {this, &DragonTrialUI::onDescProgressAwardTouchDownClicked},
                   "onDescProgressAwardTouchDownClicked");
  // A release inside leaves the description open, and the strip locked until its close item.
  icon->addHandler(ControlEvent::DragInside, {this, &DragonTrialUI::onDescProgressAwardTouchUpOutsideClicked},
                   "onDescProgressAwardDragInsideClicked");
  icon->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                   {this, &DragonTrialUI::onDescProgressAwardTouchUpOutsideClicked},
                   "onDescProgressAwardTouchUpOutsideClicked");
  icon->setPosition({0, -10});
  body.addChild(icon);

  // Reached is looked at first, so an unreached award reads as not reached whatever Claimed says.
  // Reached 1 with Claimed 0 is ready, and with Claimed 1 it is claimed.
  const int state = award.Reached == 0   ? kTextAwardNotReached
                    : award.Claimed == 1 ? kTextAwardClaimed
                                         : kTextAwardReady;
  addLabel(body, localText(state), 16, {0, -58}).setTag(kCellState);
  // The same picture serves all three of the item's states, so the lowered opacity below is what
  // tells an award that cannot be claimed.
  auto* claim = make<MenuItem>("Common_RedBtn.png", "Common_RedBtn.png", "Common_RedBtn.png");
  claim->setTag(award.progressAwardId);
  claim->setHandler({this, &DragonTrialUI::onMenuItemGetAwardClicked}, "onMenuItemGetAwardClicked");
  const bool claimable = award.Reached == 1 && award.Claimed == 0;
  claim->setEnabled(claimable);
  if (!claimable) claim->setOpacity(kDisabledOpacity);
  claim->setScale(0.6f);
  auto* menu = make<Menu>(claim);
  menu->setTag(kCellClaimMenu);
  menu->setPosition({0, -88});
  body.addChild(menu);
  // A child of the claim item, so it shrinks with it: size 24 at scale 0.6 comes to 14.4, before
  // the cell body's own 0.9.
  addLabel(*claim, localText(kTextAwardReady), 24,
           {claim->getContentSize().width / 2, claim->getContentSize().height / 2});
}

void DragonTrialUI::onMenuItemGetAwardClicked(engine::Node* sender) {
  trial().reqDragonProgressAwardGetAward(sender->getTag());
}

void DragonTrialUI::onDescProgressAwardTouchDownClicked(engine::Node* sender) {
  // Keeps the strip still while the description is open; both ways of closing the description
  // unlock it again.
  if (mAwardScroll) mAwardScroll->setScrollViewTouchEnableSwitch(false);
  engine::Node& panel = node(kAwardDesc);
  // The last description's labels and icons are found by the number of entries still in
  // mRewardEntries, so this has to run before the list is cleared, or they would stay under the
  // new ones.
  for (std::size_t i = 0; i < mRewardEntries.size(); ++i) {
    panel.removeChildByTag(kEntryCount + static_cast<int>(i));
    panel.removeChildByTag(kEntryIcon + static_cast<int>(i));
  }
  panel.setDepth(1);
  const Point at = sender->getWorldPosition();
  panel.setPosition({at.x + 20, at.y + 20});
  mRewardEntries.clear();
  const DragonTrialProgressAward* row = DragonTrialCfg::getDragonTrialProgressAward(sender->getTag());
  // An award without a row leaves the panel open with no entries; the list is already empty, so
  // the next press has nothing to remove.
  if (!row) return;
  const auto [items, totals] = rewardContentsOf(row->progressaward);
  for (const ItemGroup& group : items) {
    const ItemCfgDef* item = ItemCfg::getCfg(group.itemId);
    // An item without a row still gets its line, with the random-prize picture and the right
    // count.
    mRewardEntries.push_back({item ? item->ReadStr("icon") + ".png" : "Lottery_random.png", group.count});
  }
  // Currencies follow the items in this fixed order, and those with no positive amount are left
  // out.
  for (const char* word : {"exp", "gold", "batpoint", "consval", "wingrefmat"}) {
    const int total = amountOf(totals, word);
    if (total > 0) mRewardEntries.push_back({currencyIcon(word), total});
  }
  under(panel).label(kAwardName).setString(row->progressAwardName);
  for (std::size_t j = 0; j < mRewardEntries.size(); ++j) {
    // Entries run downwards in steps of 50. For an item followed by gold, the counts stand at 6
    // and -44 and the icons at 14 and -36.
    const float y = 50 * static_cast<float>(j);
    addLabel(panel, Utils::makeStr("*  %d", mRewardEntries[j].count), 18, {18, 6 - y}, color::kWhite,
             anchor::kBottomLeft)
        .setTag(kEntryCount + static_cast<int>(j));
    Sprite& icon = addSprite(panel, mRewardEntries[j].icon, {-30, 14 - y});
    icon.setScale(0.7f);
    icon.setTag(kEntryIcon + static_cast<int>(j));
  }
}

// Handles dragging inside the icon as well as letting go outside or a cancel, so moving the finger
// already closes the description.
void DragonTrialUI::onDescProgressAwardTouchUpOutsideClicked(engine::Node*) {
  if (mAwardScroll) mAwardScroll->setScrollViewTouchEnableSwitch(true);
  node(kAwardDesc).setPosition(kAwardDescParked);
}

void DragonTrialUI::onMenuItemItemDescClicked() {
  if (mAwardScroll) mAwardScroll->setScrollViewTouchEnableSwitch(true);
  node(kAwardDesc).setPosition(kAwardDescClosed);
}

// The ranking

void DragonTrialUI::showDragonTrialDamageData() {
  // Shows the player's own two damage figures and ranks. Without a role template row the portrait
  // stays as it was.
  const DragonTrialMgr& state = trial();
  engine::Node& own = node(kRanking, kOwn);
  under(own).label(kOwnDamage1).setString(Utils::makeStr("%lld", static_cast<long long>(state.OwnDamage1)));
  under(own).label(kOwnDamage2).setString(Utils::makeStr("%lld", static_cast<long long>(state.OwnDamage2)));
  under(own).label(kOwnRank1).setString(rankText(state.OwnRank1));
  under(own).label(kOwnRank2).setString(rankText(state.OwnRank2));
  if (const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(role().getTpltID())) {
    under(own).sprite(kPortrait).setImage(tplt->headimage);
  }
}

// The rules and the way out

void DragonTrialUI::setViewsTouchable(bool touchable) {
  // Either view may be absent, depending on the tab and on whether its data has come, and the
  // ranking's inner table is checked separately.
  if (mAwardScroll) mAwardScroll->setScrollViewTouchEnableSwitch(touchable);
  if (mRankTable && mRankTable->table()) mRankTable->table()->setTouchEnabled(touchable);
}

// Locks the strip and the table while the rules lie over them; onMenuItemCloseRuleClicked has to
// unlock them again.
void DragonTrialUI::onMenuItemAskIntroduceClicked() {
  setViewsTouchable(false);
  engine::Node& rules = node(kRules);
  rules.setDepth(1);
  rules.setPosition(screenCenter());
}

void DragonTrialUI::onMenuItemCloseRuleClicked() {
  setViewsTouchable(true);
  node(kRules).setPosition(kRulesParked);
}

void DragonTrialUI::onMenuItemCloseClicked() {
  // Removing the layer comes first, and the HUD is then moved back through uiMgr(), so no member
  // of this screen is used after its removal.
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
}
