// The mystic merchant: an ordinary page of goods drawn for the character's level, drawn again when its time runs out
// or when the player pays for it (the first refreshes of a day are free), the special offers and the exchanges with
// what each character bought of them, and the print shop's points. What lasts is kept in character.saved["merchant"].

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "config/role/ItemCfg.h"
#include "config/shop/MysteriousCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Merchant.h"

namespace practice {
namespace {

// The codes the client knows.
enum ListError { kListClosed = 2 };
enum RefreshError { kTooFewToRefresh = 2 };
// The codes are shared by two handlers: buy uses kGoodsGone and buySpecial uses kSoldOut and
// kOfferEnded, while the diamond, gold and full-bag refusals go out from both.
enum BuyError { kGoodsGone = 1, kTooFewDiamonds = 2, kTooLittleGold = 3, kBagFull = 4, kSoldOut = 8, kOfferEnded = 9 };
enum ExchangeError { kExchangeBagFull = 1, kTooFewItems = 2, kWrongLevel = 3, kNoExchange = 4, kNoneLeft = 5 };
// Everything that is not kDiamonds is charged as gold, in the balance checks as well as in pay, so
// a new kind of price needs a branch in each of those places.
enum PriceKind { kDiamonds = 1, kGold = 2 };
enum PrintError { kNotAPrint = 540, kTooFewPoints = 541 };

// Given once, when printPointsOf first finds no saved balance.
constexpr int kStartingPrintPoints = 120;
/// More than the quantity dialog ever asks for at once, and few enough that no price or cost of it overflows.
constexpr int kMostAtOnce = 9999;
// The value an item's "type" must have before buyPrint will sell it.
constexpr int kPrintType = 6;

// The reference points into the character's saved data, so whatever is written through it is kept.
// Members not written yet are null, which asInt reads as 0.
Json::Value& merchantOf(Character& character) { return character.saved["merchant"]; }

MysteriousCfg& table() { return MysteriousCfgMgr::sCfg; }

int now() { return static_cast<int>(Clock::now()); }

// A character without a saved vip record counts as level 0.
int vipLevelOf(Character& character) { return character.saved["vip"]["level"].asInt(); }

/// Today's paid and free refreshes; they start again each day.
int refreshesToday(Character& character) {
  Json::Value& saved = merchantOf(character);
  // The counter is reset lazily, on the first call of a new day. Callers must therefore read the
  // count through this function before writing "refreshes", or they would carry on from an earlier
  // day's number.
  if (saved["refreshDay"].asInt() != today()) {
    saved["refreshDay"] = today();
    saved["refreshes"] = 0;
  }
  return saved["refreshes"].asInt();
}

// Replaces the whole page with a new draw for the character's level and vip level. The time of the
// draw is saved with it and does two jobs: it starts the period after which keepGoodsFresh draws
// again, and it is the stamp that buy compares with the client's.
void drawGoods(Character& character) {
  Json::Value& saved = merchantOf(character);
  std::vector<const MysteriousGoodsDef*> drawn;
  table().randGoods(character.level, vipLevelOf(character), drawn);
  Json::Value goods{Json::arrayValue};
  for (const MysteriousGoodsDef* row : drawn) {
    // Table indexes are saved rather than the goods themselves, so price and item are looked up in
    // the table again whenever the page is sent or bought from.
    if (row) goods.append(row->index);
  }
  saved["goods"] = goods;
  saved["drawnAt"] = now();
}

/// Draws the page anew once its time is up; a character that never saw the page gets its first one.
void keepGoodsFresh(Character& character) {
  Json::Value& saved = merchantOf(character);
  if (!saved.isMember("goods") || now() >= saved["drawnAt"].asInt() + table().mTime) drawGoods(character);
}

// Sends the current page, drawing it first if it is missing or out of time. That has to come
// before "drawnAt" is read, or the answer would carry the old page's stamp and buy would refuse
// it.
void sendList(Session& session, int errorCode = 0) {
  Character& character = session.character();
  keepGoodsFresh(character);
  Json::Value& saved = merchantOf(character);
  ack_mysterious_list answer;
  answer.errorCode = errorCode;
  // Seconds left of this page: drawn at 1000 with an mTime of 600, it has 150 left at 1450. The
  // clock is read again after keepGoodsFresh and may have moved on, so the result is held at 1 or
  // more.
  answer.nextUpdateTime = std::max(saved["drawnAt"].asInt() + table().mTime - now(), 1);
  answer.updateCount = refreshesToday(character);
  answer.updateGold = 0;
  answer.timeStamp = saved["drawnAt"].asInt();
  for (const Json::Value& index : saved["goods"]) {
    const MysteriousGoodsDef* row = table().getMysteriousGoodsDef(index.asInt());
    // A saved index whose row is no longer in the table is left out of the answer but stays in the
    // saved page.
    if (!row) continue;
    obj_mysteriousInfo record;
    record.goodsId = row->index;
    record.itemId = row->id;
    record.priceKind = row->type;
    record.price = row->consume[0];
    answer.goods.push_back(record);
  }
  session.send(answer);
}

void list(Session& session, const req_mysterious_list&) { sendList(session); }

// Draws a new page before its time is up. The answer carries the count and not the goods, which go
// out through sendList.
void refresh(Session& session, const req_upMysterious_list&) {
  Character& character = session.character();
  const int used = refreshesToday(character);
  ack_upMysterious_list answer;
  // The count starts at 0, so with an mFree of 3 the refreshes made at 0, 1 and 2 are free and the
  // one made at 3 costs mRmb. A refusal returns before anything is counted or drawn.
  if (used >= table().mFree) {
    if (character.rmb < table().mRmb) {
      answer.errorCode = kTooFewToRefresh;
      answer.updateCount = used;
      return session.send(answer);
    }
    giveRmb(session, -table().mRmb);
  }
  merchantOf(character)["refreshes"] = used + 1;
  // Drawing also sets a new "drawnAt", so the waiting time starts over and a purchase that still
  // carries the old page's stamp is refused.
  drawGoods(character);
  answer.updateCount = used + 1;
  session.send(answer);
}

// Takes the price from the balance its kind names, or returns false and takes nothing. Both
// callers compare the balance themselves beforehand, because they need the matching error code and
// must know it before the item is handed over.
bool pay(Session& session, int kind, std::int64_t price) {
  Character& character = session.character();
  if (kind == kDiamonds) {
    if (character.rmb < price) return false;
    giveRmb(session, -static_cast<int>(price));
    return true;
  }
  if (character.gold < price) return false;
  giveGold(session, -price);
  return true;
}

// Sells one piece of an offer on the page and then takes that offer off it. The checks run from
// cheapest to the one with an effect: giveItems comes last, so the item is given only when the
// offer and the balance are in order, and payment follows only when the item was accepted.
void buy(Session& session, const req_buyMysterious_goods& request) {
  Character& character = session.character();
  Json::Value& saved = merchantOf(character);
  ack_buyMysterious_goods answer;
  answer.goodsId = request.goodsId;
  const auto& goods = saved["goods"];
  const auto offered =
      std::ranges::find_if(goods, [&](const Json::Value& index) { return index.asInt() == request.goodsId; });
  const MysteriousGoodsDef* row = table().getMysteriousGoodsDef(request.goodsId);
  // The offer must be on the saved page, still have a row in the table, and come from the same
  // draw the client was looking at. The stamp matters because a later draw can contain the same
  // index.
  if (offered == goods.end() || !row || request.timeStamp != saved["drawnAt"].asInt()) {
    answer.errorCode = kGoodsGone;
  } else if ((row->type == kDiamonds ? character.rmb : character.gold) < row->consume[0]) {
    answer.errorCode = row->type == kDiamonds ? kTooFewDiamonds : kTooLittleGold;
  } else if (!giveItems(session, {{row->id, 1}})) {
    answer.errorCode = kBagFull;
  } else {
    pay(session, row->type, row->consume[0]);
    // The remaining offers are collected in a separate array because `goods` refers to
    // saved["goods"] itself, which must not be replaced while the loop is still reading it.
    Json::Value left{Json::arrayValue};
    for (const Json::Value& index : goods) {
      if (index.asInt() != request.goodsId) left.append(index);
    }
    saved["goods"] = left;
  }
  session.send(answer);
}

/// What the character bought of each limited offer, as the client's records.
std::vector<obj_mysterious> boughtOf(Character& character, const char* counter) {
  std::vector<obj_mysterious> bought;
  // Before the first limited purchase this is null, for which getMemberNames returns an empty
  // list, so the answer is simply empty.
  const Json::Value& counts = merchantOf(character)[counter];
  for (const std::string& id : counts.getMemberNames()) {
    obj_mysterious record;
    record.goodsId = std::atoi(id.c_str());
    record.boughtCount = counts[id].asInt();
    bought.push_back(record);
  }
  return bought;
}

// The counters are JSON objects keyed by the offer's index as text. An offer without an entry
// reads as 0.
int boughtOf(Character& character, const char* counter, int goodsId) {
  return merchantOf(character)[counter][std::to_string(goodsId)].asInt();
}

/// Whether `count` more of an offer would pass what one character may have of it; a limit of 0 is none.
bool pastLimit(Character& character, const char* counter, int goodsId, int limit, int count) {
  // Reaching the limit exactly is allowed: with a limit of 5 and 3 already bought, 2 more pass and
  // 3 more do not.
  return limit > 0 && boughtOf(character, counter, goodsId) + count > limit;
}

/// Counts what the character has of an offer that has a limit.
void countBought(Character& character, const char* counter, int goodsId, int limit, int count) {
  // Offers without a limit are not counted, so they do not show up in the lists of what was
  // bought.
  if (limit > 0)
    merchantOf(character)[counter][std::to_string(goodsId)] = boughtOf(character, counter, goodsId) + count;
}

void specialGoods(Session& session, const req_buyMysterious_special_goods_list&) {
  ack_buyMysterious_special_goods_list answer;
  std::vector<const MysteriousTimeGoodsDef*> offers;
  table().getMysteriousTimeGoodsMap(offers);
  for (const MysteriousTimeGoodsDef* row : offers) {
    obj_mysterious_special_goods record;
    record.goodsId = row->index;
    record.itemId = row->id;
    record.priceKind = row->type;
    record.price = row->consume;
    record.discount = row->sale;
    record.rank = row->rank;
    record.description = row->desc;
    record.limit = row->limit_num;
    answer.goods.push_back(record);
  }
  session.send(answer);
}

void specialBought(Session& session, const req_buyMysterious_special_list&) {
  ack_buyMysterious_special_list answer;
  answer.goods = boughtOf(session.character(), "special");
  session.send(answer);
}

void buySpecial(Session& session, const req_buyMysterious_special_goods& request) {
  Character& character = session.character();
  const MysteriousTimeGoodsDef* row = table().getMysteriousTimeGoodsDef(request.goodsId);
  // A count of zero or less is treated as 1. The answer returns the count actually used, which may
  // differ from the one requested.
  const int count = std::clamp(request.count, 1, kMostAtOnce);
  ack_buyMysterious_special_goods answer;
  answer.goodsId = request.goodsId;
  answer.count = count;
  // Multiplied in 64 bits: a price of 300000 for 9999 pieces is 2999700000, more than a 32-bit int
  // holds. Without a row the price is unused, as the next check refuses.
  const std::int64_t price = row ? static_cast<std::int64_t>(row->consume) * count : 0;
  // The item id must match too, so a client holding an older table does not get a different item
  // under the same index.
  if (!row || row->id != request.itemId) {
    answer.errorCode = kOfferEnded;
  } else if (pastLimit(character, "special", row->index, row->limit_num, count)) {
    answer.errorCode = kSoldOut;
  } else if ((row->type == kDiamonds ? character.rmb : character.gold) < price) {
    answer.errorCode = row->type == kDiamonds ? kTooFewDiamonds : kTooLittleGold;
  } else if (!giveItems(session, {{row->id, count}})) {
    answer.errorCode = kBagFull;
  } else {
    pay(session, row->type, price);
    countBought(character, "special", row->index, row->limit_num, count);
  }
  session.send(answer);
}

void exchangeGoods(Session& session, const req_buyMysterious_exchange_goods_list&) {
  ack_buyMysterious_exchange_goods_list answer;
  std::vector<const MysteriousExchangeDef*> offers;
  table().getExchangeGoods(offers);
  for (const MysteriousExchangeDef* row : offers) {
    obj_mysterious_exchange_goods record;
    record.goodsId = row->index;
    record.itemId = row->id;
    record.minLevel = row->lvl.low;
    record.maxLevel = row->lvl.high;
    record.costItemId = row->exchange_id;
    record.costCount = row->num;
    record.rank = row->rank;
    record.limit = row->limit_num;
    answer.goods.push_back(record);
  }
  session.send(answer);
}

void exchangeBought(Session& session, const req_buyMysterious_exchange_list&) {
  ack_buyMysterious_exchange_list answer;
  answer.goods = boughtOf(session.character(), "exchange");
  session.send(answer);
}

// Swaps a number of one item for another, within a level range and a limit per character. The
// count is recorded at the very end, so a refused exchange uses up nothing of the limit.
void exchange(Session& session, const req_buyMysterious_exchange_goods& request) {
  Character& character = session.character();
  const MysteriousExchangeDef* row = table().getExchangeGoods(request.goodsId);
  const int count = std::clamp(request.count, 1, kMostAtOnce);
  ack_buyMysterious_exchange_goods answer;
  answer.goodsId = request.goodsId;
  answer.count = count;
  if (!row || row->id != request.itemId) {
    answer.errorCode = kNoExchange;
  } else if (!row->lvl.contains(character.level)) {
    answer.errorCode = kWrongLevel;
  } else if (pastLimit(character, "exchange", row->index, row->limit_num, count)) {
    // This has to be tested before takeItems, which is the first step that changes the bag.
    answer.errorCode = kNoneLeft;
  } else if (!takeItems(session, {{row->exchange_id, row->num * count}})) {
    answer.errorCode = kTooFewItems;
  } else if (!giveItems(session, {{row->id, count}})) {
    // The cost was already taken by the condition before, so it is handed back when the goods do
    // not fit. With a num of 5 and a count of 3, 15 pieces are taken and the same 15 returned.
    giveItems(session, {{row->exchange_id, row->num * count}});
    answer.errorCode = kExchangeBagFull;
  } else {
    countBought(character, "exchange", row->index, row->limit_num, count);
  }
  session.send(answer);
}

int printPointsOf(Character& character) {
  Json::Value& saved = merchantOf(character);
  // Tests for the member and not for a value of 0, so a character who has spent everything is not
  // given the starting points again.
  if (!saved.isMember("printPoints")) saved["printPoints"] = kStartingPrintPoints;
  return saved["printPoints"].asInt();
}

void printData(Session& session, const req_buyMysterious_printbuy_data&) {
  ack_buyMysterious_printbuy_data answer;
  answer.goldPrintQuality = table().mPrintMinQua;
  answer.openLevel = table().mPrintOpenLvl;
  answer.printPoints = printPointsOf(session.character());
  session.send(answer);
}

void buyPrint(Session& session, const req_buyMysterious_printbuy_buyprint& request) {
  Character& character = session.character();
  const int points = printPointsOf(character);
  // A missing "accpoints" reads as 0, which is refused below; otherwise a print without a price
  // would be free.
  const int price = ItemCfg::readInt(request.printId, "accpoints", 0);
  ack_buyMysterious_printbuy_buyprint answer;
  // Refusals send back the unchanged balance; a purchase overwrites it below, so 120 points less a
  // price of 50 leave 70 in both the answer and the save.
  answer.printPoints = points;
  if (ItemCfg::readInt(request.printId, "type", 0) != kPrintType || price <= 0) {
    answer.errorCode = kNotAPrint;
  } else if (points < price) {
    answer.errorCode = kTooFewPoints;
  } else if (!giveItems(session, {{request.printId, 1}})) {
    answer.errorCode = ErrorCode::BagFull;  // told in the print shop's own text
  } else {
    answer.printPoints = points - price;
    merchantOf(character)["printPoints"] = answer.printPoints;
  }
  session.send(answer);
}

// Built when the program starts, as a constant at namespace scope. A handler is registered by
// function alone, so the request type in its second parameter is what ties it to a message.
const Feature feature([](Routes& routes) {
  routes.on(list);
  routes.on(refresh);
  routes.on(buy);
  routes.on(specialGoods);
  routes.on(specialBought);
  routes.on(buySpecial);
  routes.on(exchangeGoods);
  routes.on(exchangeBought);
  routes.on(exchange);
  routes.on(printData);
  routes.on(buyPrint);
});

}  // namespace
}  // namespace practice
