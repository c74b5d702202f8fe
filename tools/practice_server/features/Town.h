#pragma once

namespace practice {

class Session;

/// Puts the character on a line of a town, where the others see it come. Its client then asks who is there.
void joinTown(Session& session, int sceneId, int line);
/// For a feature that takes the character elsewhere, and brings it back to the same line.
void leaveTown(Session& session);
void returnToTown(Session& session);

}  // namespace practice
