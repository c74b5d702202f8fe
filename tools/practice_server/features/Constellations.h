#pragma once

namespace practice {

class Session;

/// Adds star points, the constellations' currency, and tells the client. A negative amount takes away, but not below
/// zero.
void giveStarPoints(Session& session, int amount);

}  // namespace practice
