#pragma once

#include <string>

namespace practice {

class PracticeServer;
struct Character;

/// Stores a character with all that a new one has. It checks nothing.
Character& addNewCharacter(PracticeServer& server, const std::string& account, const std::string& name, int roleType);

}  // namespace practice
