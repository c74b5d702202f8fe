#pragma once

/// Tells the player how a purchase of a pet copy's entries went: a refusal by its own tip, or by the server's error
/// where it has none; a purchase by `boughtText` followed by what it cost. True when the entries were bought.
bool tellEntryPurchase(int errorCode, int costType, int cost, int boughtText);
