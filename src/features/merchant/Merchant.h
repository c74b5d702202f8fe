#pragma once

// What the rest of the game may name of the merchant's folder: the mystic merchant, the daily quiz, the helper, the
// capsule toy and the limited-time ticket activities. The other headers of this folder are their own; what the
// features below ask of them is in hooks/MerchantEvents.h. The platform's notice and the settings screen's links,
// which the login screen asks for, are kept here too.

#include "features/merchant/WebNotices.h"

/// Opens the capsule toy's four machines.
void showCapsuleToyUI();

/// Opens the daily quiz on the question that DailyAnswerMgr holds.
void showDailyAnswerUI();

/// Opens the three awards for taking the quiz on several days.
void showAccumulateAwardUI();

/// Opens the helper, whose rows take the player to the systems and activities.
void showHelperUI();

/// Opens the mystic merchant's shop.
void showMySticMerchantUI();

/// Opens the limited-time copy activity `activityId`, with its copies as cards.
void showTicketActivityUI(int activityId);
