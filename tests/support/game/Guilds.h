#pragma once

#include <string>

namespace test {

class Journey;

/// From the town's guild button, as a hero in no guild: the directory, a guild of that name founded, and its hall
/// open with the guild's records in. The hero needs the founding's level and gold.
void foundGuild(Journey& journey, const std::string& name);

}  // namespace test
