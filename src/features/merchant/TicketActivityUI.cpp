/*
 * Builds a paged row of cards for the copies of one limited activity, and a preview of what a copy
 * drops, from which the player enters it. The screen owns the page number, the preview and the
 * enter request; the card container inside its scroll view draws the cards and reads touches. A
 * tap on a card stores the map id in the screen and opens the preview, whose enter button checks
 * the cost again before a request goes out. Both classes read the same activity id and
 * cards-per-page constant, so the page count and the card positions agree. The activity id must be
 * set before the screen enters, since the cards are built then and only once.
 */
#include "features/merchant/TicketActivityUI.h"
#include "features/bag/Bag.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/SceneCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "features/activity/Activity.h"
#include "features/limittimer/LimitTimer.h"
#include "features/merchant/Merchant.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag {
  kTitleGroup = 1100,
  kActivityName = 1101,
  kActivityInfo = 1102,
  kAwardDialog = 1700,
  kCopyName = 1701,
  kCopyPicture = 1702,
  kDialogMenu = 1750,
  kUpArrow = 5201,
  kDownArrow = 5202,
  // Tag of the dark shade laid on a card while it is held down. The card's button is a sibling
  // tagged with its map id, so this number must stay apart from the map ids.
  kPressed = 10000,
};
enum TextId {
  kTextTooFewTickets = 10802,
  kTextLevel = 10804,
  kTextCost = 10805,
  kTextLevelTooLow = 10807,
  kTextHeld = 69960,
};

// The preview is put away by moving it far outside the window rather than by hiding it, so opening
// it means setting a position again.
constexpr Point kDialogParking{6000, 6000};
constexpr Size kCardSize{250, 440};
/// The column of the price's and the held count's icons and figures. The held count lies level with the lower corner
/// brackets, whose inner edge is 93 from the card's middle: a count of three figures ends before it.
constexpr float kIconX = 1.3f;
// Figures start at 34.9 and may be 56 wide, so they end at 90.9, short of the bracket edge at 93.
// A change to either number has to keep that sum below 93.
constexpr float kCountX = 34.9f;
constexpr float kCountWidth = 56;
constexpr Size kAwardViewSize{200, 125};
constexpr const char* kEnergyIcon = "Money_fat.png";
constexpr Color kBrown{94, 43, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr int kBagFullError = 17;
constexpr int kAwardRowsShown = 5;

// Without a main role the level reads 0, so a card with a minimum level of 1 or more shows as
// locked.
int level() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

// An item missing from the table yields the transparent picture, so the sprite is still created
// and the card's layout holds.
std::string iconOf(int itemId) {
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  return row ? row->ReadStr("icon") + ".png" : std::string("Transparent.png");
}

std::string pictureOf(const SceneCfgDef* scene) {
  return scene && !scene->copyIcon.empty() ? scene->copyIcon : std::string("Transparent.png");
}

// The text is anchored at its left middle, so `at` is where it begins. The label is returned so
// that a caller can replace the width limit of 120, as the cost caption does with 60.
Label& brown(Node& card, const std::string& text, Point at, float size = 24) {
  Label& label = addLabel(card, text, size, at, kBrown, {0, 0.5f});
  label.setMaxWidth(120);
  return label;
}

}  // namespace

ZORQ_SCREEN(TicketActivityUI, .layout = "TicketActivityUI.layout", .depth = 356, .mode = ScreenMode::Registered);

void showTicketActivityUI(int activityId) {
  uiMgr().show<TicketActivityUI>([&](TicketActivityUI& screen) { screen.setActivityID(activityId); });
}

TicketActivityUI::TicketActivityUI() {
  // The left and right names are used again in setCurPage to find the arrows, so renaming one
  // means changing both places.
  on("onMenuItemCloseClicked", &TicketActivityUI::onMenuItemCloseClicked);
  on("onMenuItemLeftClicked", &TicketActivityUI::onMenuItemLeftClicked);
  on("onMenuItemRightClicked", &TicketActivityUI::onMenuItemRightClicked);
  on("onMenuItemDialogCloseClicked", &TicketActivityUI::onMenuItemDialogCloseClicked);
  on("onMenuItemGotoCopyClicked", &TicketActivityUI::onMenuItemGotoCopyClicked);
  closesPopUps({"onMenuItemDialogCloseClicked"});
  takeAllTouches(1);
}

// The cards are built after the base class has entered and only while no scroll view exists, so
// entering a second time keeps the present cards and page.
void TicketActivityUI::onEnter() {
  // Over the activities it stays a layer of theirs; elsewhere it is the only full screen. Either way it joins the
  // full screens as it enters.
  if (!isActivityHubOpen()) {
    uiMgr().moveTownHud({5000, 5000});
    uiMgr().removeAllLayer();
    uiMgr().hideAllLayer();
  }
  UILayer::onEnter();
  if (!mCopyView) initControl();
}

void TicketActivityUI::initControl() {
  const std::vector<const LimitActivityDef*> copies = LimitActivityCfg::getAllLimitActivityDatas(mActivityId);
  // Rounds up, so a single card beyond a full page opens another page. No copies give 0 pages, and
  // then the right arrow's handler returns at once.
  mPageCount = (static_cast<int>(copies.size()) + kCardsPerPage - 1) / kCardsPerPage;
  const Size content{static_cast<float>(mPageCount) * mScrollViewWith, mScrollViewHight};
  auto* cards = make<TicketContainer>();
  cards->setContentSize(content);
  // The container finds this screen through its parent's parent, so the scroll view must be a
  // direct child of the screen and the container a direct child of the scroll view.
  mCopyView = make<ScrollView>(Size(mScrollViewWith, mScrollViewHight), cards);
  mCopyView->setContainerSize(content);
  mCopyView->setDirection(ScrollDirection::Horizontal);
  mCopyView->setPosition({World::getWidth() * 0.5f - 414, World::getHeight() * 0.884f - 501});
  addChild(mCopyView);
  mCopyView->setTouchEnabled(true);

  Node& dialog = node(kAwardDialog);
  dialog.setDepth(1);
  if (auto* menu = find<Menu>(kAwardDialog, kDialogMenu)) menu->setTouchPriority(-129);
  MaskingButton::createMaskingButton(&dialog, {0, 0}, 0, -128);

  // The list of drops is a child of the screen, not of the dialog. It does not follow the dialog's
  // position, so opening and closing have to move both.
  mAwardView = make<ScrollView>(kAwardViewSize, make<TicketAwardContainer>());
  mAwardView->setDirection(ScrollDirection::Vertical);
  mAwardView->setPosition(kDialogParking);
  addChild(mAwardView, 1);

  if (const TicketTypeDef* activity = LimitActivityCfg::getTicketTypeByActivityID(mActivityId)) {
    label(kTitleGroup, kActivityName).setString(activity->activity_name);
    label(kTitleGroup, kActivityInfo).setString(activity->info);
  }
  setCurPage(mCurPage);
}

int TicketActivityUI::getTicketCount(int itemId) {
  if (!World::mMainRole || !ItemCfg::getCfg(itemId)) return 0;
  return World::mMainRole->mBackBag->GetItemNum(itemId);
}

// Splits the cost text into items and energy. The energy is added to `fat`, not assigned, so the
// caller must start it at 0.
void TicketActivityUI::getEnterCopyCost(const LimitActivityDef& def, std::vector<ItemGroup>& items, int& fat) {
  RewardStruct read;
  rewardsCmds2ItemArray(def.cost, items, read);
  fat += read.fat;
}

void TicketActivityUI::snapPage() {
  if (!mCopyView) return;
  int page = 0;
  PageSnap::adjustScrollView(mCopyView, mPageCount, &page);
  // The snapping reports pages from 0, while mCurPage counts from 1.
  setCurPage(page + 1);
}

// Updates only the number and the arrows; moving the cards is left to the callers, which do it
// first. The arrows take a page counted from 0, hence the subtraction.
void TicketActivityUI::setCurPage(int page) {
  mCurPage = page;
  PageSnap::showArrows(*this, "onMenuItemLeftClicked", "onMenuItemRightClicked", page - 1, mPageCount);
}

void TicketActivityUI::onMenuItemRightClicked() {
  if (mCurPage >= mPageCount) return;
  // With pages counted from 1, the current number is also the offset of the next page in page
  // widths: from page 1 the cards move to minus one width, which is page 2.
  const Point offset{-static_cast<float>(mCurPage) * mScrollViewWith, 0};
  mCopyView->setContentOffset(offset);
  mCopyView->setRestOffset(offset);
  setCurPage(mCurPage + 1);
}

void TicketActivityUI::onMenuItemLeftClicked() {
  if (mCurPage < 2) return;
  // Going back takes two off the number: from page 3 the offset is minus one width, which shows
  // page 2.
  const Point offset{-static_cast<float>(mCurPage - 2) * mScrollViewWith, 0};
  mCopyView->setContentOffset(offset);
  mCopyView->setRestOffset(offset);
  setCurPage(mCurPage - 1);
}

void TicketActivityUI::destroyAwardScroll() {
  if (mAwardView && mAwardView->getContainer()) mAwardView->getContainer()->removeAllChildren();
  unschedule("updateFliping");
  node(kAwardDialog, kUpArrow).setVisible(false);
  node(kAwardDialog, kDownArrow).setVisible(false);
  // The flags must match the arrows just hidden. updateFliping touches an arrow only when its flag
  // changes, so flags left true would keep the arrows hidden for the next long list.
  mUpShown = mDownShown = false;
}

void TicketActivityUI::setAwardDialogShow(int mapId) {
  const Size window{World::getWidth(), World::getHeight()};
  node(kAwardDialog).setPosition({window.width * 0.5f, window.height * 0.5f});
  // The preview is narrower than the row of cards and lays no veil: the cards wait under it, out of sight, so that no
  // piece of a card's name shows beside its edges as a word of its own; so does the activity's line, which its top
  // edge crosses, while the name stands clear above it.
  if (mCopyView) mCopyView->setVisible(false);
  node(kTitleGroup, kActivityInfo).setVisible(false);
  const SceneCfgDef* scene = SceneCfg::getCfg(mapId);
  label(kAwardDialog, kCopyName).setString(scene ? scene->name : std::string());
  sprite(kAwardDialog, kCopyPicture).setImage(pictureOf(scene));

  std::vector<int> awards;
  for (const std::string& piece : StrSpilt(scene ? scene->fallItem : std::string(), ";")) {
    const int id = std::atoi(piece.c_str());
    // Text that is not a number reads as 0 and is skipped. The table check also lets the sort and
    // the row loop below use the row without testing it for null. An id listed twice gives two
    // rows.
    if (id > 0 && ItemCfg::getCfg(id)) awards.push_back(id);  // a drop that the item table lacks is left out
  }
  // Ascending quality, while rows are placed from the bottom upwards, so the highest quality ends
  // at the top. Drops of equal quality keep their order from the scene table.
  std::ranges::stable_sort(awards, {}, [](int id) { return ItemCfg::getCfg(id)->qua; });

  // Clears the rows, timer and arrows of the copy previewed before; otherwise its rows would lie
  // under the new ones.
  destroyAwardScroll();
  mAwardView->setPosition({window.width * 0.5f - 5.1f, window.height * 0.5f - 71.9f});
  Node& list = *mAwardView->getContainer();
  const float row = kAwardViewSize.height * 0.25f;
  for (std::size_t i = 0; i < awards.size(); ++i) {
    const ItemCfgDef* item = ItemCfg::getCfg(awards[i]);
    const float y = kAwardViewSize.height * 0.125f + row * static_cast<float>(i);
    addLabel(list, item->ReadStr("name"), 22, {100, y}, UIMgr::getColorfromInI(item->qua)).setMaxWidth(190);
    addSprite(list, "Attri_CutoffLine.png", {100, y - 15}).setScaleX(0.5f);
  }
  const float height = row * static_cast<float>(awards.size());
  mAwardView->setContainerSize({kAwardViewSize.width, height});
  // Lines up the top of the list with the top of the view. Six rows of 31.25 are 187.5 high,
  // giving an offset of -62.5; two rows are 62.5 high, and the offset of +62.5 lifts them to the
  // top.
  mAwardView->setContentOffset({0, kAwardViewSize.height - height});
  // Four rows of 31.25 fill the view's height of 125, so the fifth is the first that needs
  // scrolling. Shorter lists start no timer and their arrows stay hidden.
  if (static_cast<int>(awards.size()) >= kAwardRowsShown) {
    schedule("updateFliping", 0.2f, [this](float) { updateFliping(); });
  }
}

void TicketActivityUI::updateFliping() {
  if (!mAwardView) return;
  const float y = mAwardView->getContentOffset().y;
  const float last = mAwardView->getRestOffset().y;
  // A lower offset shows higher rows, and 0 shows the bottom of the list. At or below the rest
  // offset only the down arrow shows; above it but under 0 both do; from 0 on only the up arrow
  // does.
  const bool atLast = y <= last;
  const bool atTop = !atLast && y >= 0;
  const bool down = !atTop;
  const bool up = !atLast;
  if (down != mDownShown) node(kAwardDialog, kDownArrow).setVisible(mDownShown = down);
  if (up != mUpShown) node(kAwardDialog, kUpArrow).setVisible(mUpShown = up);
}

// Undoes what setAwardDialogShow did: parks the dialog and its list, then brings back the cards
// and the activity's line.
void TicketActivityUI::onMenuItemDialogCloseClicked() {
  node(kAwardDialog).setPosition(kDialogParking);
  if (mAwardView) mAwardView->setPosition(kDialogParking);
  if (mCopyView) mCopyView->setVisible(true);
  node(kTitleGroup, kActivityInfo).setVisible(true);
}

// Checks the cost as the card displays it: if the cost holds items, the first one decides and
// energy is not compared; otherwise energy does. Too little energy opens the dialog for more, too
// few tickets give a tip with the ticket's name. A scene of another type sends nothing.
void TicketActivityUI::onMenuItemGotoCopyClicked() {
  const LimitActivityDef* def = LimitActivityCfg::getLimitByMapID(mMapId);
  if (!def) return;
  std::vector<ItemGroup> items;
  int fat = 0;
  getEnterCopyCost(*def, items, fat);
  if (items.empty()) {
    if (World::mMainRole && World::mMainRole->getFat() < fat) return uiMgr().showAddEnergyDialog();
  } else if (getTicketCount(items.front().itemId) < items.front().count) {
    const ItemCfgDef* ticket = ItemCfg::getCfg(items.front().itemId);
    return failTip(kTextTooFewTickets, ticket ? ticket->ReadStr("name") : std::string());
  }
  const SceneCfgDef* scene = SceneCfg::getCfg(mMapId);
  if (scene && scene->getSceneType() == SceneType::TimeLimitCopy) playLimitActivity();
}

void TicketActivityUI::playLimitActivity() {
  // The bag is checked before the request, so a failed check shows the error and nothing is sent.
  if (!World::roleBagIsEmpty()) return World::showError(kBagFullError);
  if (LimitTimerMgr* copies = LimitTimerMgr::mCurrent) {
    copies->reqEnterLimitTimerCopy(mMapId, mActivityId);
  }
}

void TicketActivityUI::onMenuItemCloseClicked() {
  // The screen goes first, then one place to return to is chosen: the activities if they can be
  // brought back, else the bag if the player came from there, else the town, whose HUD onEnter had
  // moved away by 5000.
  uiMgr().removeLayer(this, false);
  if (bringActivityHubBack()) return;
  if (isEquipFromBag()) {
    showBagUI();
  } else {
    uiMgr().moveTownHud({0, 0});
  }
}

// The cards

void TicketContainer::onEnter() {
  Layer::onEnter();
  createControl();
}

void TicketContainer::createControl() {
  if (mBuilt) return;
  // Set before the parents are looked up, so the cards are built at most once however often the
  // container enters.
  mBuilt = true;
  mScrollView = dynamic_cast<ScrollView*>(getParent());
  mActivityUI = mScrollView ? dynamic_cast<TicketActivityUI*>(mScrollView->getParent()) : nullptr;
  if (!mActivityUI) return;
  const std::vector<const LimitActivityDef*> copies =
      LimitActivityCfg::getAllLimitActivityDatas(mActivityUI->getActivityID());
  const float width = TicketActivityUI::mScrollViewWith;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const int column = static_cast<int>(i) % TicketActivityUI::kCardsPerPage;
    const int page = static_cast<int>(i) / TicketActivityUI::kCardsPerPage;
    Node* card = createChooseCopy(*copies[i]);
    // The page width left over by three cards of 250 is split into four equal gaps. Column 0 is
    // centred one gap plus 125 from the page's left edge, and each further column adds a gap plus
    // 250.
    card->setPosition({static_cast<float>(column + 1) * (width - 750) / 4 + static_cast<float>(column) * 250 + 125 +
                           static_cast<float>(page) * width,
                       TicketActivityUI::mScrollViewHight * 0.5f});
    addChild(card, 164);
  }
}

Node* TicketContainer::createChooseCopy(const LimitActivityDef& def) {
  Node& card = *make<Node>();
  CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20);
  button->setScaleX(3.93f);
  button->setScaleY(6.0f);
  // The touch handlers receive only the button, and this tag is how they find the copy again.
  button->setTag(def.mapId);
  using enum ControlEvent;
  button->addHandler(DragInside, {this, &TicketContainer::onDragInside}, "onDragInside");
  button->addHandler(TouchUpInside, {this, &TicketContainer::onTouchUpInside}, "onCopyTouchUpInside");
  button->addHandler(TouchUpOutside | TouchCancel, {this, &TicketContainer::onTouchUpOutside}, "onTouchUpOutside");
  button->addHandler(TouchDown, {this, &TicketContainer::onTouchDown}, "onTouchDown");
  card.addChild(button);

  addSlice(card, "PetUI_YellowBG.png", kCardSize);
  addSlice(card, "BGFrame_for_TicketUI.png", {228, 110}, {0, -111});
  addLabel(card, def.name, 24, {3, 168}, kBrown).setMaxWidth(220);  // under the upper corner brackets
  const SceneCfgDef* scene = SceneCfg::getCfg(def.mapId);
  addSprite(card, pictureOf(scene), {3.2f, 58.8f}).setScale(0.8f);
  brown(card, localText(kTextLevel), {-78.9f, -89.8f});
  brown(card, Utils::makeStr("%d", def.minlvl), {41.4f, -89.8f});
  brown(card, localText(kTextCost), {-78.9f, -134.4f}, 20).setMaxWidth(60);
  addLabel(card, localText(kTextHeld), 20, {-78.9f, -184.1f}, color::kWhite, {0, 0.5f}).setMaxWidth(60);

  std::vector<ItemGroup> items;
  int fat = 0;
  TicketActivityUI::getEnterCopyCost(def, items, fat);
  // Energy is the default for both figures; a ticket in the cost replaces both, so the price and
  // the held count always refer to the same thing.
  int need = fat;
  int held = World::mMainRole ? World::mMainRole->getFat() : 0;
  if (!items.empty()) {
    addSprite(card, iconOf(items.front().itemId), {kIconX, -134.4f}).setScale(0.4f);
    addSprite(card, iconOf(items.front().itemId), {kIconX, -184.1f}).setScale(0.4f);
    need = items.front().count;
    held = TicketActivityUI::getTicketCount(items.front().itemId);
  } else {
    // Energy shows by its icon, as a ticket does by its own.
    addSprite(card, kEnergyIcon, {kIconX, -134.4f});
    addSprite(card, kEnergyIcon, {kIconX, -184.1f});
  }
  brown(card, Utils::makeStr("x%d", need), {kCountX, -134.4f}).setMaxWidth(kCountWidth);
  // Its outline keeps the red or green readable on the light card.
  outline(addLabel(card, Utils::makeStr("x%d", held), 24, {kCountX, -184.4f}, held < need ? kRed : kGreen, {0, 0.5f}))
      .setMaxWidth(kCountWidth);
  addSprite(card, "Attri_CutoffLine.png", {0, -54.5f}).setScaleX(0.6f);
  addSprite(card, "BGconer_for_TicketUI.png", {-105.4f, 200.8f}).setFlipX(true);
  addSprite(card, "BGconer_for_TicketUI.png", {105.4f, 200.8f});
  Sprite& lowerLeft = addSprite(card, "BGconer_for_TicketUI.png", {-105.4f, -200.8f});
  lowerLeft.setFlipX(true);
  lowerLeft.setFlipY(true);
  addSprite(card, "BGconer_for_TicketUI.png", {105.4f, -200.8f}).setFlipY(true);
  // Added last so that the shade covers the whole card. The button stays active, and a tap on a
  // locked card is answered with a tip.
  if (level() < def.minlvl) {
    NineSlice& grey = addSlice(card, "gray_for_dieing.png", kCardSize);
    grey.setColor(color::kBlack);
    grey.setOpacity(150);
  }
  return &card;
}

// Shades the card only if its copy is known and the level suffices. The test for an existing shade
// keeps a second touch from stacking another one.
void TicketContainer::onTouchDown(Node* button) {
  const LimitActivityDef* def = LimitActivityCfg::getLimitByMapID(button->getTag());
  if (!def || level() < def->minlvl || button->getParent()->getChildByTag(kPressed)) return;
  NineSlice& pressed = addSlice(*button->getParent(), "gray_for_dieing.png", kCardSize, {}, kPressed);
  pressed.setColor(color::kBlack);
  pressed.setOpacity(100);
}

// Marks the touch as a swipe, so that its release inside the card turns the page without opening
// the preview.
void TicketContainer::onDragInside(Node* button) {
  mDragged = true;
  button->getParent()->removeChildByTag(kPressed);
}

void TicketContainer::onTouchUpInside(Node* button) {
  button->getParent()->removeChildByTag(kPressed);
  // Runs for taps and swipes alike, so the cards come to rest on a page before the preview hides
  // them.
  if (mActivityUI) mActivityUI->snapPage();
  if (!mDragged && mActivityUI) {
    const int map = button->getTag();
    const LimitActivityDef* def = LimitActivityCfg::getLimitByMapID(map);
    if (def && level() < def->minlvl) {
      failTip(kTextLevelTooLow);
    } else {
      // The preview's enter button reads the stored map id, so it has to be set whenever the
      // preview opens.
      mActivityUI->setMapID(map);
      mActivityUI->setAwardDialogShow(map);
    }
  }
  mDragged = false;
}

// Serves both a release outside and a cancelled touch. Clearing the drag mark matters here too, or
// the next tap would be taken for a swipe and ignored.
void TicketContainer::onTouchUpOutside(Node* button) {
  button->getParent()->removeChildByTag(kPressed);
  if (mActivityUI) mActivityUI->snapPage();
  mDragged = false;
}
