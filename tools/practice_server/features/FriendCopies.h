#pragma once

namespace practice {

struct Character;

/// Why the character may not take `partnerId` into a team copy now, a run or a sweep of one alike: ErrorCode::Refused
/// for one who is not his friend, kTeamPartnerFought for a friend who has fought beside him today; 0 when he may.
int teamCopyPartnerRefusal(Character& character, int partnerId);
constexpr int kTeamPartnerFought = 44;  ///< as the sweep's answer names no entries left

/// Counts the friend as fought beside the character today, so that he helps no more until the day turns.
void recordTeamCopyPartner(Character& character, int partnerId);

/// The friend whom the character took into his last team copy today; 0 when none.
int lastTeamCopyPartner(Character& character);

}  // namespace practice
