// The developer test tool, which the server switches on for the accounts of testers.

#include "practice_server/features/TestTools.h"

#include <set>

#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "protocol/messages/Scene.h"

namespace practice {
namespace {

struct Testers {
  std::set<std::string> accounts;
};

void switchToolOn(Session& session) {
  if (!session.server().state<Testers>().accounts.contains(session.account)) return;
  ack_auto_testtool tool;
  tool.enabled = 1;
  session.send(tool);
}

const Feature feature([](Routes& routes) { routes.onEnter.push_back(switchToolOn); });

}  // namespace

void markTester(PracticeServer& server, const std::string& account) {
  server.state<Testers>().accounts.insert(account);
}

}  // namespace practice
