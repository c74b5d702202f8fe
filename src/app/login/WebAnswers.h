#pragma once

// Reading what the server list and the account service answer.

#include "common/Server.h"

namespace Json {
class Value;
}
struct ThreadMessage;

/// The list names an entry's members with letters, the other answers with words.
enum class ServerKeys { Letters, Words };

/// What is missing, or no number, is empty or 0.
Server readServerEntry(const Json::Value& entry, ServerKeys keys);

/// The texts with which a screen words the failures of a login at the account service.
struct AccountLoginTexts {
  int noConnection;
  int refusals[3];  ///< the answers "-1", "-2" and "-3"
  int emptyAnswer;
  int errorPage;
};

/// Hands an accepted login on to the game server. Otherwise shows why not, and gives false.
bool finishAccountLogin(const ThreadMessage& answer, const AccountLoginTexts& texts);
