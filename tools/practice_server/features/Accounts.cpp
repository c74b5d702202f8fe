// The server check, registration and login.

#include "common/Json.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/WebServices.h"
#include "protocol/messages/Account.h"
#include "protocol/messages/ChannelLogin.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

// None of the values is 0, because the handlers below send 0 for success.
enum LoginError { kNameTaken = 1, kUnknownAccount = 2, kWrongPassword = 3 };

/// Whatever the connection was logged in as before ends with the attempt.
void setAccount(Session& session, const std::string& account) {
  // The old login ends while session.account still holds its name; only then is the name replaced.
  session.leave();
  session.account = account;
}

// The request's own server id and client version go back unchanged, so no version is refused here.
void verifyServer(Session& session, const req_verify_server_info& request) {
  ack_verify_server_info answer;
  answer.serverId = request.serverId;
  answer.clientVersion = request.clientVersion;
  session.send(answer);
}

/// The client ignores the registration's own answer and waits for that of a login.
void registerAccount(Session& session, const req_register& request) {
  const bool added =
      !request.account.empty() && session.server().store().addAccount(request.account, request.passwordDigest);
  // A refused registration stores an empty name, which leaves the connection logged out rather
  // than under its former account.
  setAccount(session, added ? request.account : "");
  session.answer<ack_register>(added ? 0 : kNameTaken);
  session.answer<ack_login>(added ? 0 : kNameTaken);
}

void logIn(Session& session, const req_login& request) {
  const Store& store = session.server().store();
  const bool accepted = store.checkPassword(request.account, request.passwordDigest);
  setAccount(session, accepted ? request.account : "");
  // Worked out even for an accepted login, but sent only on refusal: a known name with a wrong
  // password gives 3, an unknown name 2.
  const LoginError error = store.hasAccount(request.account) ? kWrongPassword : kUnknownAccount;
  session.answer<ack_login>(accepted ? 0 : error);
}

void logInWithToken(Session& session, const req_login_sdk_channel& request) {
  Json::Value data;
  // Text that does not parse becomes an empty token, which belongs to no account and so ends in
  // kUnknownAccount.
  const std::string token = qzJsonSafeParse(request.loginData, data) ? qzJsonAsString(data["session"]) : "";
  setAccount(session, session.server().web().accountOfToken(token));
  // Reads the account that setAccount has just stored, so it must come after that call.
  session.answer<ack_login_sdk_channel>(session.account.empty() ? kUnknownAccount : 0);
}

const Feature kAccounts([](Routes& routes) {
  routes.on(verifyServer, Sender::Anyone);
  routes.on(registerAccount, Sender::Anyone);
  routes.on(logIn, Sender::Anyone);
  routes.on(logInWithToken, Sender::Anyone);
});

}  // namespace
}  // namespace practice
