/*
 * Sends the requests of the guild's hall, news and shop, and turns the server's answers into held
 * state and events for the screens. For the news and the shop, an answer first changes the lists
 * and counters and then publishes, so a listener that reads the manager back finds the new state.
 * Some events carry pointers to a caller's locals, which works because listeners run before
 * publish returns; a listener must not keep those pointers. The pointers that the getters return
 * lead into the vectors and go stale when the list next changes.
 */
#include "features/guild/GuildHallMgrs.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/guild/GuildCfgMgr.h"
#include "core/Tips.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildNews.h"
#include "features/guild/GuildPresent.h"
#include "features/guild/GuildScreenEvents.h"
#include "features/guild/GuildSkill.h"
#include "features/guild/GuildUI.h"
#include "hooks/Events.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

enum TextId {
  kTextListUnavailable = 20201,
  kTextListClosed = 20203,
  kTextListNoGuild = 20202,
  kTextRefreshed = 20204,
  kTextRefreshNoRmb = 20205,
  kTextRefreshNone = 20206,
  kTextBought = 20207,
  kTextOccupyNoGuild = 66700,
  kTextOccupyNoMoney = 20213,
  kTextOccupyLocked = 66701,
  kTextOccupyChanged = 66702,
  kTextOccupySoldOut = 66703,
  kTextOccupyOther = 60003,
};

void tellShop(GuildShopNews::What what) { events::publish(GuildShopNews{what}); }

void showPromptMsg(int textId) { events::publish(GuildShopNews{GuildShopNews::kRefused, textId}); }

bool shopIsOpen() { return openGuildShop() != nullptr; }

}  // namespace

// Asks by event: a listener that has the shop open writes its layer through the pointer, and null
// is left when nobody answers. The result is read straight after publish, so the listener must
// answer at once.
UILayer* openGuildShop() {
  UILayer* shop = nullptr;
  events::publish(GuildShopAsked{&shop});
  return shop;
}

// The hall

void GuildRoomMgr::reqGuildInfo() { Tcp::send(req_guild_info()); }

// Only passes the record on. The caller stores it in mData itself, and guildLevel reads it from
// there.
void GuildRoomMgr::ackGuildRoomData(const GuildRoomData& data) { events::publish(GuildHallDataCame{&data}); }

void GuildRoomMgr::showRemainRmbTimes() {
  GuildPresent* panel = GuildPresent::openPanel();
  if (panel) panel->showRmbTimes();
}

int GuildRoomMgr::guildLevel() const {
  return calGuildLevel(static_cast<float>(mData.wealth), static_cast<float>(mData.construction));
}

// The news

void GuildNewsMgr::reqGuildNewsData(int start, int end) {
  req_guild_log request;
  request.start = start;
  request.end = end;
  Tcp::send(request);
}

void GuildNewsMgr::ackGuildNewsData(const std::vector<obj_guild_log_info>& logs, int start) {
  if (!isGuildNewsShown()) return;
  // A page is taken only if it starts where the held news end: with 50 lines held, start must be
  // 50. A repeated or out-of-turn answer is dropped whole.
  if (start != getNewsSize() || start == kNoPage) return;
  std::vector<std::string> added;
  for (const obj_guild_log_info& log : logs) {
    // Times act as the lines' identity. Since accepted lines join mNews at once, a time repeated
    // within the same answer is skipped too. If 2 of 50 lines after row 50 are repeats, the event
    // reports rows 50 to 98.
    const bool held =
        std::any_of(mNews.begin(), mNews.end(), [&](const GuildNewsData& line) { return line.time == log.time; });
    if (held) continue;
    mNews.push_back({log.time, log.text});
    added.push_back(log.text);
  }
  events::publish(GuildNewsAdded{&added, start, getNewsSize()});
}

const GuildNewsData* GuildNewsMgr::getGuildNewsDataByIndex(int index) const {
  return index >= 0 && index < getNewsSize() ? &mNews[index] : nullptr;
}

void GuildNewsMgr::clearData() {
  mNews.clear();
  // Published after the clearing, so listeners see size 0; the next page accepted is the one that
  // starts at 0.
  events::publish(GuildNewsCleared{});
}

// The shop

void GuildShopMgr::reqGuildShopDataList() { Tcp::send(req_guild_store()); }

void GuildShopMgr::reqUpGuildShopDataList() { Tcp::send(req_guild_storeUpdate()); }

void GuildShopMgr::reqBuyGuildShopGoods(int goodsId) {
  req_guild_storeBuy request;
  request.goodsId = goodsId;
  Tcp::send(request);
}

void GuildShopMgr::reqGuildOccupyStoreList() { Tcp::send(req_guild_occupy_store_list()); }

void GuildShopMgr::reqGuildOccupyStoreBuy(int goodsId, int count) {
  req_guild_occupy_store_buy request;
  request.goodsId = goodsId;
  request.count = count;
  Tcp::send(request);
}

// Sets both flags from the refreshes used. With 2 free and 3 granted by the VIP level, 2 used
// leaves only the granted ones, and 5 used leaves none. Without a main role the level counts as 0.
void GuildShopMgr::countRefreshes(int refreshesUsed) {
  mUpdateNum = refreshesUsed;
  const int vip = World::mMainRole ? World::mMainRole->getVipLvl() : 0;
  const int free = GuildCfgMgr::sGoodsCfg.mFree;
  const int granted = GuildCfgMgr::sGoodsCfg.getGuildVipRefreshTimes(vip);
  mHasFreeRefresh = refreshesUsed < free;
  mHasAnyRefresh = refreshesUsed < free + granted;
}

void GuildShopMgr::ackGuildShopDataList(int result, int nextRefresh, int refreshesUsed,
                                        const std::vector<obj_store_goods_info>& goods) {
  mNextUpdateTime = nextRefresh;
  // Counted whatever the result, and before any event, so the screen reads current flags when it
  // is told.
  countRefreshes(refreshesUsed);
  switch (result) {
    case 0:
      for (const obj_store_goods_info& offer : goods) {
        // Offers are appended to those already held; clearData is what empties the stock.
        mGoods.push_back({offer.goodsId, offer.itemId, offer.unused3, offer.priceKind, offer.price, offer.unused6});
        mGoodsIds.push_back(offer.goodsId);
      }
      GuildCfgMgr::RemainGoods(mGoodsIds);
      tellShop(GuildShopNews::kListed);
      break;
    case 1: showPromptMsg(kTextListUnavailable); break;
    case 2: showPromptMsg(kTextListClosed); break;
    case 4: showPromptMsg(kTextListNoGuild); break;
    default: tipIfError(result); break;
  }
  // Told after refusals as well, so that the refresh can be pressed again whatever the answer was.
  tellShop(GuildShopNews::kRefreshable);
}

void GuildShopMgr::ackUpGuildShopDataList(int result, int /*ignored*/, int refreshesUsed) {
  // Unlike the stock's answer, this one is dropped entirely when the shop is closed, counters
  // included.
  if (!shopIsOpen()) return;
  countRefreshes(refreshesUsed);
  switch (result) {
    case 0: tellShop(GuildShopNews::kRefreshed); break;
    case 1: showPromptMsg(kTextRefreshed); break;
    case 2: showPromptMsg(kTextRefreshNoRmb); break;
    case 4: showPromptMsg(kTextRefreshNone); break;
    default: tipIfError(result); break;
  }
  tellShop(GuildShopNews::kRefreshable);
}

void GuildShopMgr::ackBuyGuildShopGoods(int result, int, int, int goodsId) {
  static constexpr int kBuyTexts[] = {0, 20208, 20209, 20210, 20211, 20213, 20212, 20214};
  // The upper bound matches the eight entries of kBuyTexts, whose entry 0 is a filler because
  // success is handled apart. Result 5, for example, shows text 20213.
  if (!shopIsOpen() || result < 0 || result > 7) return;
  if (result == 0) {
    // The offer goes before kBought is told, so the screen redraws without it.
    deleteItemByIndex(goodsId);
    successTip(kTextBought);
    return tellShop(GuildShopNews::kBought);
  }
  showPromptMsg(kBuyTexts[result]);
}

void GuildShopMgr::ackGuildOccupyStoreList(ack_guild_occupy_store_list& answer) {
  mOccupation = answer.occupation;
  // Swapping avoids a copy but leaves the previous list in the answer, so the caller must not read
  // its goods afterwards.
  mOccupyGoods.swap(answer.goods);
  if (!mOccupyGoods.empty()) std::sort(mOccupyGoods.begin(), mOccupyGoods.end(), comparerByoccupied);
  tellShop(GuildShopNews::kListed);
}

void GuildShopMgr::ackGuildOccupyStoreBuy(const ack_guild_occupy_store_buy& answer) {
  switch (answer.errorCode) {
    case 0:
      successTip(kTextBought);
      tellShop(GuildShopNews::kBought);
      break;
    case 1: failTip(kTextOccupyNoGuild); break;
    case 2: failTip(kTextOccupyNoMoney); break;
    case 3: failTip(kTextOccupyLocked); break;
    case 4:
      failTip(kTextOccupyChanged);
      // The stock held here is out of date, so a new list is requested.
      reqGuildOccupyStoreList();
      break;
    case 5: failTip(kTextOccupySoldOut); break;
    case 9: failTip(kTextRefreshNone); break;
    default: failTip(kTextOccupyOther); break;
  }
}

bool GuildShopMgr::comparerByoccupied(const obj_occupy_store_goods_info& a, const obj_occupy_store_goods_info& b) {
  // Occupation 0 with id 9 comes before occupation 1 with id 3. Equal pairs compare false both
  // ways, as std::sort requires.
  if (a.requiredOccupation != b.requiredOccupation) return a.requiredOccupation < b.requiredOccupation;
  return a.goodsId < b.goodsId;
}

void GuildShopMgr::clearData() {
  mGoods.clear();
  mGoodsIds.clear();
}

const GuildShopData* GuildShopMgr::getGuildShopDataByIndex(int index) const {
  return index >= 0 && index < getDataSize() ? &mGoods[index] : nullptr;
}

int GuildShopMgr::getGuildShopDataIndex(int goodsId) const {
  const auto found = std::find_if(mGoods.begin(), mGoods.end(),
                                  [goodsId](const GuildShopData& offer) { return offer.goodsId == goodsId; });
  return found == mGoods.end() ? -1 : static_cast<int>(found - mGoods.begin());
}

void GuildShopMgr::deleteItemByIndex(int goodsId) {
  // Takes a goods id, not a row. An unknown id changes nothing; otherwise the later offers move up
  // one row, so rows remembered earlier no longer fit.
  if (const int index = getGuildShopDataIndex(goodsId); index >= 0) mGoods.erase(mGoods.begin() + index);
}

const obj_occupy_store_goods_info* GuildShopMgr::getOccupyStoreGoodInfoByIndex(int index) const {
  return index >= 0 && index < static_cast<int>(mOccupyGoods.size()) ? &mOccupyGoods[index] : nullptr;
}

// Also searches by goods id, and gives null when the store has no such offer.
const obj_occupy_store_goods_info* GuildShopMgr::getOccupyGoodInfoByGoodIndex(int goodsId) const {
  for (const obj_occupy_store_goods_info& offer : mOccupyGoods) {
    if (offer.goodsId == goodsId) return &offer;
  }
  return nullptr;
}
