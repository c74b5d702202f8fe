/*
 * Turns the error code of a purchase into a tip and a yes-or-no result: listed refusals get their
 * own text, other errors go to World::showError, and 0 tells the price.
 */
#include "features/copy/Copy.h"

#include <algorithm>
#include <iterator>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/shop/BuyCfg.h"
#include "core/World.h"
#include "protocol/ErrorCode.h"
#include "uilogic/Tips.h"

namespace {

enum Text {
  kTextNoPurchasesLeft = 40806,
  kTextVipTooLow = 40807,
  kTextTooLittleGold = 40808,
  kTextTooFewDiamonds = 40809
};
enum Refusal { kNoPurchasesLeft = 51, kVipTooLow = 82 };

}  // namespace

bool tellEntryPurchase(int errorCode, int costType, int cost, int boughtText) {
  constexpr ErrorText kRefusals[] = {{kNoPurchasesLeft, kTextNoPurchasesLeft},
                                     {kVipTooLow, kTextVipTooLow},
                                     {PurchaseError::TooLittleGold, kTextTooLittleGold},
                                     {PurchaseError::TooFewDiamonds, kTextTooFewDiamonds}};
  if (errorCode != 0) {
    // Code 82, for example, matches the second row and shows text 40807; an unlisted code reaches
    // the end of the table.
    const auto* listed = std::find_if(std::begin(kRefusals), std::end(kRefusals),
                                      [errorCode](const ErrorText& refusal) { return refusal.code == errorCode; });
    if (listed != std::end(kRefusals)) {
      failTip(listed->textId);
    } else {
      World::showError(errorCode);
    }
    return false;
  }
  // The two parts are joined without a gap: a cost of 50 appends the money's name, a space and 50
  // directly to the bought text.
  successTip(localText(boughtText) + Utils::makeStr("%s %d", BuyCfg::costTypeToMoneyName(costType), cost));
  return true;
}
