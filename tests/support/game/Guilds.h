#pragma once

#include <string>

namespace test {

class Journey;

/// From the town's guild button, as a hero in no guild: the directory, a guild of that name founded, and its hall
/// open with the guild's records in. The hero needs the founding's level and gold.
void foundGuild(Journey& journey, const std::string& name);

/// From the guild's hall, as its master: the first `count` applicants accepted from the members' screen, and the hall
/// open again.
void acceptApplicants(Journey& journey, int count);

}  // namespace test
