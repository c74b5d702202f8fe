// The arena screens' paged goods shop: the view, its cards and touches, and its pages.

#include "features/arena/GoodsShop.h"

#include <algorithm>
#include <string>

#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag { kSelection = 10000, kPressShade = 20000 };
enum Text { kTextPrice = 66104 };

constexpr Size kCardSize{308, 108};
constexpr Size kShadeSize{308, 106};
/// The shade of a card that cannot be bought covers the card inside its gilt, which is as deep at the foot as at the
/// head: it leaves no band of the card unshaded.
constexpr Size kLockSize{300, 100};
// Far outside the content, so the parked shade lies over no card even before its visibility is
// considered.
constexpr Point kShadeParking{30000, 30000};
constexpr int kShadeOpacity = 150;
constexpr int kLockOpacity = 170;
// Within a card, the lock shade at 22 covers the pieces left at their default depth, and only what
// is raised to 23 shows above it.
constexpr int kLockShadeDepth = 22;
/// The need and the name lie over the shade: the player still reads what the rank unlocks.
constexpr int kLockTextDepth = 23;
// The y of the card centres in a page's three rows, from the top row down, within the page height
// of 424.
constexpr float kRowHeights[] = {345, 212, 79};
constexpr Color kLockRed{255, 0, 0};

// An item without a configuration row gets the transparent picture, so its card is still built.
std::string iconOf(const ItemCfgDef* row) {
  return row ? row->ReadStr("icon") + ".png" : std::string("Transparent.png");
}

// The page count and the cards both come from this list, so they agree as long as the host gives
// the same goods on both calls. The cut to 120 comes before the filter: goods dropped for their id
// are not replaced by later ones.
std::vector<GoodsShop::Goods> shownGoods(const GoodsShop& host) {
  std::vector<GoodsShop::Goods> goods = host.shopGoods();
  if (goods.size() > GoodsShop::kMostGoods) goods.resize(GoodsShop::kMostGoods);
  // Ids from 0 to 8999 survive the trip through a card's tag: 8999 becomes 17999, and 17999 % 9000
  // is 8999 again. An id of 9000 would come back as 0.
  std::erase_if(
      goods, [](const GoodsShop::Goods& offer) { return offer.goodsId < 0 || offer.goodsId >= GoodsShop::kFirstCard; });
  return goods;
}

}  // namespace

// Cards fill a page row by row, left then right. Index 9 is on page 1 (from 0), in row 9 % 6 / 2 =
// 1 and the right column, so its centre is at 766 + 561 = 1327, 212.
Point GoodsShop::cardPosition(int index) {
  const int page = index / kGoodsPerPage;
  const int row = index % kGoodsPerPage / 2;
  const float x = static_cast<float>(page) * kPageWidth + (index % 2 == 0 ? 208.0f : 561.0f);
  return {x, kRowHeights[row]};
}

// The pointer is cleared because the page methods take null to mean that there is no view.
void GoodsShop::removeShopView() {
  if (!mShopScroll) return;
  mShopScroll->removeAllChildren();
  mShopScroll->removeFromParent();
  mShopScroll = nullptr;
}

void GoodsShop::createShopView(Node& screen, Point position) {
  removeShopView();
  const int goods = static_cast<int>(shownGoods(*this).size());
  // Rounded up: 13 goods give 18 / 6 = 3 pages, and no goods give 0. The content below is still
  // one page wide then.
  mShopPageCount = (goods + kGoodsPerPage - 1) / kGoodsPerPage;
  GoodsShopContainer* container = makeShopContainer();
  const Size content{static_cast<float>(std::max(mShopPageCount, 1)) * kPageWidth, kPageHeight};
  container->setContentSize(content);
  mShopScroll = make<ScrollView>(Size(kPageWidth, kPageHeight), container);
  mShopScroll->setContainerSize(content);
  mShopScroll->setDirection(ScrollDirection::Horizontal);
  mShopScroll->setPosition(position);
  screen.addChild(mShopScroll, 1);
  mShopScroll->setTouchEnabled(true);
  container->createShop();
  // The view shows the page that it kept, or the last there still is.
  turnToShopPage(std::clamp(mShopPage, 1, std::max(mShopPageCount, 1)));
}

// The arrows are looked up in the view's parent, so this does nothing until the view has been
// added to the screen. Pages count from 1 here, but from 0 in the value passed on.
void GoodsShop::showShopPageArrows() {
  // Every host binds its arrows to these handlers.
  if (Node* screen = mShopScroll ? mShopScroll->getParent() : nullptr) {
    PageSnap::showArrows(*screen, "onMenuItemShopPageUpClicked", "onMenuItemShopPageDnClicked", mShopPage - 1,
                         mShopPageCount);
  }
}

// The page is not checked here; callers keep it in range. It is stored even without a view, and
// the next view built opens on it, clamped to the pages there are. Page 3 puts the content at x =
// -1532.
void GoodsShop::turnToShopPage(int page) {
  mShopPage = page;
  if (!mShopScroll) return;
  const Point offset{-static_cast<float>(page - 1) * kPageWidth, 0};
  mShopScroll->setContentOffset(offset);
  mShopScroll->setRestOffset(offset);
  showShopPageArrows();
}

void GoodsShop::shopPageUp() {
  if (mShopPage >= 2) turnToShopPage(mShopPage - 1);
}

// With no goods the count is 0, so the page stays at 1.
void GoodsShop::shopPageDown() {
  if (mShopPage < mShopPageCount) turnToShopPage(mShopPage + 1);
}

void GoodsShop::snapShopPage() {
  if (!mShopScroll) return;
  int page = 0;
  PageSnap::adjustScrollView(mShopScroll, mShopPageCount, &page);
  mShopPage = page + 1;
  showShopPageArrows();
}

void GoodsShopContainer::createShop() {
  const std::vector<GoodsShop::Goods> goods = shownGoods(mHost);
  if (goods.empty()) return;

  // The frame waits off the cards until a tap that opens goods moves it onto one.
  NineSlice& selection = addSlice(*this, "StarUp_Selected.png", kCardSize, kParkingPlace, kSelection);
  selection.setDepth(1);
  NineSlice& shade = addSlice(*this, "gray_for_dieing.png", kShadeSize, kShadeParking, kPressShade);
  shade.setVisible(false);
  shade.setColor(color::kBlack);
  shade.setOpacity(kShadeOpacity);

  const Point scale = mHost.buttonScale();
  int i = 0;
  for (const GoodsShop::Goods& offer : goods) {
    Node& card = addNode(*this, GoodsShop::cardPosition(i++), offer.goodsId + GoodsShop::kFirstCard);
    CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20);
    button->addHandler(ControlEvent::TouchDown, {this, &GoodsShopContainer::onDescTouchDownClicked},
                       "onDescTouchDownClicked");
    button->addHandler(ControlEvent::DragInside, {this, &GoodsShopContainer::onDescAwardDragInsideClicked},
                       "onDescAwardDragInsideClicked");
    button->addHandler(ControlEvent::TouchUpInside, {this, &GoodsShopContainer::onDescAwardTouchUpInsideClicked},
                       "onDescAwardTouchUpInsideClicked");
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &GoodsShopContainer::onDescAwardTouchUpOutsideClicked},
                       "onDescAwardTouchUpOutsideClicked");
    button->setScaleX(scale.x);
    button->setScaleY(scale.y);
    // The touch handlers receive only the button, so its tag carries the goods id.
    button->setTag(offer.goodsId + GoodsShop::kFirstCard);
    card.addChild(button);

    const ItemCfgDef* row = ItemCfg::getCfg(offer.itemId);
    addSlice(card, "AllianceBG.png", kCardSize);
    addSprite(card, "BagGrid.png", {-104, 0});
    addSprite(card, iconOf(row), {-104, 0}).setTag(offer.itemId);
    const std::string name = row ? row->ReadStr("name") : std::string();
    // The outlines keep the letters crisp on the card.
    Label& title =
        outline(addLabel(card, name, 22, {-43, 10}, UIMgr::getColorfromInI(row ? row->ReadInt("qua") : 0), {0, 0}));
    title.setMaxWidth(190);
    Label& price =
        outline(addLabel(card, localText(kTextPrice, offer.price), 22, {-43, -30}, color::kWhite, anchor::kLeft));
    Sprite& icon = addSprite(card, mHost.currencyIcon());
    icon.setScale(0.6f);
    // The icon follows the price's right edge, which depends on the text: a price 50 wide puts it
    // at -43 + 50 + 19 = 26.
    icon.setPosition({price.getPositionX() + price.getContentSize().width + 19,
                      price.getPositionY() + 0.15f * icon.getContentSize().height});

    const std::string locked = mHost.lockText(offer.goodsId);
    if (locked.empty()) continue;
    // A locked card's button is disabled, so a tap on it does not open the goods.
    button->setEnabled(false);
    NineSlice& lock = addSlice(card, "gray_for_dieing.png", kLockSize);
    lock.setColor(color::kBlack);
    lock.setOpacity(kLockOpacity);
    lock.setDepth(kLockShadeDepth);
    // The need stands exactly where the price does, which is why the price and its icon are hidden
    // below.
    Label& need = outline(addLabel(card, locked, 22, {-43, -30}, kLockRed, anchor::kLeft));
    need.setMaxWidth(250);
    need.setDepth(kLockTextDepth);
    title.setDepth(kLockTextDepth);
    price.setVisible(false);
    icon.setVisible(false);
  }
}

// The button's parent is the card, whose position is in the same coordinates as the shade's.
void GoodsShopContainer::onDescTouchDownClicked(Node* button) {
  if (Node* shade = getChildByTag(kPressShade)) {
    shade->setVisible(true);
    shade->setPosition(button->getParent()->getPosition());
  }
}

// Once a finger has moved inside the button, its release counts as the end of a drag and opens
// nothing.
void GoodsShopContainer::onDescAwardDragInsideClicked(Node* button) {
  mIsDragging = true;
  onDescTouchDownClicked(button);
}

// Tap and drag both end here. The view settles on a page either way, but only a touch without a
// drag moves the frame and opens the goods.
void GoodsShopContainer::onDescAwardTouchUpInsideClicked(Node* button) {
  mHost.snapShopPage();
  if (Node* shade = getChildByTag(kPressShade)) {
    shade->setVisible(false);
    shade->setPosition(kShadeParking);
  }
  if (!mIsDragging) {
    if (Node* selection = getChildByTag(kSelection)) selection->setPosition(button->getParent()->getPosition());
    // Undoes the tag's offset: 9042 % 9000 gives goods 42.
    mHost.openGoods(button->getTag() % GoodsShop::kFirstCard);
  }
  mIsDragging = false;
}

// Clearing the mark here lets the next touch count as a tap again.
void GoodsShopContainer::onDescAwardTouchUpOutsideClicked() {
  mHost.snapShopPage();
  mIsDragging = false;
}
