// The gift catcher: a copy entered with a catcher's net, and its settlement. The free cards are drawn from the copy's
// pool, one for each score reached; more are bought with diamonds at the copy's prices, until the list of prices
// ends. What lasts: the number of games and the best score.

#include <algorithm>
#include <string>

#include "common/ItemGroup.h"
#include "common/Random.h"
#include "config/pve/CatcherGiftCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Activities.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Mail.h"
#include "practice_server/features/Town.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/CatcherGift.h"

namespace practice {
namespace {

// The codes whose tips the client shares with other copies; the rest read "That cannot be done now."
enum Error { kNoMoreCards = 4 };

constexpr int kActivity = 44;  // of the activities' table, whose days the copies keep, whichever way they are entered

constexpr int kMostOfOneGift = 1000;  // a game cannot catch more of one kind
/// What a bought card gives once the copy's pool is spent.
const DataItemDef kBoughtCards[] = {{"item", 101, 2}, {"item", 103, 1}, {"item", 104, 1}, {"item", 107, 1}};

/// The game under way: its copy, and the cards that the player owns.
struct Game {
  int sceneId = 0;
  bool settling = false;
  std::vector<DataItemDef> owned;
  int bought = 0;
};

bool owns(const Game& game, const DataItemDef& item) {
  return std::any_of(game.owned.begin(), game.owned.end(), [&](const DataItemDef& own) { return own == item; });
}

/// A pool item that the player does not own yet; none when the pool is spent.
const DataItemDef* drawCard(const CatcherCopyCfgDef& copy, const Game& game) {
  std::vector<const DataItemDef*> left;
  for (const DataItemDef& item : copy.flopItmes) {
    if (!owns(game, item)) left.push_back(&item);
  }
  if (left.empty()) return nullptr;
  return left[static_cast<std::size_t>(Random::below(static_cast<int>(left.size())))];
}

obj_catchergift_item cardOf(const DataItemDef& item) { return {item.id, item.count, 0}; }

void enter(Session& session, const req_enter_catcherGift_copy& request) {
  Game& game = session.state<Game>();
  const CatcherCopyCfgDef* copy = CatcherGiftCfgMgr::getCatcherCopyCfg(request.sceneId);
  ack_enter_catcherGift_copy answer;
  if (!copy || copy->enterCostItems.empty()) {
    answer.errorCode = ErrorCode::Refused;
  } else if (session.character().level < copy->openLvl) {
    answer.errorCode = ErrorCode::LevelTooLow;
  } else if (!isActivityOpen(kActivity)) {
    answer.errorCode = ErrorCode::NotOpen;
  } else if (const DataItemDef& ticket = copy->enterCostItems.back();
             !takeItems(session, {ItemGroup(ticket.id, ticket.count)})) {
    answer.errorCode = ErrorCode::MissingItem;
  }
  if (answer.errorCode != 0) return session.send(answer);
  game = Game{.sceneId = request.sceneId};
  leaveTown(session);
  answer.sceneId = request.sceneId;
  session.send(answer);
}

void leave(Session& session, const req_leave_catcherGift_copy& request) {
  Game& game = session.state<Game>();
  ack_leave_catcherGift_copy answer;
  answer.leaveType = request.leaveType;
  const CatcherCopyCfgDef* copy = CatcherGiftCfgMgr::getCatcherCopyCfg(game.sceneId);
  if (!copy || game.settling) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  int points = 0;
  for (const obj_catcher_gift& gift : request.gifts) {
    const CatcherGiftEffectCfgDef* row = CatcherGiftCfgMgr::getCatcherGiftEffectCfg(gift.giftId);
    if (row) points += row->dropPoint * std::clamp(gift.count, 0, kMostOfOneGift);
  }
  Json::Value& saved = session.character().saved["catcherGift"];
  saved["games"] = saved["games"].asInt() + 1;
  saved["best"] = std::max(saved["best"].asInt(), points);
  if (request.leaveType != 1) {
    game = Game{};
    returnToTown(session);
    return session.send(answer);
  }
  const int free = CatcherGiftCfgMgr::getCanTopKickCountByPoint(game.sceneId, points);
  if (free <= 0) {
    answer.errorCode = kNoMoreCards;
    return session.send(answer);
  }
  for (int i = 0; i < free; ++i) {
    const DataItemDef* card = drawCard(*copy, game);
    if (!card) break;
    game.owned.push_back(*card);
    answer.cards.push_back(cardOf(*card));
  }
  std::vector<ItemGroup> items;
  for (const obj_catchergift_item& card : answer.cards) items.emplace_back(card.itemId, card.count);
  giveOrMail(session, items,
             {.sender = "The Gift Catcher",
              .title = "Your cards",
              .body = "Your bag had no room for the cards you turned over, so we sent them on to you here."});
  game.settling = true;
  session.send(answer);
}

void buyCard(Session& session, const req_catcherGift_topkick_award&) {
  Game& game = session.state<Game>();
  ack_catcherGift_topkick_award answer;
  const CatcherCopyCfgDef* copy = CatcherGiftCfgMgr::getCatcherCopyCfg(game.sceneId);
  const DataItemDef* card = copy && game.settling ? drawCard(*copy, game) : nullptr;
  if (copy && game.settling && !card) card = &kBoughtCards[Random::below(static_cast<int>(std::size(kBoughtCards)))];
  if (!card || game.bought >= static_cast<int>(copy->extraflopCost.size())) {
    answer.errorCode = kNoMoreCards;
    return session.send(answer);
  }
  const int price = copy->extraflopCost[static_cast<std::size_t>(game.bought)];
  if (session.character().rmb < price) {
    answer.errorCode = ErrorCode::TooFewDiamonds;
    return session.send(answer);
  }
  giveRmb(session, -price);
  ++game.bought;
  game.owned.push_back(*card);
  // Paid for, so never lost: the settlement cannot empty a full bag, and the card comes by mail instead.
  giveOrMail(session, {ItemGroup(card->id, card->count)},
             {.sender = "The Gift Catcher",
              .title = "Your bought card",
              .body = "Your bag had no room for the card you bought, so we sent it on to you here."});
  answer.award = cardOf(*card);
  session.send(answer);
}

void toTown(Session& session, const req_goto_city_from_catcherGift_copy&) {
  session.state<Game>() = Game{};
  returnToTown(session);
  session.send(ack_goto_city_from_catcherGift_copy{});
}

const Feature feature([](Routes& routes) {
  routes.on(enter);
  routes.on(leave);
  routes.on(buyCard);
  routes.on(toTown);
});

}  // namespace
}  // namespace practice
