#pragma once

#include <string>

namespace practice {

class PracticeServer;

/// From now on, `account` is a tester's: when it enters the game with a character, the server switches the client's
/// test tool on.
void markTester(PracticeServer& server, const std::string& account);

}  // namespace practice
