#pragma once

namespace practice {

class Session;

/// Adds to the character's stones for refining wings and tells the client their count.
void giveWingMaterial(Session& session, int count);

}  // namespace practice
