// The arena's point shop: its goods, and the purchase dialog.

#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pvp/PvpStoreCfg.h"
#include "config/role/ItemCfg.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "features/arena/ArenaUI.h"
#include "features/arena/PvPMgr.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"

using namespace engine;

namespace {

constexpr const char* kPointsIcon = "pvp_points.png";
constexpr int kTextTooFewPoints = 68174;

// An item without a config row gets a transparent picture, so the sprite still has an image to
// load.
std::string iconOf(const ItemCfgDef* row) {
  return row ? row->ReadStr("icon") + ".png" : std::string("Transparent.png");
}

}  // namespace

// Builds a fresh list from the manager's offers at each call, in their order. The goods id is what
// openGoods gets back; the item id is kept beside it.
std::vector<GoodsShop::Goods> ArenaUI::shopGoods() const {
  std::vector<Goods> goods;
  for (const PvpShopData& offer : PvPMgr::mCurrent->getPvpShopData())
    goods.push_back({offer.goodsId, offer.itemId, offer.price});
  return goods;
}

std::string ArenaUI::currencyIcon() const { return kPointsIcon; }

// An id without a row in the store's table gives null, which showExchangeWindow takes as nothing
// to show.
void ArenaUI::openGoods(int goodsId) { showExchangeWindow(PvpStoreCfg::getGoodsDefByIdx(goodsId)); }

GoodsShopContainer* ArenaUI::makeShopContainer() { return make<PvpShopContainer>(*this); }

// Centres a page across the window and hangs the view from the height that the panels use: in a
// window 640 high, 565.76 - 490 puts it at 75.76.
void ArenaUI::createScroll() {
  const Size window = winSize();
  createShopView(*this, {window.width * 0.5f - kPageWidth / 2, window.height * 0.884f - 490});
}

void ArenaUI::showExchangeWindow(const PvpStoreGoodsDef* goods) {
  if (!goods) return;
  // Kept because the confirming callback is not told which goods the dialog was opened for.
  mExchangeGoodsId = goods->index;
  const ItemCfgDef* row = ItemCfg::getCfg(goods->id);
  auto* icon = make<Sprite>();
  icon->setImage(iconOf(row));
  const int quality = row ? row->ReadInt("qua") : 0;
  // Quality 0, which a missing row also gives, is drawn white instead of being looked up in the
  // colour table.
  const Color colour = quality == 0 ? color::kWhite : UIMgr::getColorfromInI(quality);
  std::string description;
  for (const std::string& line : StringTokenizer(goods->desc, "|")) description += line + "\r\n";
  const int points = PvPMgr::mCurrent->getPvpPoints();
  uiMgr().showBulkPurchaseDialog(icon, row ? row->ReadStr("name") : std::string(), colour, description,
                                 std::to_string(goods->consume), kPointsIcon, goods->consume, points,
                                 {this, &ArenaUI::onMenuItemSureExchange}, {this, &ArenaUI::hideExchangeWindow}, false,
                                 BulkPurchaseDialogUI::kNoLimit, true, localText(kTextTooFewPoints));
}

void ArenaUI::onMenuItemSureExchange() {
  BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>();
  if (!dialog) return;
  // The count lives in the dialog, so it is read before the dialog closes. Without an open dialog
  // nothing is sent.
  PvPMgr::reqSureMedalExchange(mExchangeGoodsId, dialog->getBuyTimes());
  dialog->close();
}

void ArenaUI::hideExchangeWindow() {
  if (BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>()) dialog->close();
}
