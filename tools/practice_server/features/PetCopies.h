#pragma once

#include <json/value.h>

#include <string>

#include "config/shop/BuyCfg.h"

namespace practice {

class Session;

/// A count of today that a copy keeps under `name` of its saved object; 0 once the day is over.
int todaysCount(const Json::Value& saved, const char* name);
void setTodaysCount(Json::Value& saved, const char* name, int value);

/// What a purchase of a copy's entries came to.
struct EntryPurchase {
  int errorCode = 0;
  int cost = 0;
  int costType = 0;
  int boughtTimes = 0;  ///< today's purchases after it
};

/// Buys `count` more of today's entries of a copy for diamonds: at most `limit` a day, each priced by the purchase
/// table for `kind` at the number bought before it. `saved` keeps today's purchases under "bought". The count is the
/// client's: it is checked before it is priced.
EntryPurchase buyEntries(Session& session, Json::Value& saved, int count, int limit, BuyType kind);

/// Copies the purchase into its answer, whose fields all of these copies name alike.
template <typename Answer>
void fillPurchase(Answer& answer, const EntryPurchase& purchase) {
  answer.errorCode = purchase.errorCode;
  answer.cost = purchase.cost;
  answer.costType = purchase.costType;
  answer.boughtTimes = purchase.boughtTimes;
}

}  // namespace practice
