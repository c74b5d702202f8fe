#pragma once

#include <string>

// What the mystic merchant's manager tells its screen, which listens while it is open. Main thread.

/// A list was asked for: the list's buttons wait for the answer.
struct MerchantListAsked {};

/// An answer came: the menus take presses again.
struct MerchantMenusEnabled {};

/// The answer to the list came: the menus and the shown list's buttons take presses again.
struct MerchantListAnswered {};

/// The ordinary goods came.
struct MerchantOrdinaryGoodsCame {};

/// The list was refreshed.
struct MerchantListRefreshed {};

/// The goods of list `list` (special or exchange) came.
struct MerchantGoodsCame {
  int list = 0;
};

/// Goods were bought or exchanged.
struct MerchantGoodsBought {};

/// The print shop's points, its least gold quality and its opening level.
struct MerchantPrintShopCame {
  int points = 0;
  int minQuality = 0;
  int openLevel = 0;
};

/// The server answered a purchase of a print; when `bought`, the points left are `points`.
struct MerchantPrintAnswered {
  bool bought = false;
  int points = 0;
};

/// A message for the merchant's screen.
struct MerchantMessage {
  std::string text;
};
