/*
 * Shows the VIP screen: the hero's level and progress at the top, and under them a horizontal
 * scroll view with one page a level, holding its privileges and its gift. VipUI owns the current
 * page, counted from 1, while VipContainer holds the pages as children found again by tag, and
 * counts them from 0. A release on a page or on one of its controls first snaps the scroll view,
 * then takes the page it settled on as current, and only then acts. Longer privilege lists are
 * paged within their level through mDescPage, which is shared by the levels and so goes back to 1
 * when the page turns. Claims go out under a lock that the answer's handler releases.
 */
#include "features/charge/VipUI.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/shop/VipCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/charge/Charge.h"
#include "features/charge/ChargeEvents.h"
#include "features/charge/GiftCells.h"
#include "features/charge/TopUp.h"
#include "hooks/DayEvents.h"
#include "hooks/PlatformEvents.h"
#include "protocol/messages/Award.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kVipPanel = 1200,
    kBarPlace = 1202,
    kExpHint = 1250, kExpHintLabel = 1251, kTopLevelLabel = 1252, kChargeMenu = 1254, kChargeButton = 1255,
    kExpLabel = 1259,
    kCurrentBadge = 5000, kNextBadge = 6000,
  kPagePanel = 1400,
    kPageLabel = 1401,
  kTipBack = 1001, kTipName = 1002, kTipDesc = 1003,
};
// clang-format on

/// An item's tip: its description's width, the top of the description under the line, and the height of the two lines
/// that the tip holds at its least.
constexpr float kTipDescWidth = 250;
constexpr float kTipDescTop = 10;
constexpr float kTipDescLeast = 60;
/// How long the tip of a claimed gift stands over its Claim, in milliseconds of the clock: the time of a red tip.
constexpr std::int64_t kClaimedTip = 2000;
/// How far a finger may wander on a grey claim button and still tap it; farther, it swipes the pages.
constexpr float kTapWander = 7;

enum Text {
  kTextTopLevel = 13301,
  kTextExpHint = 13302,
  kTextPrivileges = 13305,
  kTextGift = 13306,
  kTextClaim = 13307,
  kTextGiftAbove = 76420,
  kTextGiftClaimed = 76421
};

// Six numbered lines fit; with the footer, a list of up to seven entries needs no paging.
constexpr int kLinesPerPage = 6;
constexpr float kLineWidth = 350;  // a longer line shrinks to stay in its frame
constexpr float kCentreY = 185;
constexpr float kCardInset = 28;  // from the page's sides, which leaves the screen's page arrows room beside the cards
constexpr Color kTitleColour{255, 127, 0};
constexpr Color kFooterColour{0, 255, 0};

int lineTag(int level, int line) { return 10000 + 100 * level + line; }
// Also the base of the gift items' tags, which add the item id to it.
int claimTag(int level) { return 10000 * level; }
int previousArrowTag(int level) { return level + 100; }
int nextArrowTag(int level) { return level + 200; }

/// The privilege lines of a level, the footer last.
const std::vector<std::string>& descripsOf(int level) {
  static const std::vector<std::string> kNone;
  const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(level);
  return row ? row->descrip : kNone;
}

bool isEnglishEdition() { return MultiLanguageAdapter::Instance().getLanguageType() == 2; }

// Needs a main role to exist, as the pointer is followed unchecked.
const MainRole& role() { return *World::mMainRole; }

/// The four touch events of a control on a page.
template <typename Up>
void listen(CItemButton& button, VipContainer* container, Up upInside, bool* dragged,
            void (VipContainer::*upOutside)(bool), bool itemControl) {
  button.addHandler(
      ControlEvent::DragInside, [dragged](Node*, ControlEvent) { *dragged = true; }, "onDragInside");
  button.addHandler(
      ControlEvent::TouchUpInside,
      [container, upInside](Node* sender, ControlEvent) { (container->*upInside)(sender); },
      itemControl ? "onItemTouchUpInside" : "onClaimTouchUpInside");
  button.addHandler(
      ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
      [container, upOutside, itemControl](Node*, ControlEvent) { (container->*upOutside)(itemControl); },
      "onTouchUpOutside");
}

}  // namespace

ZORQ_SCREEN(VipUI, .layout = "VIPUI.layout", .depth = 152, .mode = ScreenMode::Full);

void showVipUI() { uiMgr().show<VipUI>(); }

// The badge

Node* VipUI::showVipLevel(int level, int tag, float* width) {
  if (level < 0 || level > VipPrivilegeCfg::getMaxLvl()) return nullptr;
  Node* badge = make<Node>();
  badge->setTag(tag);
  Sprite& name = addSprite(*badge, "VIPUI_VIPName.png");
  const auto digit = [&](int value, Point at) {
    addSprite(*badge, Utils::makeStr("VIPUI_Number_%d.png", value), at).setAnchorPoint({0, 0.5f});
  };
  // Level 12 draws a 1 at x 4 and a 2 at x 14, with the name moved further left to make room.
  if (level >= 10) {
    name.setPosition({-26, 0});
    digit(level / 10, {4, 0});
    digit(level % 10, {14, 0});
    if (width) *width = 24;
  } else {
    name.setPosition({-15, 0});
    digit(level, {15, 0});
    if (width) *width = 15;
  }
  return badge;
}

// The screen

VipUI::VipUI() {
  on("onMenuItemCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    // Undoes the move that onEnter made; the two belong together.
    uiMgr().moveTownHud({});
  });
  on("onMenuItemLeftClicked", &VipUI::onMenuItemLeftClicked);
  on("onMenuItemRightClicked", &VipUI::onMenuItemRightClicked);
  on("onMenuItemChargeClicked", [] { charge::openTopUp(); });
  takeAllTouches(1);
}

void VipUI::onEnter() {
  uiMgr().moveTownHud(kParkingPlace);
  UILayer::onEnter();
  initControl();
  mHeard.on<VipStandingChanged>([this](const VipStandingChanged&) {
    showVipExp();
    showAllVipShow();
    setAwardImagesState();
  });
  // Enabled is false when the server granted the gift. The time noted here lets sayWhyGrey leave
  // the success tip in place for its two seconds.
  mHeard.on<VipLevelAwardAnswered>([this](const VipLevelAwardAnswered& answer) {
    if (!answer.enabled && mContainer) mContainer->mClaimedAt = Clock::nowMillis();
  });
  // While the phone pays, the top-up button waits for it.
  mHeard.on<PaymentButtonsEnabled>([this](const PaymentButtonsEnabled& event) {
    if (!event.vipScreen) return;
    if (auto* charge = find<MenuItem>(kVipPanel, kChargeMenu, kChargeButton)) charge->setEnabled(event.enabled);
  });
}

void VipUI::onExit() {
  mHeard.clear();
  UILayer::onExit();
}

// Builds the pages and brings each part of the screen up to date. The page count comes first,
// because the content size, the page label and the progress all use it.
void VipUI::initControl() {
  mPageCount = VipPrivilegeCfg::getMaxLvl();
  if (mScrollView) mScrollView->removeFromParent();
  const Size window = winSize();
  const Size content{static_cast<float>(mPageCount) * VipContainer::kPageWidth, VipContainer::kPageHeight};
  mContainer = VipContainer::create();
  mContainer->setContentSize(content);
  // The container reaches back through its owner for the page count and the current page, so this
  // is set before it joins the scene.
  mContainer->mOwner = this;
  mScrollView = make<ScrollView>(Size(VipContainer::kPageWidth, VipContainer::kPageHeight), mContainer);
  mScrollView->setContainerSize(content);
  mScrollView->setDirection(ScrollDirection::Horizontal);
  mScrollView->setPosition({window.width * 0.5f - 414, window.height * 0.884f - 535});
  // Snapping works on this view, so the container needs it before the first touch ends.
  mContainer->mScrollView = mScrollView;
  addChild(mScrollView);
  mScrollView->setTouchEnabled(true);

  mCurPage = 1;
  setPageShow(1);
  if (mProgress) mProgress->removeFromParent();
  Node& panel = node(kVipPanel);
  mProgress = UIMgr::createCProgressTimer("VipProgress", node(kVipPanel, kBarPlace).getPosition(), &panel);
  if (mProgress) mProgress->setAnchorPoint({0.5f, 0.5f});
  showAllVipShow();
  showVipExp();
  setAwardImagesState();
  node(kVipPanel, kExpLabel).setDepth(1);
}

void VipUI::showVipExp() {
  const int level = role().getVipLvl();
  const int exp = role().getVipExp();
  // The goal is the next level's exp, or the top level's own once there is nothing above it.
  const VipPrivilegeCfgDef* target = VipPrivilegeCfg::getCfg(level < mPageCount ? level + 1 : mPageCount);
  const int need = target ? target->needexp : 0;
  // At the top level exp may exceed the goal, so the remainder stops at 0.
  label(kVipPanel, kExpHintLabel).setString(localText(kTextExpHint, std::max(need - exp, 0)));
  // With 125 of 500 the bar stands at 25 percent. A goal of 0 shows a full bar and keeps the
  // division from running.
  if (mProgress) mProgress->setPercentage(need > 0 ? std::min(100.f, 100.f * static_cast<float>(exp) / need) : 100.f);
  label(kVipPanel, kExpLabel).setString(Utils::makeStr("%d/%d", exp, need));
}

void VipUI::showAllVipShow() {
  Node& panel = node(kVipPanel);
  const int level = role().getVipLvl();
  // The badges are made anew on each change of standing, so the old one goes first.
  panel.removeChildByTag(kCurrentBadge);
  float width = 0;
  if (Node* badge = showVipLevel(level, kCurrentBadge, &width)) {
    // The width moves the badge with its number of digits: -175 for one digit, -166 for two.
    badge->setPosition({width - 190, -75});
    panel.addChild(badge);
  }
  panel.removeChildByTag(kNextBadge);
  // Null at the top level, where no next badge is shown.
  if (Node* badge = showVipLevel(level + 1, kNextBadge, &width)) {
    badge->setPosition({width + 140, -141.5f});
    panel.addChild(badge);
  }
  if (level >= VipPrivilegeCfg::getMaxLvl()) {
    node(kVipPanel, kExpHint).setVisible(false);
    node(kVipPanel, kExpHintLabel).setVisible(false);
    label(kVipPanel, kTopLevelLabel).setString(localText(kTextTopLevel));
  }
}

// Sets each level's claim button by what the role says can be claimed. It runs when the pages are
// built and whenever the standing changes, and skips a level whose button is not there.
void VipUI::setAwardImagesState() {
  if (!mContainer) return;
  for (int level = 1; level <= VipPrivilegeCfg::getMaxLvl(); ++level) {
    auto* button = dynamic_cast<CItemButton*>(mContainer->getChildByTag(claimTag(level)));
    if (!button) continue;
    const bool claimable = role().checkVipLvlAward(level);
    // A disabled button lets the touch pass to the screen, which can then swipe the page or
    // explain the grey.
    button->setEnabled(claimable);
    if (Sprite* back = button->getBackgroundSprite()) {
      back->setImage(claimable ? "CommonBtn-Normal.png" : "CommonBtn-Disabled.png");
    }
  }
}

void VipUI::setPageShow(int page) {
  label(kPagePanel, kPageLabel).setString(Utils::makeStr("%d/%d", page, mPageCount));
  // The label counts pages from 1, the arrows' helper from 0.
  PageSnap::showArrows(*this, "onMenuItemLeftClicked", "onMenuItemRightClicked", page - 1, mPageCount);
}

// Jumps straight to a page: page 3 rests two page widths to the left. The page arrows check the
// range before they call this.
void VipUI::turnTo(int page) {
  mCurPage = page;
  const Point offset{-static_cast<float>(page - 1) * VipContainer::kPageWidth, 0};
  if (mScrollView) {
    mScrollView->setContentOffset(offset);
    // The rest offset moves too, so that the view takes the new page as the place where it stands.
    mScrollView->setRestOffset(offset);
  }
  setPageShow(page);
  if (mContainer) {
    // The new page starts at its first lines. Writing them again matters when it was left at later
    // ones earlier on.
    mContainer->mDescPage = 1;
    mContainer->setDescString(page - 1);
  }
}

void VipUI::onMenuItemRightClicked() {
  if (mCurPage < mPageCount) turnTo(mCurPage + 1);
}

void VipUI::onMenuItemLeftClicked() {
  if (mCurPage >= 2) turnTo(mCurPage - 1);
}

// The screen is as large as the window, so it claims every touch.
bool VipUI::onTouchBegan(const Touch&) { return true; }

void VipUI::onTouchEnded(const Touch& touch) {
  // Snapping comes before the reason, so the pages have been told where to settle when the grey
  // button under the finger is looked for.
  letGo();
  // A grey claim button takes no touch, so that a swipe begun on it turns the pages: a tap on it comes here.
  if (mContainer && touch.location.distanceTo(touch.start) <= kTapWander) mContainer->sayWhyGrey(touch.location);
}

void VipUI::onTouchCancelled(const Touch&) { letGo(); }

// The common end of a touch on the screen itself: settle on a page, make it current and put away
// any item tip.
void VipUI::letGo() {
  if (!mContainer) return;
  mContainer->followPage(mContainer->snap());
  mContainer->setDescHide();
}

// The pages

void VipContainer::onEnter() {
  Layer::onEnter();
  createControl();
}

// Rebuilds the pages from the config, laid side by side in one layer. Children are found again by
// tag, so each tag set here must match the function that looks it up.
void VipContainer::createControl() {
  removeAllChildren();
  // The tip was one of the children just removed, so the pointer must not survive them.
  mDescTip = nullptr;
  const int pages = VipPrivilegeCfg::getMaxLvl();
  const bool english = isEnglishEdition();
  for (int p = 0; p < pages; ++p) {
    const int level = p + 1;
    const float x0 = static_cast<float>(p) * kPageWidth;
    const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(level);

    // The privileges
    addSlice(*this, "TaskOptionBG.png", {400, 350}, {x0 + kCardInset + 200, kCentreY});
    addLabel(*this, localText(kTextPrivileges, level), 24, {x0 + 50, 325}, kTitleColour, {0, 0.5f});
    addSprite(*this, "Attri_CutoffLine.png", {x0 + kCardInset + 200, 303});
    const std::vector<std::string>& lines = descripsOf(level);
    // The last entry is the footer. An empty list gives -1, and the loop below then does not run.
    const int numbered = static_cast<int>(lines.size()) - 1;
    std::vector<Label*> numberedLines;
    float widest = 0;
    for (int k = 0; k < std::min(numbered, kLinesPerPage); ++k) {
      const std::string text = Utils::makeStr("%d. %s", k + 1, lines[k]);
      Label& line = english ? addLabel(*this, text, 18, {x0 + 45, 315 - 40.f * (k + 1)}, color::kWhite, {0, 0.5f})
                            : addLabel(*this, text, 20, {x0 + 50, 295 - 31.2f * (k + 1)}, color::kWhite, {0, 0.5f});
      if (english) line.setDimensions({350, 45});
      widest = std::max(widest, line.getContentSize().width);
      numberedLines.push_back(&line);
      // Tagged by its place on the page, not by its number in the list, as setDescString reuses
      // the six labels for later lines.
      line.setTag(lineTag(level, k));
    }
    // The lines of a page read as one list: all in the type in which the widest fits its frame.
    if (widest > kLineWidth) {
      // With a widest line of 420 at size 20, the size becomes floor(20 * 350 / 420) = 16.
      for (Label* line : numberedLines) line->setFontSize(std::floor(line->getFontSize() * kLineWidth / widest));
    }
    for (Label* line : numberedLines) line->setMaxWidth(kLineWidth);
    if (!lines.empty()) {
      Label& footer = english ? addLabel(*this, lines.back(), 20, {x0 + 45, 40}, kFooterColour, {0, 0.5f})
                              : addLabel(*this, lines.back(), 22, {x0 + 50, 40}, kFooterColour, {0, 0.5f});
      if (english) footer.setDimensions({350, 55});
      footer.setMaxWidth(kLineWidth);
    }

    // The gift
    const float rx = static_cast<float>(level) * kPageWidth - kCardInset - 177;
    addSlice(*this, "TaskOptionBG.png", {354, 350}, {rx, kCentreY});
    addSprite(*this, "Attri_CutoffLine.png", {rx, 303}).setScaleX(0.85f);
    addLabel(*this, localText(kTextGift, level), 24, {rx - 140, 325}, kTitleColour, {0, 0.5f});
    const std::vector<charge::GiftCell> cells = charge::giftCellsOfItem(row ? row->viplvlaward : 0);
    for (std::size_t j = 0; j < cells.size(); ++j) {
      const charge::GiftCell& cell = cells[j];
      Node* shown = nullptr;
      // Only a cell with an item id has a tip to show, so the rest get a plain background without
      // touch.
      if (cell.itemId > 0) {
        CItemButton* button = CItemButton::create("BagGrid.png", "0", kUiFont, 20);
        // Item 2305 on level 3 becomes 32305; onItemUpInside takes the level's part off again.
        button->setTag(cell.itemId + 10000 * level);
        listen(*button, this, &VipContainer::onItemUpInside, &mItemDragged, &VipContainer::onUpOutside, true);
        addChild(button);
        shown = button;
      } else {
        shown = &addSprite(*this, "BagGrid.png");
      }
      const Size size = shown->getContentSize();
      // Three to a row, centred on the card: the fifth cell, j = 4, stands in the middle of the
      // second row.
      const Point at{rx + static_cast<float>(static_cast<int>(j % 3) - 1) * 1.2f * size.width,
                     235 - static_cast<float>(j / 3) * 1.2f * size.height};
      shown->setPosition(at);
      addSprite(*this, cell.image, at);
      if (cell.count > 1) charge::addCellCount(*this, at, charge::countText(cell));
    }
    CItemButton* claim = CItemButton::create("CommonBtn-Normal.png", "0", kUiFont, 20);
    claim->setTag(claimTag(level));
    claim->setPosition({rx, 45});
    listen(*claim, this, &VipContainer::onClaimUpInside, &mButtonDragged, &VipContainer::onUpOutside, false);
    addChild(claim);
    // In front of the button, whose picture changes between normal and grey under it.
    addLabel(*this, localText(kTextClaim), 22, {rx, 45}).setDepth(1);

    // The arrows that page the privileges
    for (const bool next : {false, true}) {
      // Both arrows use one picture, turned round for the next one. They share mButtonDragged with
      // the claim buttons.
      CItemButton* arrow = CItemButton::create("Arrow_turnpage_normal.png", "0", kUiFont, 20);
      arrow->setTag(next ? nextArrowTag(level) : previousArrowTag(level));
      arrow->setPosition({x0 + 393, next ? 120.f : 250.f});
      if (next) arrow->setRotation(-180);
      arrow->addHandler(
          ControlEvent::DragInside, [this](Node*, ControlEvent) { mButtonDragged = true; }, "onDragInside");
      arrow->addHandler(
          ControlEvent::TouchUpInside, [this, next](Node* sender, ControlEvent) { onArrowUpInside(sender, next); },
          next ? "onNextDescClicked" : "onPreviousDescClicked");
      arrow->addHandler(
          ControlEvent::TouchUpOutside | ControlEvent::TouchCancel, [this](Node*, ControlEvent) { onUpOutside(false); },
          "onTouchUpOutside");
      addChild(arrow);
    }
    // Hides the previous arrow from the start, and the next one too when the list fits on one
    // page.
    showDescArrows(level, 1);
  }
  // Made once for all the pages and after them, at a depth that puts it in front of the cells.
  createDescTip();
  // The new claim buttons all start with the normal picture, so their real state is set once they
  // exist.
  if (mOwner) mOwner->setAwardImagesState();
}

// Starts out parked and with blank texts; setDescTipShow fills, sizes and places it.
void VipContainer::createDescTip() {
  Node& tip = addNode(*this, kParkingPlace);
  tip.setDepth(20);
  addSlice(tip, "DialogTalkBG.png", {300, 120}, {}, kTipBack);
  addLabel(tip, " ", 22, {-122, 38}, color::kWhite, {0, 0.5f}).setTag(kTipName);
  addSprite(tip, "Attri_CutoffLine.png", {1, 16}).setScaleX(0.7f);
  // The description hangs from under the line, and the tip grows down to hold as many lines as it has.
  Label& desc = addLabel(tip, " ", 22, {-123, kTipDescTop}, color::kWhite, {0, 1});
  // The width is fixed and the height left open, so the label's height tells how far the text
  // runs.
  desc.setDimensions({kTipDescWidth, 0});
  desc.setTag(kTipDesc);
  mDescTip = &tip;
}

// The back grows downwards only: with a text 100 high, longer is 40 and the back is 160 high,
// centred at -20. Its top stays 60 above the tip's origin, so the name and the line need not move.
void VipContainer::setDescTipShow(Point at, int itemId) {
  if (!mDescTip || itemId <= 0) return;
  if (auto* name = dynamic_cast<Label*>(mDescTip->getChildByTag(kTipName))) {
    name->setString(charge::itemText(itemId, "name"));
  }
  float longer = 0;  // than the two lines that the tip holds at its least
  if (auto* desc = dynamic_cast<Label*>(mDescTip->getChildByTag(kTipDesc))) {
    desc->setString(charge::itemText(itemId, "desc"));
    longer = std::max(0.f, desc->getContentSize().height - kTipDescLeast);
  }
  Size size{300, 120};
  if (auto* back = dynamic_cast<NineSlice*>(mDescTip->getChildByTag(kTipBack))) {
    size.height += longer;
    back->setContentSize(size);
    back->setPosition({0, -longer / 2});
  }
  // To the left of the cell by half the tip's width. The tip is a child of the same layer as the
  // cells, so the cell's position can be used as it is.
  mDescTip->setPosition({at.x - size.width / 2, at.y + size.height / 2 - longer});
}

void VipContainer::setDescHide() {
  if (mDescTip) park(*mDescTip);
}

// Writes one page of a level's numbered lines into its six labels; the page argument counts from 0
// and mDescPage from 1.
void VipContainer::setDescString(int page) {
  const int level = page + 1;
  const std::vector<std::string>& lines = descripsOf(level);
  const int count = static_cast<int>(lines.size());
  // Up to seven entries are six lines and a footer, which createControl has already written and
  // nothing changes.
  if (count < 8) return;
  // Blanked first, as a short last page would otherwise keep lines of the page before it.
  for (int k = 0; k < kLinesPerPage; ++k) {
    if (auto* line = dynamic_cast<Label*>(getChildByTag(lineTag(level, k)))) line->setString(" ");
  }
  const int first = kLinesPerPage * (mDescPage - 1);
  // With 10 entries, page 2 starts at 6 and shows min(6, 10 - 12 + 5) = 3 lines, numbered 7 to 9.
  // The loop's second bound keeps the footer out.
  const int shown = std::min(kLinesPerPage, count - kLinesPerPage * mDescPage + 5);
  for (int i = 0; i < shown && first + i < count - 1; ++i) {
    if (auto* line = dynamic_cast<Label*>(getChildByTag(lineTag(level, i)))) {
      line->setString(Utils::makeStr("%d. %s", first + i + 1, lines[first + i]));
    }
  }
  showDescArrows(level, mDescPage);
}

void VipContainer::showDescArrows(int level, int descPage) {
  const int count = static_cast<int>(descripsOf(level).size());  // the numbered lines and the footer
  const bool paged = count > 7;
  const bool earlier = paged && descPage > 1;
  // Ten entries leave 10 - 6 - 1 = 3 lines after page 1 and none after page 2.
  const bool later = paged && count - kLinesPerPage * descPage - 1 > 0;
  for (const auto& [tag, shown] :
       {std::pair{previousArrowTag(level), earlier}, std::pair{nextArrowTag(level), later}}) {
    auto* arrow = dynamic_cast<CItemButton*>(getChildByTag(tag));
    if (!arrow) continue;
    arrow->setVisible(shown);
    // A hidden arrow is disabled as well, so that it takes no touch.
    arrow->setEnabled(shown);
  }
}

// Settles the scroll view on a page and returns that page, counted from 0. Handlers call this
// first, since the finger may have moved the view since the touch began.
int VipContainer::snap() {
  int page = 0;
  PageSnap::adjustScrollView(mScrollView, mOwner ? mOwner->mPageCount : 0, &page);
  return page;
}

// Makes the settled page current. If it is a new one, its lines are written from the start, and
// the last step then finds mDescPage at 1 and has nothing to do.
void VipContainer::followPage(int page) {
  if (!mOwner) return;
  if (page + 1 != mOwner->mCurPage) {
    mOwner->mCurPage = page + 1;
    mDescPage = 1;
    setDescString(page);
  }
  mOwner->setPageShow(mOwner->mCurPage);
  // Back at the first lines, which the page then shows too, so that its arrows lead on from where it stands.
  if (std::exchange(mDescPage, 1) != 1) setDescString(page);
}

// Claims the gift of the page that the view settled on; the level comes from that page and not
// from the button.
void VipContainer::onClaimUpInside(Node* /*button*/) {
  const int page = snap();
  if (mOwner) {
    mOwner->mCurPage = page + 1;
    mOwner->setPageShow(page + 1);
  }
  // Reading the flag also clears it for the next touch. It comes before the lock, so a swipe never
  // holds the lock with no request to release it.
  if (std::exchange(mButtonDragged, false)) return;
  // One claim at a time: a second tap before the answer would ask for the same gift again.
  if (!Utils::lockTcpMsg(RequestLock::VipLevelAward)) return;
  req_getviplvlAward request;
  request.vipLvl = page + 1;
  // Kept so that sayWhyGrey can tell this level's fresh success from an older claim.
  mClaimedLevel = request.vipLvl;
  Tcp::send(request);
}

// Looks for a disabled claim button under the point and answers for the first one found; a tap
// anywhere else says nothing.
void VipContainer::sayWhyGrey(Point at) const {
  for (int level = 1; level <= VipPrivilegeCfg::getMaxLvl(); ++level) {
    const auto* claim = dynamic_cast<const CItemButton*>(getChildByTag(claimTag(level)));
    if (!claim || claim->isEnabled() || !isShownAt(*claim, at)) continue;
    // A second tap that lands after the answer to the first: the gift's own tip stands in this place for its time, and
    // says what the reason would, so it is read in place of being taken by the reason at once.
    const bool justClaimed = level == mClaimedLevel && mClaimedAt > 0 && Clock::nowMillis() - mClaimedAt < kClaimedTip;
    // Above the hero's level the reason is always given, as the gift there cannot have been
    // claimed.
    if (role().getVipLvl() >= level && justClaimed) return;
    // Over the grey button that it answers: the page round it, which fills the window, has words everywhere else.
    const std::string why = role().getVipLvl() < level ? localText(kTextGiftAbove, level) : localText(kTextGiftClaimed);
    return uiMgr().showPromptTips(why, false, claim->getWorldBoundingBox().center());
  }
}

void VipContainer::onItemUpInside(Node* button) {
  const int page = snap();
  if (mOwner) {
    mOwner->mCurPage = page + 1;
    mOwner->setPageShow(page + 1);
  }
  if (std::exchange(mItemDragged, false)) return;
  // The settled page's level is taken off the tag: 32305 on page 2, counted from 0, gives item
  // 2305.
  setDescTipShow(button->getPosition(), button->getTag() - 10000 * (page + 1));
}

void VipContainer::onArrowUpInside(Node* arrow, bool next) {
  const int page = snap();
  if (mOwner) {
    mOwner->mCurPage = page + 1;
    mOwner->setPageShow(page + 1);
  }
  if (!std::exchange(mButtonDragged, false)) {
    const int count = static_cast<int>(descripsOf(page + 1).size());
    // The same limit as in showDescArrows, so the lines never run past the last page.
    if (next && count - kLinesPerPage * mDescPage - 1 > 0) {
      ++mDescPage;
      setDescString(page);
    } else if (!next && mDescPage > 1) {
      --mDescPage;
      setDescString(page);
    }
    // The pressed picture shows for a tenth of a second after a tap, but not after a drag.
    if (auto* control = dynamic_cast<CItemButton*>(arrow)) {
      if (Sprite* back = control->getBackgroundSprite()) {
        back->setImage("Arrow_turnpage_clicked.png");
        arrow->runAction(
            act::sequence({act::delay(0.1f), act::call([back] { back->setImage("Arrow_turnpage_normal.png"); })}));
      }
    }
  }
}

void VipContainer::onUpOutside(bool itemControl) {
  // The release ended off the control, so nothing is acted on: the page settles, and only the flag
  // of this kind of control is cleared.
  followPage(snap());
  (itemControl ? mItemDragged : mButtonDragged) = false;
}

// Gives the middle of the current page's claim button for the tip that answers a claim. Empty when
// the screen is closed, covered or has no such button, and the handler then shows its message
// elsewhere.
std::optional<Point> vipClaimShown() {
  const VipUI* screen = uiMgr().find<VipUI>();
  // Under another screen, as the first charge's whose claim this may answer, the page is not what the player sees.
  if (!screen || !screen->container() || uiMgr().covers(*screen)) return std::nullopt;
  const Node* claim = screen->container()->getChildByTag(claimTag(screen->currentPage()));
  if (!claim) return std::nullopt;
  return claim->getWorldBoundingBox().center();
}
