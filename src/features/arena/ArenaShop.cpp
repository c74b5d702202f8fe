// The arena's point shop: the paged view of the offers, their cards and touches, and the purchase dialog.

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pvp/PvpStoreCfg.h"
#include "config/role/ItemCfg.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/arena/ArenaUI.h"
#include "features/arena/PvPMgr.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag { kSelection = 10000, kPressShade = 20000, kFirstCard = 9000 };
enum Text { kTextPrice = 66104 };

constexpr Size kCardSize{308, 108};
constexpr Size kShadeSize{308, 106};
constexpr Point kShadeParking{30000, 30000};
constexpr int kShadeOpacity = 150;
constexpr float kRowHeights[] = {345, 212, 79};
constexpr const char* kPointsIcon = "pvp_points.png";
constexpr std::size_t kMostGoods = 120;  // twenty pages

std::string iconOf(const ItemCfgDef* row) {
  return row ? row->ReadStr("icon") + ".png" : std::string("Transparent.png");
}

}  // namespace

Point PvpShopContainer::cardPosition(int index) {
  const int page = index / ArenaUI::kGoodsPerPage;
  const int row = index % ArenaUI::kGoodsPerPage / 2;
  const float x = static_cast<float>(page) * ArenaUI::kShopPageWidth + (index % 2 == 0 ? 208.0f : 561.0f);
  return {x, kRowHeights[row]};
}

void PvpShopContainer::createShop() {
  mScrollView = dynamic_cast<ScrollView*>(getParent());
  mArenaUI = mScrollView ? dynamic_cast<ArenaUI*>(mScrollView->getParent()) : nullptr;
  if (!mArenaUI) return;
  std::vector<PvpShopData> goods = GameManagers::mPvPMgr->getPvpShopData();
  if (goods.empty()) return;
  if (goods.size() > kMostGoods) goods.resize(kMostGoods);

  NineSlice& selection = addSlice(*this, "StarUp_Selected.png", kCardSize, kParkingPlace, kSelection);
  selection.setDepth(1);
  NineSlice& shade = addSlice(*this, "gray_for_dieing.png", kShadeSize, kShadeParking, kPressShade);
  shade.setVisible(false);
  shade.setColor(color::kBlack);
  shade.setOpacity(kShadeOpacity);

  int i = 0;
  for (const PvpShopData& offer : goods) {
    // A card's tag carries its goods index, which the tap reads back: an index that the tag cannot hold has no card.
    if (offer.goodsId < 0 || offer.goodsId >= kFirstCard) continue;
    Node& card = addNode(*this, cardPosition(i++), offer.goodsId + kFirstCard);
    CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20);
    button->addHandler(ControlEvent::TouchDown, {this, &PvpShopContainer::onDescTouchDownClicked},
                       "onDescTouchDownClicked");
    button->addHandler(ControlEvent::DragInside, {this, &PvpShopContainer::onDescAwardDragInsideClicked},
                       "onDescAwardDragInsideClicked");
    button->addHandler(ControlEvent::TouchUpInside, {this, &PvpShopContainer::onDescAwardTouchUpInsideClicked},
                       "onDescAwardTouchUpInsideClicked");
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &PvpShopContainer::onDescAwardTouchUpOutsideClicked}, "onDescAwardTouchUpOutsideClicked");
    button->setScaleX(4.6f);
    button->setScaleY(1.35f);
    button->setTag(offer.goodsId + kFirstCard);
    card.addChild(button);

    const ItemCfgDef* row = ItemCfg::getCfg(offer.itemId);
    addSlice(card, "AllianceBG.png", kCardSize);
    addSprite(card, "BagGrid.png", {-104, 0});
    addSprite(card, iconOf(row), {-104, 0}).setTag(offer.itemId);
    const std::string name = row ? row->ReadStr("name") : std::string();
    Label& title = addLabel(card, name, 22, {-43, 10}, UIMgr::getColorfromInI(row ? row->ReadInt("qua") : 0), {0, 0});
    title.setMaxWidth(190);
    Label& price = addLabel(card, localText(kTextPrice, offer.price), 22, {-43, -30}, color::kWhite, anchor::kLeft);
    Sprite& icon = addSprite(card, kPointsIcon);
    icon.setScale(0.6f);
    icon.setPosition({price.getPositionX() + price.getContentSize().width + 19,
                      price.getPositionY() + 0.15f * icon.getContentSize().height});
  }
}

void PvpShopContainer::onDescTouchDownClicked(Node* button) {
  if (Node* shade = getChildByTag(kPressShade)) {
    shade->setVisible(true);
    shade->setPosition(button->getParent()->getPosition());
  }
}

void PvpShopContainer::onDescAwardDragInsideClicked(Node* button) {
  mIsDragging = true;
  onDescTouchDownClicked(button);
}

void PvpShopContainer::snapPage() {
  if (!mArenaUI) return;
  int page = 0;
  PageSnap::adjustScrollView(mScrollView, mArenaUI->mShopPageCount, &page);
  mArenaUI->mShopPage = page + 1;
}

void PvpShopContainer::onDescAwardTouchUpInsideClicked(Node* button) {
  snapPage();
  if (Node* shade = getChildByTag(kPressShade)) {
    shade->setVisible(false);
    shade->setPosition(kShadeParking);
  }
  if (!mIsDragging && mArenaUI) {
    mArenaUI->showExchangeWindow(PvpStoreCfg::getGoodsDefByIdx(button->getTag() % kFirstCard));
    if (Node* selection = getChildByTag(kSelection)) selection->setPosition(button->getParent()->getPosition());
  }
  mIsDragging = false;
}

void PvpShopContainer::onDescAwardTouchUpOutsideClicked() {
  snapPage();
  mIsDragging = false;
}

// On the screen

void ArenaUI::createScroll() {
  if (mShopScroll) {
    mShopScroll->removeAllChildren();
    mShopScroll->removeFromParent();
    mShopScroll = nullptr;
  }
  const int goods = static_cast<int>(std::min<std::size_t>(GameManagers::mPvPMgr->getPvpShopData().size(), kMostGoods));
  mShopPageCount = (goods + kGoodsPerPage - 1) / kGoodsPerPage;
  auto* container = make<PvpShopContainer>();
  const Size content{static_cast<float>(std::max(mShopPageCount, 1)) * kShopPageWidth, kShopPageHeight};
  container->setContentSize(content);
  mShopScroll = make<ScrollView>(Size(kShopPageWidth, kShopPageHeight), container);
  mShopScroll->setContainerSize(content);
  mShopScroll->setDirection(ScrollDirection::Horizontal);
  const Size window = winSize();
  mShopScroll->setPosition({window.width * 0.5f - kShopPageWidth / 2, window.height * 0.884f - 490});
  addChild(mShopScroll, 1);
  mShopScroll->setTouchEnabled(true);
  container->createShop();
}

void ArenaUI::turnToShopPage(int page) {
  mShopPage = page;
  if (!mShopScroll) return;
  const Point offset{-static_cast<float>(page - 1) * kShopPageWidth, 0};
  mShopScroll->setContentOffset(offset);
  mShopScroll->setRestOffset(offset);
}

void ArenaUI::showExchangeWindow(const PvpStoreGoodsDef* goods) {
  if (!goods) return;
  mExchangeGoodsId = goods->index;
  const ItemCfgDef* row = ItemCfg::getCfg(goods->id);
  auto* icon = make<Sprite>();
  icon->setImage(iconOf(row));
  const int quality = row ? row->ReadInt("qua") : 0;
  const Color colour = quality == 0 ? color::kWhite : UIMgr::getColorfromInI(quality);
  std::string description;
  for (const std::string& line : StringTokenizer(goods->desc, "|")) description += line + "\r\n";
  const int points = GameManagers::mPvPMgr->getPvpPoints();
  uiMgr().showBulkPurchaseDialog(icon, row ? row->ReadStr("name") : std::string(), colour, description,
                                 std::to_string(goods->consume), kPointsIcon, goods->consume, points,
                                 {this, &ArenaUI::onMenuItemSureExchange}, {this, &ArenaUI::hideExchangeWindow}, false,
                                 BulkPurchaseDialogUI::kNoLimit, true);
}

void ArenaUI::onMenuItemSureExchange() {
  BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>();
  if (!dialog) return;
  PvPMgr::reqSureMedalExchange(mExchangeGoodsId, dialog->getBuyTimes());
  dialog->close();
}

void ArenaUI::hideExchangeWindow() {
  if (BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>()) dialog->close();
}
