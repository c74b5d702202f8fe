#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"

namespace practice {

class Session;
struct Character;

struct Letter {
  std::string sender;
  std::string title;
  std::string body;
  std::string attachment;  ///< a reward text
};

/// Puts it at the top of the mailbox.
void addMail(Character& character, const Letter& letter);
/// The same for a character who is playing, whose client is told.
void sendMail(Session& session, const Letter& letter);

/// Gives `award`, a reward text; when the bag has no room for its items, all of it comes in `letter` instead, with the
/// award attached, and the client is told that the bag was full and the award went by mail. Nothing for an empty award.
void giveOrMail(Session& session, const std::string& award, Letter letter);
/// The same for plain stacks of items.
void giveOrMail(Session& session, const std::vector<ItemGroup>& items, Letter letter);

}  // namespace practice
