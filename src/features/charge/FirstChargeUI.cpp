/*
 * Shows the VIP gifts as a strip of pages and keeps the panel beside it in step with the page in
 * view. Entering the screen reads the pet models and skills from config, has the strip's content
 * build its grids, and opens at a page chosen from the player's claims. The grids report the pets
 * they meet back to the screen, so they are built before the pet panel is drawn. Swipes and arrows
 * both end in a new mPage, from which the claim button, the hint, the pet and the arrows are drawn
 * again. Pages count from 0 and VIP levels from 1, so page p holds the gift of level p + 1.
 */
#include "features/charge/FirstChargeUI.h"

#include <algorithm>
#include <cmath>

#include "common/MultiLanguageAdapter.h"
#include "common/String.h"
#include "common/Utils.h"
#include "config/role/ItemCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/charge/Charge.h"
#include "features/charge/ChargeEvents.h"
#include "features/charge/ChargeGlow.h"
#include "features/charge/GiftCells.h"
#include "features/charge/TopUp.h"
#include "graph/Graph.h"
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
  // Some numbers occur twice, such as 1200 and 1300. They belong to different parents, so a tag
  // has meaning only along its path. Grids are tagged kFirstGrid + level inside the strip's
  // content, and item buttons kItemBase + item id.
  kStrip = 1300,
  kInfo = 1200,
    kClaimMenu = 1230, kClaimButton = 1231,
    kExpHint = 2001, kExpDecoration = 2002, kClaimCaption = 2013,
    kPetPlace = 1300, kOneSkill = 3001, kTwoSkills = 3002, kFirstSkill = 2003, kSecondSkill = 2004,
    kPetModel = 3333, kPetName = 3334, kPetNameOutline = 3335, kGiftLevel = 4433, kGiftLevelOutline = 4453,
  kTip = 1400,
    kTipName = 4001, kTipDesc = 4002,
  kFirstGrid = 1200,
  kItemBase = 5000,
};
// clang-format on
enum Text { kTextTaken = 11753, kTextExpHint = 11754, kTextClaim = 11755, kTextGiftLevel = 11756, kTextPage = 13306 };

constexpr int kPetItemType = 8;
// Caps the page the screen opens at; swipes and arrows can still go beyond it.
constexpr int kHighestFirstPage = 9;
constexpr float kSnapSeconds = 0.2f;
// Finger travel in points: below kStill it counts as a tap, up to kSwipe the strip slides back to
// its page, and above that it turns one page.
constexpr float kStill = 3;
constexpr float kSwipe = 20;
constexpr float kGridTop = 230;
constexpr float kPageTitleY = 135;     // over the grid's first row, from the grid's node
constexpr float kPetTextsLeft = -200;  // 20 inside the info panel's left edge: its names are longer than its figures
constexpr Color kGiftLevelColour{255, 0, 0};
constexpr Color kPageTitleColour{255, 127, 0};
/// The town's HUD stays drawn under the gifts, and its menus take touches at the dialogs' priority and just after it;
/// the screen takes each touch that its own buttons and gifts leave at that priority, drawn in front of the HUD, so
/// that nothing under it is reached. The strip's drag sees every touch before them and lets it go on.
constexpr int kTouchPriority = kModalPriority;
constexpr int kDragPriority = kModalPriority - 1;

// Reads the main role without a check, so the screen may be used only while a role exists.
const MainRole& role() { return *World::mMainRole; }

// Reads "12;0;7" as 12, 0 and 7. atoi gives 0 for text that is no number, and petPageFor takes 0
// for a page without a pet.
std::vector<int> numbersOf(const std::string& text) {
  std::vector<int> numbers;
  for (const String& part : String(text).split(";")) numbers.push_back(std::atoi(part.str().c_str()));
  return numbers;
}

/// A label and its outline, tagged apart, in place of an earlier pair. It starts at `left` and shrinks to end as far
/// inside the panel on the right.
void replaceOutlined(Node& parent, const std::string& text, float size, float left, float y, Color colour, int tag,
                     int outlineTag) {
  parent.removeChildByTag(tag);
  parent.removeChildByTag(outlineTag);
  Label& label = outline(addLabel(parent, text, size, {left, y}, colour, {0, 0.5f}));
  // With left at -200 the width is limited to 400, so the text spans at most -200 to 200 about the
  // panel's centre.
  label.setMaxWidth(-2 * left);
  label.setTag(tag);
}

/// Follows every finger for the screen's drag of its strip, and lets it go on to the gifts and buttons.
class StripDrag : public Layer {
 public:
  // Not swallowing is what lets the gift buttons get the same touch after this layer has claimed
  // it for the drag. The layer is a child of the screen it refers to.
  explicit StripDrag(FirstChargeUI& screen) : mScreen(screen) {
    setTouchPriority(kDragPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
  }

  bool onTouchBegan(const Touch& touch) override { return mScreen.dragBegan(touch); }
  void onTouchMoved(const Touch& touch) override { mScreen.dragMoved(touch); }
  void onTouchEnded(const Touch& touch) override { mScreen.dragEnded(touch); }
  void onTouchCancelled(const Touch&) override { mScreen.dragCancelled(); }

 private:
  FirstChargeUI& mScreen;  ///< its parent
};

}  // namespace

ZORQ_LAYOUT_CLASS(VIPChargeitem);
ZORQ_SCREEN(FirstChargeUI, .layout = "FirstCharge.layout", .depth = 200, .mode = ScreenMode::Full);

void showFirstChargeUI() { uiMgr().show<FirstChargeUI>(); }

// The gift grids

void VIPChargeitem::initVipContent() {
  const int levels = VipPrivilegeCfg::getMaxLvl();
  for (int f = 0; f < levels; ++f) {
    const int level = f + 1;
    removeChildByTag(kFirstGrid + level);
    // Places the grid at the middle of its page: 105 for page 0, 315 for page 1.
    Node& grid = addNode(*this, {kPageWidth * (static_cast<float>(f) + 0.5f), kGridTop}, kFirstGrid + level);
    // The page says whose gift it holds, which the claim beside it takes: the pet shown there may be a later level's.
    addLabel(grid, localText(kTextPage, level), 22, {0, kPageTitleY}, kPageTitleColour).setMaxWidth(kPageWidth - 20);
    const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(level);
    const std::vector<charge::GiftCell> cells = charge::giftCellsOfItem(row ? row->viplvlaward : 0);
    for (std::size_t n = 0; n < cells.size(); ++n) {
      const charge::GiftCell& cell = cells[n];
      // Cells run left to right in two columns, with rows 95 apart: cell 3 falls in the right
      // column of the second row, at 58, -35.8.
      const Point at{n % 2 == 0 ? -58.f : 58.f, 59.2f - static_cast<float>(n / 2) * 95};
      if (cell.itemId > 0) {
        CItemButton* button = CItemButton::create("BagGrid.png", "0", kUiFont, 20);
        // The tag carries the item id to showItemName, which subtracts kItemBase again: item 120
        // becomes 5120.
        button->setTag(cell.itemId + kItemBase);
        button->setTouchPriority(kTouchPriority);
        button->setPosition(at);
        button->addHandler(
            ControlEvent::TouchDown, [this](Control* sender) { showItemName(sender); }, "onItemTouchDown");
        // Every way a press can end is listed, so the tip goes away even when the finger slides
        // off the button or the touch is cancelled.
        button->addHandler(
            ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
            [this] { hideItemName(); }, "onItemTouchUp");
        grid.addChild(button);
        const ItemCfgDef* item = ItemCfg::getCfg(cell.itemId);
        // Remembers the pet item under the zero-based page, the key by which showPetGive looks up
        // its name.
        if (item && item->ReadInt("type") == kPetItemType && mOwner) mOwner->addPetIds(f, cell.itemId);
      } else {
        addSprite(grid, "BagGrid.png", at);
      }
      // The picture is added after the square or button at the same point, so it lies on top of
      // it.
      addSprite(grid, cell.image, at);
      if (cell.count > 1) charge::addCellCount(grid, at, charge::countText(cell));
    }
  }
}

// Puts the shared tip at the pressed button and fills it from the item's config, the name in the
// colour of its quality. An item without a row leaves the tip where it is.
void VIPChargeitem::showItemName(Node* button) {
  if (!mOwner || !button) return;
  const int itemId = button->getTag() - kItemBase;
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return;
  Node& tip = mOwner->node(kTip);
  tip.setPosition(button->getWorldPosition());
  Label& name = mOwner->label(kTip, kTipName);
  name.setString(item->ReadStr("name"));
  name.setColor(UIMgr::getColorfromInI(item->ReadInt("qua")));
  mOwner->label(kTip, kTipDesc).setString(charge::itemText(itemId, "desc"));
}

void VIPChargeitem::hideItemName() {
  if (mOwner) park(mOwner->node(kTip));
}

// The screen

FirstChargeUI::FirstChargeUI() {
  on("onMenuItemChargeClicked", [] { charge::openTopUp(); });
  on("onMenuItemRewardClicked", &FirstChargeUI::onMenuItemRewardClicked);
  // The glow is refreshed after the screen has gone, on the way out.
  on("onMenuItemCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    charge::refreshChargeGlow();
  });
  // Both arrows bound the page themselves, because turnTo takes it as given: on page 9 of 10, the
  // last one, the right arrow stays at 9.
  on("onMenuItemRightClicked", [this] { turnTo(std::min(mPage + 1, VipPrivilegeCfg::getMaxLvl() - 1)); });
  on("onMenuItemLeftClicked", [this] { turnTo(std::max(mPage - 1, 0)); });
  bind("mScrollView", mScrollView);
  takeAllTouches(kTouchPriority);
  addChild(make<StripDrag>(*this));
}

void FirstChargeUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud({});
  InitContent();
  // Listening starts once the content stands, since an answer writes to the claim button and its
  // caption.
  mHeard.on<VipLevelAwardAnswered>([this](const VipLevelAwardAnswered& answer) { changeMenuState(answer.enabled); });
}

void FirstChargeUI::onExit() {
  // The handler holds this screen's pointer, so it is dropped before the screen leaves the stage.
  mHeard.clear();
  UILayer::onExit();
}

// Sets up the strip, reads the pets and opens the first page. It runs on each entry, so it empties
// the lists of the last one, the requested pages among them. Without a strip nothing further is
// set up.
void FirstChargeUI::InitContent() {
  auto* strip = dynamic_cast<ScrollView*>(find(kStrip));
  if (strip) mScrollView = strip;
  if (!mScrollView) return;
  const Size window = winSize();
  const int levels = VipPrivilegeCfg::getMaxLvl();
  mScrollView->setPosition({window.width * 0.5f + 53, window.height * 0.5f - 175});
  // The view's own scrolling is turned off because the drag layer moves the strip; with both on,
  // one finger would be followed twice.
  mScrollView->setTouchEnabled(false);
  // The container is one page wide at the least, even if the config has no levels.
  mScrollView->setContainerSize(
      {VIPChargeitem::kPageWidth * static_cast<float>(std::max(levels, 1)), mScrollView->getViewSize().height});
  mScrollView->setRestOffset(mScrollView->getContentOffset());
  mContent = dynamic_cast<VIPChargeitem*>(mScrollView->getContainer());
  if (mContent) mContent->mOwner = this;
  mStartOffset = mScrollView->getContentOffset();
  mTouchStart = {};

  mPetModels = numbersOf(SeparateResIDs::sFirstChargeAnims);
  mPetSkills.clear();
  mRequestedPages.clear();
  mPetItems.clear();
  int page = 0;
  // Entries between ";" are pages and the parts between ":" their skill lines: "a:b;c" gives page
  // 0 the lines a and b, and page 1 the line c. Empty lines are dropped, so the count of lines can
  // choose between the one-skill and two-skill nodes.
  for (const String& entry : String(SeparateResIDs::sFirstChargePetSkills).split(";")) {
    std::vector<std::string>& lines = mPetSkills[page++];
    for (const String& line : entry.split(":")) {
      if (!line.str().empty()) lines.push_back(line.str());
    }
  }
  // Fills mPetItems through addPetIds, so it comes after the clear above and before showPetGive.
  if (mContent) mContent->initVipContent();
  mPage = std::min(getVipAwardLvl(), kHighestFirstPage);
  adjustScrollView(0);
  // adjustScrollView draws the pet only when the page changes, and with 0 it normally does not, so
  // the first pet is drawn here.
  showPetGive();
}

// Levels are checked from 1 but the result is a page from 0. If level 3 is the lowest that can be
// claimed, the result is 2, its page. With nothing to claim at VIP level 3 the result is 3, the
// page of level 4, the next one to reach.
int FirstChargeUI::getVipAwardLvl() {
  for (int i = 0; i < VipPrivilegeCfg::getMaxLvl(); ++i) {
    if (role().checkVipLvlAward(i + 1)) return i;
  }
  return role().getVipLvl();
}

bool FirstChargeUI::isRequested(int page) const {
  return std::find(mRequestedPages.begin(), mRequestedPages.end(), page) != mRequestedPages.end();
}

// The first pet of a page stays; try_emplace ignores later ones.
void FirstChargeUI::addPetIds(int page, int itemId) { mPetItems.try_emplace(page, itemId); }

// Only the sign of dx counts: a finger moving left goes one page on, moving right one page back,
// and 0 slides the strip back to its present page. At either end the clamp keeps the page, so the
// same call brings the strip back.
void FirstChargeUI::adjustScrollView(float dx) {
  const int before = mPage;
  if (dx < 0) ++mPage;
  if (dx > 0) --mPage;
  // The inner max keeps the upper bound from falling below 0 when there are no levels, which
  // std::clamp does not allow.
  mPage = std::clamp(mPage, 0, std::max(VipPrivilegeCfg::getMaxLvl() - 1, 0));
  if (mScrollView) {
    // The strip moves left as pages go up: page 2 rests at -420.
    const Point target{-VIPChargeitem::kPageWidth * static_cast<float>(mPage), 0};
    mScrollView->setContentOffsetInDuration(target, kSnapSeconds);
    mScrollView->setRestOffset(target);
  }
  if (mPage != before) showPetGive();
  adjustVipInfo();
  showPageArrows();
}

// Jumps without the sliding of adjustScrollView. It steps by the view's width, where the grids lie
// kPageWidth apart, so the two have to be equal for a page to land in the view.
void FirstChargeUI::turnTo(int page) {
  mPage = page;
  if (mScrollView) {
    const Point target{-mScrollView->getViewSize().width * static_cast<float>(mPage), 0};
    mScrollView->setContentOffset(target);
    mScrollView->setRestOffset(target);
  }
  showPetGive();
  adjustVipInfo();
  showPageArrows();
}

void FirstChargeUI::showPageArrows() {
  PageSnap::showArrows(*this, "onMenuItemLeftClicked", "onMenuItemRightClicked", mPage, VipPrivilegeCfg::getMaxLvl());
}

// Redraws the claim button and hint for the page in view. Of the four cases the first that fits
// wins: already requested, claimable, level not reached yet, and otherwise taken.
void FirstChargeUI::adjustVipInfo() {
  const int level = mPage + 1;
  const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(level);
  const int need = row ? row->needexp : 0;
  const int exp = role().getVipExp();
  // With 500 needed and 320 gathered, the hint gets 180 and 500.
  if (need >= exp) label(kInfo, kExpHint).setString(localText(kTextExpHint, need - exp, need));
  MenuItem& button = menuItem(kInfo, kClaimMenu, kClaimButton);
  Label& caption = label(kInfo, kClaimCaption);
  // The experience hint and the button's caption exclude each other, so one switch sets both.
  const auto showHint = [&](bool shown) {
    node(kInfo, kExpHint).setVisible(shown);
    node(kInfo, kExpDecoration).setVisible(shown);
    caption.setVisible(!shown);
  };
  // Asked before the role's own state, so that a claim under way shows as taken even if the role
  // still counts the gift as claimable.
  if (isRequested(mPage)) {
    button.setEnabled(false);
    button.setVisible(true);
    showHint(false);
    caption.setString(localText(kTextTaken));
  } else if (role().checkVipLvlAward(level)) {
    button.setEnabled(true);
    button.setVisible(true);
    showHint(false);
    caption.setString(localText(kTextClaim));
  } else if (role().getVipLvl() < level) {
    button.setEnabled(false);
    button.setVisible(false);
    showHint(true);
  } else {
    button.setEnabled(false);
    button.setVisible(true);
    showHint(false);
    caption.setString(localText(kTextTaken));
  }
}

// With false, a requested page stays in the list, so adjustVipInfo goes on showing it as taken
// after the player turns away and back.
void FirstChargeUI::changeMenuState(bool enable) {
  menuItem(kInfo, kClaimMenu, kClaimButton).setEnabled(enable);
  label(kInfo, kClaimCaption).setString(localText(enable ? kTextClaim : kTextTaken));
  // A refused claim may be asked again: the page no longer counts as requested.
  if (enable) std::erase(mRequestedPages, mPage);
}

void FirstChargeUI::onMenuItemRewardClicked() {
  // While the lock is refused, the tap sends nothing and marks nothing, which holds back a second
  // claim.
  if (!Utils::lockTcpMsg(RequestLock::VipLevelAward)) return;
  req_getviplvlAward request;
  request.vipLvl = mPage + 1;
  Tcp::send(request);
  // Marked before the redraw, so the button is disabled at once without waiting for the answer.
  mRequestedPages.push_back(mPage);
  adjustVipInfo();
}

// A model of 0, or a page past the list, counts as no pet. With models 0, 0, 501, 0, page 0 looks
// ahead and gets 2, and page 3 finds nothing later and goes back to 2.
int FirstChargeUI::petPageFor(const std::vector<int>& models, int page) {
  const auto modelAt = [&](int at) { return at >= 0 && at < static_cast<int>(models.size()) ? models[at] : 0; };
  if (modelAt(page) != 0) return page;
  for (int later = page + 1; later < static_cast<int>(models.size()); ++later) {
    if (modelAt(later) != 0) return later;
  }
  // Starts from the list's end when the page lies beyond it: for page 9 and four models the search
  // begins at 3.
  for (int earlier = std::min(page, static_cast<int>(models.size())) - 1; earlier >= 0; --earlier) {
    if (modelAt(earlier) != 0) return earlier;
  }
  return -1;
}

// Draws model, skills, name and gift level of the page that petPageFor picks, which need not be
// the page in view. With no pet on any page the panel is left alone.
void FirstChargeUI::showPetGive() {
  const int petPage = petPageFor(mPetModels, mPage);
  if (petPage < 0) return;
  Node& info = node(kInfo);
  const int resource = mPetModels[petPage];
  auto* shown = dynamic_cast<Graph*>(info.getChildByTag(kPetModel));
  // A model that is already shown stays, so turning between pages that share a pet does not
  // restart its animation.
  if (!shown || shown->getResID() != resource) {
    info.removeChildByTag(kPetModel);
    if (const ResCfg* row = ResCfg::getCfg(resource)) {
      Graph* pet = Graph::create(resource, ObjType::Pet);
      pet->loadAnimate();
      pet->setPosition(node(kInfo, kPetPlace).getPosition());
      pet->setTag(kPetModel);
      info.addChild(pet);
      pet->runAnimation(row->getAnimationName(), true, false);
    }
  }

  // Looked up by the pet's page, not by mPage, so that the skills belong to the pet on show.
  const auto skills = mPetSkills.find(petPage);
  const std::size_t lines = skills == mPetSkills.end() ? 0 : skills->second.size();
  if (lines == 1) {
    node(kInfo, kOneSkill).setVisible(true);
    node(kInfo, kTwoSkills).setVisible(false);
    label(kInfo, kOneSkill, kFirstSkill).setString(skills->second[0]);
  } else if (lines == 2) {
    node(kInfo, kOneSkill).setVisible(false);
    node(kInfo, kTwoSkills).setVisible(true);
    label(kInfo, kTwoSkills, kFirstSkill).setString(skills->second[0]);
    label(kInfo, kTwoSkills, kSecondSkill).setString(skills->second[1]);
  }

  if (const auto item = mPetItems.find(petPage); item != mPetItems.end()) {
    const ItemCfgDef* row = ItemCfg::getCfg(item->second);
    const std::string name = row ? row->ReadStr("name") : std::string();
    auto* label = dynamic_cast<Label*>(info.getChildByTag(kPetName));
    // The name and its outline are made anew only when the text differs.
    if (!label || label->getString() != name) {
      replaceOutlined(info, name, 22, kPetTextsLeft, 173, UIMgr::getColorfromInI(row ? row->ReadInt("qua") : 0),
                      kPetName, kPetNameOutline);
    }
  }
  // Names the level that offers the pet: when page 0 shows the pet of page 2, the text says level
  // 3.
  replaceOutlined(info, localText(kTextGiftLevel, petPage + 1), 24, kPetTextsLeft, -63, kGiftLevelColour, kGiftLevel,
                  kGiftLevelOutline);
}

// Touches: the screen drags the strip itself.

bool FirstChargeUI::dragBegan(const Touch& touch) {
  // One finger at a time: a second one is refused until the first has ended or been cancelled.
  if (mTouchActive) return false;
  mTouchStart = touch.location;
  if (mScrollView) {
    const Point at = mScrollView->getWorldPosition();
    const Size view = mScrollView->getViewSize();
    // Dragging starts only inside the view's rectangle. A finger outside it is claimed all the
    // same, so that its end is reported and frees mTouchActive.
    if (touch.location.x >= at.x && touch.location.x <= at.x + view.width && touch.location.y >= at.y &&
        touch.location.y <= at.y + view.height) {
      mStartOffset = mScrollView->getContentOffset();
      mDragging = true;
    }
  }
  mTouchActive = true;
  return true;
}

void FirstChargeUI::dragMoved(const Touch& touch) {
  if (mDragging && mScrollView) {
    // Counted from the offset at the touch's start, so steps do not add up errors: from -420, a
    // finger going from 300 to 250 puts the strip at -470.
    mScrollView->setContentOffset({mStartOffset.x + touch.location.x - mTouchStart.x, 0});
  }
}

void FirstChargeUI::dragEnded(const Touch& touch) {
  if (mDragging) {
    const float d = touch.location.x - mTouchStart.x;
    // A travel of -50 goes on as it is and turns to the next page; 10 becomes 0 and slides the
    // strip back; 2 starts no scroll, as for a tap on a gift.
    if (std::abs(d) >= kStill) adjustScrollView(std::abs(d) > kSwipe ? d : 0);
  }
  mDragging = false;
  mTouchActive = false;
}

void FirstChargeUI::dragCancelled() {
  // A cancelled drag turns no page, however far it went, and slides back to the present one.
  if (mDragging) adjustScrollView(0);
  mDragging = false;
  mTouchActive = false;
}
