// The server's broadcasts of deeds: each time a character reaches a fifth level, every player hears of it, the
// character too, as a finished text. Nothing of it lasts.

#include <string>

#include "common/Clock.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "protocol/messages/Chat.h"

namespace practice {
namespace {

constexpr int kEvery = 5;

void tellOfLevel(Session& session, int, int to) {
  if (to % kEvery != 0) return;
  notify_broadcast notice;
  notice.text = session.character().name + " has reached level " + std::to_string(to) + "!";
  notice.sendTime = static_cast<int>(Clock::now());
  for (Session* player : session.server().players()) player->send(notice);
}

const Feature feature([](Routes& routes) { routes.onLevelUp.push_back(tellOfLevel); });

}  // namespace
}  // namespace practice
