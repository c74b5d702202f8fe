#pragma once

#include <string>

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

}  // namespace practice
