/*
 * Keeps the merchant's goods lists between the server and the screen: requests go out over Tcp,
 * packet handlers pass the answers to the `ack` methods, and these update the lists and publish
 * events that the screen listens to. Ordinary goods come in one answer. Special and exchange goods
 * take two: the full offers are stored first, which triggers a second request for what the player
 * has bought, and that answer builds the shown list. The purchase and exchange methods depend on
 * which list the screen shows, as `shownMerchantList` reports it. Pointers handed out by the
 * getters point into these lists and last only until the list changes.
 */
#include "features/merchant/MySticMerchantMgr.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "common/Saturating.h"
#include "common/StringTokenizer.h"
#include "config/role/ItemCfg.h"
#include "config/shop/MysteriousCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "features/merchant/MySticMerchantEvents.h"
#include "features/merchant/MySticMerchantUI.h"
#include "hooks/Events.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Merchant.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"

namespace {

enum TextId {
  kTextListBusy = 20301,
  kTextListClosed = 20302,
  kTextNoRefreshLeft = 20303,
  kTextNoDiamondsToRefresh = 20304,
  kTextNoGoldToRefresh = 20305,
  kTextRefreshNotNow = 20306,
  kTextBought = 20307,
  kTextNoVip = 60050,
  kTextExchanged = 66108,
  kTextPrintBought = 68325,
  kTextPrintFailed = 20705,
};

/// What a refused purchase says, by the server's code; 10 and unknown codes say nothing.
constexpr ErrorText kBuyRefusals[] = {{1, 20308}, {2, 20309}, {3, 20310}, {4, 20311}, {5, 20312},
                                      {6, 20314}, {7, 20313}, {8, 66192}, {9, 66193}, {11, 20315}};
// A code that is missing here is refused without a tip, because `textOf` gives 0 for it.
constexpr ErrorText kExchangeRefusals[] = {{1, 66109}, {2, 66110}, {3, 66111}, {4, 66112},
                                           {5, 66192}, {6, 66193}, {7, 66113}};
// Unlike the two tables above, a code missing here still gets a tip, the general
// `kTextPrintFailed`.
constexpr ErrorText kPrintRefusals[] = {{ErrorCode::BagFull, 66109}, {539, 68393}, {540, 68391}, {541, 68392}};

// The job value in the item table that stands for no restriction; `kBothSexes` does the same for
// the sex.
constexpr int kEveryJob = 6;
constexpr int kBothSexes = 2;

// May be null, so the packet handlers test it before they pass an answer on.
MySticMerchantMgr* merchant() { return MySticMerchantMgr::mCurrent; }

// Gives 0 when the table lacks the code: with `kBuyRefusals`, code 8 gives 66192 and code 10 gives
// 0.
int textOf(std::span<const ErrorText> table, int code) {
  const auto found = std::ranges::find(table, code, &ErrorText::code);
  return found == table.end() ? 0 : found->textId;
}

/// Whether the item is for the main character's job and sex. An item that the table lacks is for everyone.
bool fitsMainRole(int itemId) {
  // Without a main character nothing fits, so the special and exchange lists come out empty.
  if (!World::mMainRole) return false;
  const int job = ItemCfg::readInt(itemId, "job", kEveryJob);
  const int sex = ItemCfg::readInt(itemId, "sex", kBothSexes);
  return (job == kEveryJob || job == static_cast<int>(World::mMainRole->getJob())) &&
         (sex == kBothSexes || sex == static_cast<int>(World::mMainRole->getSex()));
}

/// The purchases left of an offer with `limit`, after what the player bought of it.
int remainingOf(const MysteriousInfo& offer, const std::vector<obj_mysterious>& bought) {
  // Without a purchase record the whole limit is left. With a limit of 5 and 2 bought, 3 are left.
  // For an offer without a limit the result means nothing, and `isLimited` tells readers to ignore
  // it.
  const auto record = std::ranges::find(bought, offer.goodsId, &obj_mysterious::goodsId);
  return record == bought.end() ? offer.remainNum : saturatedDifference(offer.remainNum, record->boughtCount);
}

int level() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

void hander_ack_mysterious_list(const ack_mysterious_list& answer) {
  if (merchant()) {
    merchant()->ackMysteriousList(answer.errorCode, answer.nextUpdateTime, answer.updateCount, answer.updateGold,
                                  answer.timeStamp, answer.goods);
  }
}
void hander_ack_upMysterious_list(const ack_upMysterious_list& answer) {
  if (merchant()) merchant()->ackUpMysteriousList(answer.errorCode, answer.updateCount, answer.updateGold);
}
void hander_ack_buyMysterious_goods(const ack_buyMysterious_goods& answer) {
  // This answer's count is passed as a fixed 1. Ordinary goods leave the list whole when bought,
  // so the count plays no part for them.
  if (merchant()) merchant()->ackBuyMysteriousGoods(answer.errorCode, answer.goodsId, 1);
}
void hander_ack_buyMysterious_special_goods(const ack_buyMysterious_special_goods& answer) {
  if (merchant()) merchant()->ackBuyMysteriousGoods(answer.errorCode, answer.goodsId, answer.count);
}
void hander_ack_buyMysterious_exchange_goods(const ack_buyMysterious_exchange_goods& answer) {
  if (merchant()) merchant()->ackExchangeProps(answer.errorCode, answer.goodsId, answer.count);
}
void hander_ack_buyMysterious_exchange_list(const ack_buyMysterious_exchange_list& answer) {
  if (merchant()) merchant()->ackBuyMysteriousExchangelist(answer.errorCode, answer.goods);
}
void hander_ack_buyMysterious_special_list(const ack_buyMysterious_special_list& answer) {
  if (merchant()) merchant()->ackBuyMysteriousSpeciallist(answer.errorCode, answer.goods);
}
void hander_ack_buyMysterious_special_goods_list(const ack_buyMysterious_special_goods_list& answer) {
  if (merchant()) merchant()->ackMysteriousSpecialGoodsList(answer.goods);
}
void hander_ack_buyMysterious_exchange_goods_list(const ack_buyMysterious_exchange_goods_list& answer) {
  if (merchant()) merchant()->ackMysteriousExchangeGoodsList(answer.goods);
}
void hander_ack_buyMysterious_printbuy_data(const ack_buyMysterious_printbuy_data& answer) {
  if (merchant()) merchant()->ackMysteriousDrawingDada(answer);
}
void hander_ack_buyMysterious_printbuy_buyprint(const ack_buyMysterious_printbuy_buyprint& answer) {
  if (merchant()) merchant()->ackMysteriousPrintExchangeData(answer);
}

// The functions above are named nowhere else, so an answer reaches the manager only through this
// list. A new handler has to be added here too.
const GamePacketHandlers<hander_ack_mysterious_list, hander_ack_upMysterious_list, hander_ack_buyMysterious_goods,
                         hander_ack_buyMysterious_special_goods, hander_ack_buyMysterious_exchange_goods,
                         hander_ack_buyMysterious_exchange_list, hander_ack_buyMysterious_special_list,
                         hander_ack_buyMysterious_special_goods_list, hander_ack_buyMysterious_exchange_goods_list,
                         hander_ack_buyMysterious_printbuy_data, hander_ack_buyMysterious_printbuy_buyprint>
    handlers;

}  // namespace

MySticMerchantMgr::MySticMerchantMgr() { getShopPorpsVec(); }

// The event goes out before the request, so the screen's buttons are already waiting when the
// answer arrives. The normal and gold types share one request, which carries no type.
void MySticMerchantMgr::reqMysteriousList(int type) {
  events::publish(MerchantListAsked{});
  switch (type) {
    case kNormal:
    case kGold: Tcp::send(req_mysterious_list()); break;
    case kSpecial: Tcp::send(req_buyMysterious_special_list()); break;
    case kExchange: Tcp::send(req_buyMysterious_exchange_list()); break;
    default: break;
  }
}

void MySticMerchantMgr::reqUpMysteriousList(int type) {
  req_upMysterious_list request;
  request.productType = type;
  Tcp::send(request);
}

// The shown list, not an argument, decides which request is sent. Only the special request carries
// the item and the count; an ordinary purchase leaves both out.
void MySticMerchantMgr::reqBuyMysteriousGoods(int goodsId, int itemId, int count) {
  if (shownMerchantList() == kSpecial) {
    req_buyMysterious_special_goods request;
    request.goodsId = goodsId;
    request.itemId = itemId;
    request.count = count;
    Tcp::send(request);
    return;
  }
  req_buyMysterious_goods request;
  request.goodsId = goodsId;
  // Sends back the time stamp of the last list answer, so an ordinary purchase needs that answer
  // to have come first.
  request.timeStamp = mTime;
  Tcp::send(request);
}

void MySticMerchantMgr::reqExchangeProps(int goodsId, int itemId, int count) {
  // Does nothing when another list is shown or the screen is closed.
  if (shownMerchantList() != kExchange) return;
  req_buyMysterious_exchange_goods request;
  request.goodsId = goodsId;
  request.itemId = itemId;
  request.count = count;
  Tcp::send(request);
}

// The first of two steps: its answer stores the offers and then asks for the player's purchases by
// itself. `reqMysteriousExchangeGoodsList` starts the same chain for the exchange.
void MySticMerchantMgr::reqMysteriousSpecialGoodsList() { Tcp::send(req_buyMysterious_special_goods_list()); }

void MySticMerchantMgr::reqMysteriousExchangeGoodsList() { Tcp::send(req_buyMysterious_exchange_goods_list()); }

void MySticMerchantMgr::reqMysteriousDrawingDada() { Tcp::send(req_buyMysterious_printbuy_data()); }

void MySticMerchantMgr::ackMysteriousList(int result, int nextUpdateTime, int updateCount, int updateGold, int time,
                                          const std::vector<obj_mysteriousInfo>& records) {
  // The refresh figures are taken over before the error check, so a refused answer updates them
  // too.
  mTime = time;
  mNextUpdateTime = nextUpdateTime;
  mUpdateGoldNum = updateGold;
  mUpdateNum = updateCount;
  events::publish(MerchantListAnswered{});
  // On an error the goods from the last good answer stay, and the event for new goods is not sent.
  // `MerchantListAnswered` has already gone out, so the buttons do not stay blocked.
  if (tipIfError(result, {{1, kTextListBusy}, {2, kTextListClosed}})) return;

  mNormalGoods.clear();
  for (const obj_mysteriousInfo& record : records) {
    const MysteriousGoodsDef* row = MysteriousCfgMgr::sCfg.getMysteriousGoodsDef(record.goodsId);
    // The discount and the description come from the local table, so a record without a row there
    // is left out.
    if (!row) continue;
    mNormalGoods.push_back({.goodsId = record.goodsId,
                            .itemId = record.itemId,
                            .thirdValue = record.unused3,
                            .moneyType = record.priceKind,
                            .goodsPrice = record.price,
                            .sixthValue = record.unused6,
                            .discountText = row->sale,
                            .goodsDesc = row->desc});
  }
  // Sorts by the number in the discount text, highest first, then by goods id, highest first: "9"
  // comes before "7", and of ids 12 and 15 with equal discounts 15 comes first. The text is
  // compared as a number because, as text, "10" would sort below "9".
  std::ranges::stable_sort(mNormalGoods, [](const MysteriousInfo& a, const MysteriousInfo& b) {
    const double left = std::strtod(a.discountText.c_str(), nullptr);
    const double right = std::strtod(b.discountText.c_str(), nullptr);
    if (left != right) return left > right;
    return a.goodsId > b.goodsId;
  });
  events::publish(MerchantOrdinaryGoodsCame{});
}

void MySticMerchantMgr::ackUpMysteriousList(int result, int updateCount, int updateGold) {
  // Read before the event goes out, so nothing a listener does to the screen can change which
  // message is chosen below.
  const std::optional<int> shown = shownMerchantList();
  events::publish(MerchantMenusEnabled{});
  switch (result) {
    case 0:
      // The new figures are stored before the event, so listeners that ask the manager get the
      // current ones.
      mUpdateGoldNum = updateGold;
      mUpdateNum = updateCount;
      events::publish(MerchantListRefreshed{});
      break;
    case 1: failTip(kTextNoRefreshLeft); break;
    case 2:
      // The same code means too few diamonds on the normal list and too little gold on the gold
      // list. With another list shown, or none, no tip appears.
      if (shown == kNormal) failTip(kTextNoDiamondsToRefresh);
      if (shown == kGold) failTip(kTextNoGoldToRefresh);
      break;
    case 3: failTip(kTextNoVip); break;
    case 4: failTip(kTextRefreshNotNow); break;
    default: tipIfError(result); break;
  }
}

// Stores the offers as sent, for every job and sex, with the limit held in `remainNum`. Filtering
// and the count of what is left wait for the second answer.
void MySticMerchantMgr::ackMysteriousSpecialGoodsList(const std::vector<obj_mysterious_special_goods>& records) {
  mAllSpecialGoods.clear();
  for (const obj_mysterious_special_goods& record : records) {
    mAllSpecialGoods.push_back({.goodsId = record.goodsId,
                                .itemId = record.itemId,
                                .moneyType = record.priceKind,
                                .goodsPrice = record.price,
                                .remainNum = record.limit,
                                .rank = record.rank,
                                .discountText = record.discount,
                                .goodsDesc = record.description});
  }
  // Must come after the list is filled, since the answer to this request builds the shown goods
  // from it.
  reqMysteriousList(kSpecial);
}

// Rebuilds the shown list from the stored offers each time. The purchases are subtracted from a
// copy, so a repeated answer does not subtract them twice.
void MySticMerchantMgr::ackBuyMysteriousSpeciallist(int, const std::vector<obj_mysterious>& bought) {
  mSpecialGoods.clear();
  for (const MysteriousInfo& offer : mAllSpecialGoods) {
    if (!fitsMainRole(offer.itemId)) continue;
    MysteriousInfo entry = offer;
    entry.remainNum = remainingOf(offer, bought);
    // Taken from the original limit and not from what is left: an offer limited to 3 with 3 bought
    // stays limited with 0 left, which is what marks it as sold out.
    entry.isLimited = offer.remainNum > 0;
    mSpecialGoods.push_back(std::move(entry));
  }
  std::ranges::stable_sort(mSpecialGoods, compareProps);
  events::publish(MerchantGoodsCame{kSpecial});
}

void MySticMerchantMgr::ackMysteriousExchangeGoodsList(const std::vector<obj_mysterious_exchange_goods>& records) {
  mAllExchangeGoods.clear();
  for (const obj_mysterious_exchange_goods& record : records) {
    MysteriousInfo entry{.goodsId = record.goodsId,
                         .itemId = record.itemId,
                         .remainNum = record.limit,
                         .rank = record.rank,
                         .needLvl = record.minLevel,
                         .maxLvl = record.maxLevel,
                         .costItemId = record.costItemId,
                         .costItemNum = record.costCount};
    // Unlike the ordinary goods, an offer that the local table lacks is kept, only without a
    // description.
    if (const MysteriousExchangeDef* row = MysteriousCfgMgr::sCfg.getExchangeGoods(record.goodsId)) {
      entry.goodsDesc = row->desc;
    }
    mAllExchangeGoods.push_back(std::move(entry));
  }
  reqMysteriousList(kExchange);
}

// Drops the offers that the player has outgrown: at level 40 one with `maxLvl` 40 stays and one
// with 39 goes. Offers still above the player's level are kept. The pointers lead into
// `mAllExchangeGoods` and are invalid once it changes.
std::vector<const MysteriousInfo*> MySticMerchantMgr::getExchangeGoodListByLvl(int lvl) const {
  std::vector<const MysteriousInfo*> goods;
  for (const MysteriousInfo& offer : mAllExchangeGoods) {
    if (offer.maxLvl >= lvl) goods.push_back(&offer);
  }
  return goods;
}

// Splits the goods into those open now and those that open later, so that locked ones follow the
// open ones. At level 30, goods that need 30 are open and goods that need 35 go to the second
// group.
void MySticMerchantMgr::ackBuyMysteriousExchangelist(int, const std::vector<obj_mysterious>& bought) {
  const int lvl = level();
  std::vector<MysteriousInfo> open;
  std::vector<MysteriousInfo> later;
  for (const MysteriousInfo* offer : getExchangeGoodListByLvl(lvl)) {
    if (!fitsMainRole(offer->itemId)) continue;
    MysteriousInfo entry = *offer;
    entry.remainNum = remainingOf(*offer, bought);
    entry.isLimited = offer->remainNum > 0;
    (entry.needLvl <= lvl ? open : later).push_back(std::move(entry));
  }
  std::ranges::stable_sort(open, compareProps);
  // Locked goods are ordered by the level that opens them, so the next to open comes first; rank
  // plays no part among them.
  std::ranges::stable_sort(later, comparePropsByLvl);
  mExchangeGoods = std::move(open);
  mExchangeGoods.insert(mExchangeGoods.end(), later.begin(), later.end());
  events::publish(MerchantGoodsCame{kExchange});
}

// Lower rank first, then lower goods id, so offers of equal rank keep the same order from one
// answer to the next.
bool MySticMerchantMgr::compareProps(const MysteriousInfo& a, const MysteriousInfo& b) {
  if (a.rank != b.rank) return a.rank < b.rank;
  return a.goodsId < b.goodsId;
}

bool MySticMerchantMgr::comparePropsByLvl(const MysteriousInfo& a, const MysteriousInfo& b) {
  if (a.needLvl != b.needLvl) return a.needLvl < b.needLvl;
  return a.goodsId < b.goodsId;
}

void MySticMerchantMgr::ackBuyMysteriousGoods(int result, int goodsId, int count) {
  // Read before the event, whose listeners might change what is shown.
  const std::optional<int> shown = shownMerchantList();
  events::publish(MerchantMenusEnabled{});
  if (result != 0) {
    // A refusal without a text ends quietly; the menus are already enabled again by then.
    if (const int text = textOf(kBuyRefusals, result)) failTip(text);
    return;
  }
  successTip(kTextBought);
  // With the screen closed the player still gets the success tip, but no list is touched.
  if (!shown) return;
  // The list is changed before the event, so a screen that redraws on it sees the new state.
  deleteItemByIndex(goodsId, *shown, count);
  events::publish(MerchantGoodsBought{});
}

void MySticMerchantMgr::ackExchangeProps(int result, int goodsId, int count) {
  // With the merchant's screen closed the whole answer is dropped, tips included, unlike an
  // ordinary purchase.
  if (!shownMerchantList()) return;
  events::publish(MerchantMenusEnabled{});
  if (result != 0) {
    if (const int text = textOf(kExchangeRefusals, result)) failTip(text);
    return;
  }
  deleteItemByIndex(goodsId, kExchange, count);
  events::publish(MerchantGoodsBought{});
  successTip(kTextExchanged);
}

// Works by goods id. Ordinary goods can be bought once and are removed, which shifts the indexes
// after them; special and exchange goods stay and only lose `count` from what is left, so 5 left
// minus 2 bought is 3.
void MySticMerchantMgr::deleteItemByIndex(int goodsId, int type, int count) {
  std::vector<MysteriousInfo>* list = listOf(type);
  if (!list) return;
  if (type == kNormal || type == kGold) {
    const auto found = std::ranges::find(*list, goodsId, &MysteriousInfo::goodsId);
    if (found != list->end()) list->erase(found);
    return;
  }
  // Offers without a limit are passed over, since they have no count to reduce.
  const auto found = std::ranges::find_if(
      *list, [&](const MysteriousInfo& offer) { return offer.goodsId == goodsId && offer.isLimited; });
  if (found != list->end()) found->remainNum = saturatedDifference(found->remainNum, count);
}

// Only passes the figures on; the manager keeps no copy of them.
void MySticMerchantMgr::ackMysteriousDrawingDada(const ack_buyMysterious_printbuy_data& message) {
  events::publish(MerchantPrintShopCame{message.printPoints, message.goldPrintQuality, message.openLevel});
}

// The event goes out on success and failure, with `bought` telling them apart. The success tip
// needs the merchant's screen to be open, while a failure tip is shown regardless.
void MySticMerchantMgr::ackMysteriousPrintExchangeData(const ack_buyMysterious_printbuy_buyprint& message) {
  const bool shown = shownMerchantList().has_value();
  events::publish(MerchantPrintAnswered{message.errorCode == 0, message.printPoints});
  if (message.errorCode == 0) {
    if (shown) successTip(kTextPrintBought);
  } else {
    const int text = textOf(kPrintRefusals, message.errorCode);
    failTip(text != 0 ? text : kTextPrintFailed);
  }
  // The purchase dialog closes whichever way the answer went.
  uiMgr().close<ShoppingCommonDialogUI>();
}

// Reuses the const version so that the choice of list is written once. The cast is sound because
// this overload runs only on a manager that is not const.
std::vector<MysteriousInfo>* MySticMerchantMgr::listOf(int type) {
  return const_cast<std::vector<MysteriousInfo>*>(std::as_const(*this).listOf(type));
}

// Knows only the four shown lists; the full offers in `mAllSpecialGoods` and `mAllExchangeGoods`
// cannot be reached through a type.
const std::vector<MysteriousInfo>* MySticMerchantMgr::listOf(int type) const {
  switch (type) {
    case kNormal: return &mNormalGoods;
    case kGold: return &mGoldGoods;
    case kSpecial: return &mSpecialGoods;
    case kExchange: return &mExchangeGoods;
    default: return nullptr;
  }
}

int MySticMerchantMgr::getDataSize(int type) const {
  const std::vector<MysteriousInfo>* list = listOf(type);
  return list ? static_cast<int>(list->size()) : 0;
}

// Gives null for the exchange list and for an index out of range, so the -1 of a failed id lookup
// can be passed straight in.
const MysteriousInfo* MySticMerchantMgr::getMySticMerchantDataByIndex(int index, int type) const {
  if (type == kExchange) return nullptr;
  const std::vector<MysteriousInfo>* list = listOf(type);
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<std::size_t>(index)];
}

// The counterpart for the exchange list alone; any other type gives null.
const MysteriousInfo* MySticMerchantMgr::getMysticMerchantPropsDataByIndex(int index, int type) const {
  if (type != kExchange || index < 0 || index >= static_cast<int>(mExchangeGoods.size())) return nullptr;
  return &mExchangeGoods[static_cast<std::size_t>(index)];
}

// Gives -1 when the goods are not in the list, or when the type is the exchange, which has its own
// lookup below.
int MySticMerchantMgr::getMySticMerchantDataIndex(int goodsId, int type) const {
  if (type == kExchange) return -1;
  const std::vector<MysteriousInfo>* list = listOf(type);
  if (!list) return -1;
  const auto found = std::ranges::find(*list, goodsId, &MysteriousInfo::goodsId);
  return found == list->end() ? -1 : static_cast<int>(found - list->begin());
}

int MySticMerchantMgr::getMySticMerchantPropsDataIndex(int goodsId, int type) const {
  if (type != kExchange) return -1;
  const auto found = std::ranges::find(mExchangeGoods, goodsId, &MysteriousInfo::goodsId);
  return found == mExchangeGoods.end() ? -1 : static_cast<int>(found - mExchangeGoods.begin());
}

// Has an effect only while the merchant's screen is shown. A known type empties that one list; any
// other value empties all six, including the stored offers, which then have to be requested again
// before the special and exchange lists can be built.
void MySticMerchantMgr::clearData(int type) {
  if (!shownMerchantList()) return;
  if (std::vector<MysteriousInfo>* list = listOf(type)) return list->clear();
  for (std::vector<MysteriousInfo>* list :
       {&mNormalGoods, &mGoldGoods, &mSpecialGoods, &mExchangeGoods, &mAllSpecialGoods, &mAllExchangeGoods}) {
    list->clear();
  }
}

// Holds only item ids; names, pictures and counts are looked up when a row is asked for.
void MySticMerchantMgr::getShopPorpsVec() { mShopProps = ItemCfg::getShopPropsVec(); }

// Put together on each call, so the held count is the bag's current one. An index out of range
// gives an empty record.
ShopPropsInfo MySticMerchantMgr::getShopPropsByIndex(int index) const {
  if (index < 0 || index >= getShopPropsSize()) return {};
  const int itemId = mShopProps[static_cast<std::size_t>(index)];
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  ShopPropsInfo info{.rowIndex = index};
  if (row) {
    info.iconFile = row->ReadStr("icon") + ".png";
    info.itemName = row->ReadStr("name");
    // The last piece after a "*" is the one shown: "a*b" gives "b", and a text without the sign is
    // shown whole.
    const std::vector<std::string> pieces = StrSpilt(row->ReadStr("desc"), "*");
    if (!pieces.empty()) info.itemDesc = pieces.back();
  }
  if (World::mMainRole) info.holdCount = World::mMainRole->mBackBag->GetItemNum(itemId);
  return info;
}

// Reaches the player only through the merchant's screen, by way of the event.
void MySticMerchantMgr::showMessage(const std::string& text) const { events::publish(MerchantMessage{text}); }
