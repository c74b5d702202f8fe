#pragma once

#include <functional>
#include <vector>

#include "protocol/records/Role.h"

namespace practice {

class Session;

/// Puts the character on a line of a town, where the others see it come. Its client then asks who is there.
void joinTown(Session& session, int sceneId, int line);
/// For a feature that takes the character elsewhere, and brings it back to the same line.
void leaveTown(Session& session);
void returnToTown(Session& session);

/// Others who stand in every town without a client, such as a feature's bots; each list is asked for the visitor.
void addResidents(std::function<std::vector<obj_roleinfo>(Session&)> residents);

}  // namespace practice
