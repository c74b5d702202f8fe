// The pet arena's point shop: the paged view of a tier's goods, its cards and their touches, and the purchase.

#include "features/petarena/PetArenaShop.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/role/ItemCfg.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "features/petarena/PetArenaMgr.h"
#include "features/petarena/PetArenaTags.h"
#include "features/petarena/PetArenaUI.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;
using namespace petarena;

namespace {

enum Tag { kContent = 1000, kSelection = 10000, kPressShade = 20000 };
enum Text { kTextPrice = 12459, kTextCardPrice = 12462, kTextTierTooLow = 12463 };

constexpr Size kCardSize{308, 108};
constexpr Point kShadeParking{30000, 30000};
constexpr int kShadeOpacity = 150;
// Centres of the three rows of a page, top row first. Two columns to a row make the six cards of a
// page.
constexpr float kRowHeights[] = {345, 212, 79};
constexpr Color kPriceColour{243, 150, 0};

// Reads mCurrent without a null check, so it may be called only while a game is under way.
PetArenaMgr& arena() { return *PetArenaMgr::mCurrent; }

// A card's index, kept as its button's tag, refers to the order of this list. Building the cards
// and answering a tap both read it through here, so the same number gives the same goods.
std::vector<const PetPvpItem*> itemsOf(PetPvpType tab) { return PetPvpRedemptionCfg::getItems(tab); }

// An item without a config row gets the transparent image, so its card keeps its place and only
// lacks a picture.
std::string iconOf(const ItemCfgDef* row) {
  return row ? row->ReadStr("icon") + ".png" : std::string("Transparent.png");
}

}  // namespace

// Pages lie side by side, and within a page the cards run left to right, then down. Index 9 is on
// page 1; 9 % 6 / 2 gives row 1, and as an odd index it takes the right column, so its centre is
// one page width + 561 across and 212 up.
Point PetArenaContainer::cardPosition(int index) {
  const int page = index / PetArenaUI::kItemsPerPage;
  const int row = index % PetArenaUI::kItemsPerPage / 2;
  const float x = static_cast<float>(page * PetArenaUI::kShopPageWidth) + (index % 2 == 0 ? 208.0f : 561.0f);
  return {x, kRowHeights[row]};
}

// The cards are built here because createControl finds the page view and the screen through the
// parents, which exist only once the node is attached. mBuilt keeps a second entry into the scene
// from adding everything twice.
void PetArenaContainer::onEnter() {
  Layer::onEnter();
  if (!mBuilt) createControl();
  mBuilt = true;
}

// The order matters: mScreen must be set before createContent asks it for the tier, and the
// selection frame must exist before createContent ends by parking it.
void PetArenaContainer::createControl() {
  mPageView = dynamic_cast<ScrollView*>(getParent());
  mScreen = mPageView ? dynamic_cast<PetArenaUI*>(mPageView->getParent()) : nullptr;
  NineSlice& selection = addSlice(*this, "StarUp_Selected.png", kCardSize, {143.5f, 132.6f}, kSelection);
  selection.setDepth(1);
  createContent();
  NineSlice& shade = addSlice(*this, "gray_for_dieing.png", kCardSize, kShadeParking, kPressShade);
  shade.setColor(color::kBlack);
  shade.setOpacity(kShadeOpacity);
  shade.setVisible(false);
}

void PetArenaContainer::createContent() {
  // The content node sits at the container's origin, so a card's position can be given unchanged
  // to the selection frame and the shade, which are children of the container itself.
  Node& content = addNode(*this, {}, kContent);
  const std::vector<const PetPvpItem*> items = itemsOf(mScreen ? mScreen->shopTab() : PetPvpType::Bronze);
  for (int i = 0; i < std::ssize(items); ++i) createItemsNode(addNode(content, cardPosition(i)), *items[i], i);
  showSelectEffect(kParkingPlace);
}

// The invisible button is stretched over the card and takes its touches; its tag is the index in
// the tier's list. It has to be a direct child of the card, because the handlers read the card's
// position from the button's parent.
void PetArenaContainer::createItemsNode(Node& card, const PetPvpItem& item, int index) {
  CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20);
  button->addHandler(ControlEvent::TouchDown, {this, &PetArenaContainer::onDescAwardTouchDownClicked},
                     "onDescAwardTouchDownClicked");
  button->addHandler(ControlEvent::DragInside, {this, &PetArenaContainer::onDescAwardDragInsideClicked},
                     "onDescAwardDragInsideClicked");
  button->addHandler(ControlEvent::TouchUpInside, {this, &PetArenaContainer::onDescAwardTouchUpInsideClicked},
                     "onDescAwardTouchUpInsideClicked");
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &PetArenaContainer::onDescAwardTouchUpOutsideClicked}, "onDescAwardTouchUpOutsideClicked");
  button->setScaleX(3.65f);
  button->setScaleY(1.18f);
  button->setTag(index);
  card.addChild(button);

  const ItemCfgDef* row = ItemCfg::getCfg(item.id);
  addSlice(card, "AllianceBG.png", kCardSize);
  addSprite(card, "BagGrid.png", {-104, 0});
  addSprite(card, iconOf(row), {-104, 0}).setTag(item.id);
  const std::string name = row ? row->ReadStr("name") : std::string();
  // The outlines keep the letters crisp on the card.
  Label& title =
      outline(addLabel(card, name, 22, {-43, 10}, UIMgr::getColorfromInI(row ? row->ReadInt("qua") : 0), {0, 0}));
  title.setDepth(10);
  title.setMaxWidth(190);
  outline(addLabel(card, localText(kTextCardPrice, item.consumPoints), 22, {-49, -30}, kPriceColour, {0, 0}));
}

void PetArenaContainer::showSelectEffect(Point point) {
  if (Node* selection = getChildByTag(kSelection)) selection->setPosition(point);
}

// Darkens the pressed card. One shade serves all the cards, so it is moved to the card before it
// is shown.
void PetArenaContainer::onDescAwardTouchDownClicked(Node* button) {
  if (Node* shade = getChildByTag(kPressShade)) {
    shade->setPosition(button->getParent()->getPosition());
    shade->setVisible(true);
  }
}

// Once the finger moves, the touch counts as a drag: mMoved makes the release that follows open
// nothing, and the shade goes out at once.
void PetArenaContainer::onDescAwardDragInsideClicked(Node* button) {
  mMoved = true;
  if (Node* shade = getChildByTag(kPressShade)) {
    shade->setVisible(false);
    shade->setPosition(button->getParent()->getPosition());
  }
}

// Settles the view on a page and clears mMoved, so that the next touch starts as a possible tap.
void PetArenaContainer::onDescAwardTouchUpOutsideClicked() {
  if (mScreen) PageSnap::adjustScrollView(mPageView, mScreen->shopPageCount());
  mMoved = false;
}

// The view is settled first, as that yields the page, counted from 0, against which the tap is
// checked.
void PetArenaContainer::onDescAwardTouchUpInsideClicked(Node* button) {
  int page = 0;
  if (mScreen) PageSnap::adjustScrollView(mPageView, mScreen->shopPageCount(), &page);
  if (Node* shade = getChildByTag(kPressShade)) {
    shade->setVisible(false);
    shade->setPosition(kShadeParking);
  }
  const int index = button->getTag();
  // Only a touch without a drag, on a card of the page now at rest, is a tap. With page 1 at rest,
  // card 7 passes (7 / 6 is 1), while card 5, of page 0, is ignored.
  if (!mMoved && mScreen && index / PetArenaUI::kItemsPerPage == page) {
    showSelectEffect(button->getParent()->getPosition());
    const std::vector<const PetPvpItem*> items = itemsOf(mScreen->shopTab());
    if (index >= 0 && index < std::ssize(items)) {
      // A player may buy from the own tier and those below: tier 2 opens goods of tabs 1 and 2,
      // but gets the tip on tab 3. The frame moves to the card in either case.
      if (arena().getArenaLvl() < static_cast<int>(mScreen->shopTab())) {
        failTip(kTextTierTooLow);
      } else {
        mScreen->showActivityDesc(items[index]);
      }
    }
  }
  mMoved = false;
}

// On the screen

void PetArenaUI::initScrollView() {
  if (mShopView) mShopView->removeFromParent();
  const std::vector<const PetPvpItem*> items = itemsOf(mShopTab);
  // Rounds up to whole pages: 12 goods give 2 pages, 13 give 3, and none give 0. The content width
  // below still counts at least one page, so an empty tier has a content of full size.
  mShopPageCount = (static_cast<int>(items.size()) + kItemsPerPage - 1) / kItemsPerPage;
  const Size window = winSize();
  mShopViewPosition = {window.width / 2 - kShopPageWidth / 2.0f, 0.84f * window.height - 482};
  auto* container = make<PetArenaContainer>();
  const Size content{static_cast<float>(std::max(mShopPageCount, 1) * kShopPageWidth), kShopPageHeight};
  container->setContentSize(content);
  mShopView = make<ScrollView>(Size(kShopPageWidth, kShopPageHeight), container);
  mShopView->setContainerSize(content);
  mShopView->setDirection(ScrollDirection::Horizontal);
  // The new view starts off screen, as the arena tab may be the one shown. refreshData or
  // setCompetitiveQueueIsShow moves it to mShopViewPosition.
  mShopView->setPosition(kParkingPlace);
  addChild(mShopView, 1);
  mShopView->setTouchEnabled(true);
  mShopPage = 1;
}

// For a change of tier while the shop is open: the view is rebuilt and put straight back in its
// place.
void PetArenaUI::refreshData() {
  initScrollView();
  mShopView->setPosition(mShopViewPosition);
}

// Marks the tab of the tier by disabling it, which also stops it from being pressed again. The tab
// items follow the tier numbers, so tier 2 has tag 1412. The cards are not rebuilt here; the tab
// handlers call refreshData next.
void PetArenaUI::setExchangeTitleShow(PetPvpType tab) {
  mShopTab = tab;
  for (int t = 1; t <= 3; ++t) {
    menuItem(kShop, kShopTabMenu, kShopTabFirst + t - 1).setEnabled(t != static_cast<int>(tab));
  }
}

// mShopPage counts from 1, so the last page equals mShopPageCount and the button does nothing
// there, nor in an empty shop.
void PetArenaUI::onMenuItemRightClick() {
  if (mShopPage < mShopPageCount) turnToShopPage(mShopPage + 1);
}

void PetArenaUI::onMenuItemLeftClick() {
  if (mShopPage >= 2) turnToShopPage(mShopPage - 1);
}

// The content moves left as the pages go up: page 1 is offset 0, page 3 is minus two page widths.
void PetArenaUI::turnToShopPage(int page) {
  mShopPage = page;
  if (!mShopView) return;
  const Point offset{-static_cast<float>((page - 1) * kShopPageWidth), 0};
  mShopView->setContentOffset(offset);
  mShopView->setRestOffset(offset);
}

// Remembers the item in mBuyingItem, because onMenuItemBuyOK is told nothing about the goods and
// takes only the count from the dialog.
void PetArenaUI::showActivityDesc(const PetPvpItem* item) {
  if (!item) return;
  mBuyingItem = item->id;
  const ItemCfgDef* row = ItemCfg::getCfg(item->id);
  auto* icon = make<Sprite>();
  icon->setImage(iconOf(row));
  const int quality = row ? row->ReadInt("qua") : 0;
  const Color colour = quality == 0 ? color::kWhite : UIMgr::getColorfromInI(quality);
  std::string description;
  // The text uses a bar between its lines: "a|b" becomes two lines, each with its own line end.
  for (const std::string& line : StringTokenizer(item->name, "|")) description += line + "\r\n";
  uiMgr().showBulkPurchaseDialog(icon, row ? row->ReadStr("name") : std::string(), colour, description,
                                 localText(kTextPrice, item->consumPoints), "", item->consumPoints, arena().getPoint(),
                                 {this, &PetArenaUI::onMenuItemBuyOK}, {this, &PetArenaUI::onMenuItemBuyCancel}, false,
                                 BulkPurchaseDialogUI::kNoLimit, true);
}

// The count must be read before the dialog closes. The dialog closes whether or not reqBuyItem
// sends anything.
void PetArenaUI::onMenuItemBuyOK() {
  BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>();
  if (!dialog) return;
  arena().reqBuyItem(mBuyingItem, dialog->getBuyTimes());
  dialog->close();
}

void PetArenaUI::onMenuItemBuyCancel() {
  if (BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>()) dialog->close();
}
