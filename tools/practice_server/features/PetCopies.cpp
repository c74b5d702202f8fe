// What the pet adventure and the pet elite copy share on the server: the day's counts, and buying more entries.

#include "practice_server/features/PetCopies.h"

#include "practice_server/Session.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "protocol/ErrorCode.h"

namespace practice {
namespace {

// Keeps a count together with the day it was made on, and sells further entries against such a
// count. Nothing has to be reset when the day changes, since a count stored under another day
// reads as 0.
constexpr int kNoPurchasesLeft = 51;

}  // namespace

int todaysCount(const Json::Value& saved, const char* name) {
  const Json::Value& count = saved[name];
  return count["day"].asInt() == today() ? count["count"].asInt() : 0;
}

void setTodaysCount(Json::Value& saved, const char* name, int value) {
  Json::Value& count = saved[name];
  count["day"] = today();
  count["count"] = value;
}

EntryPurchase buyEntries(Session& session, Json::Value& saved, int count, int limit, BuyType kind) {
  const int made = todaysCount(saved, "bought");
  EntryPurchase purchase;
  purchase.boughtTimes = made;
  // Comparing with what is left avoids adding a huge count to the total: at limit 5 with 3 made, 2
  // passes and 3 is refused.
  if (count < 1 || count > limit - made) {
    purchase.errorCode = kNoPurchasesLeft;
    return purchase;
  }
  // With 3 made and a count of 2, the prices at 3 and 4 are summed.
  for (int i = 0; i < count; ++i) purchase.cost += BuyCfg::getCost(kind, made + i, purchase.costType);
  if (session.character().rmb < purchase.cost) {
    purchase.errorCode = PurchaseError::TooFewDiamonds;
    return purchase;
  }
  giveRmb(session, -purchase.cost);
  purchase.boughtTimes = made + count;
  setTodaysCount(saved, "bought", purchase.boughtTimes);
  return purchase;
}

}  // namespace practice
