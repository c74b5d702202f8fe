#pragma once

// What the features below the merchant ask of it: one of its screens, which the merchant's feature opens.

/// The player used a ticket of the limited activity `activityId` from the bag: the activity's ticket screen opens.
struct TicketActivityAsked {
  int activityId = 0;
};

/// The daily schedule's way to the mysterious merchant: the merchant's shop opens.
struct MysticMerchantAsked {};
