/*
 * Answers the client's HTTP requests for updates, the server list, notices, usage events and
 * accounts. Fixed answers are built once; those that read or change shared state take the server's
 * lock, as the library runs handlers on its own threads. A login here yields a token, which
 * accountOfToken later turns back into the account's name.
 */
#include "practice_server/WebServices.h"

#include <httplib.h>

#include <stdexcept>

#include <fmt/core.h>

#include "common/Hashes.h"
#include "common/Json.h"
#include "common/Utils.h"
#include "practice_server/PracticeServer.h"

namespace practice {
namespace {

using httplib::Request;
using httplib::Response;

constexpr char kHost[] = "127.0.0.1";

/// The entries of the server list. All lead to the same world.
struct Realm {
  int id;
  const char* name;
  bool isNew;
  int state;  // 0 open, 1 under repair
  const char* notice;
};

// The first entry is also the default one and must carry the world's own name.
constexpr Realm kRealms[] = {
    {1, kWorldName, false, 0, ""},
    {2, "Frostpeak", true, 0, ""},
    {3, "Duskmire", false, 1, "Duskmire is closed for repairs."},
};

/// The list names an entry's members with letters, the other answers with words.
struct RealmKeys {
  const char *viewId, *name, *host, *port, *isNew, *state, *notice;
};

// Both sets are filled by position, so their order must follow the members of RealmKeys.
constexpr RealmKeys kShortKeys{"v", "n", "h", "p", "ne", "s", "de"};
constexpr RealmKeys kLongKeys{"viewId", "name", "ip", "port", "new", "state", "desc"};

Json::Value describe(const Realm& realm, int port, const RealmKeys& keys) {
  Json::Value entry;
  entry["id"] = entry[keys.viewId] = std::to_string(realm.id);
  // Compares addresses, not contents: only a reference to the first element of kRealms gives "1",
  // and a copy of it would give "0".
  entry["d"] = &realm == kRealms ? "1" : "0";
  entry[keys.name] = realm.name;
  entry[keys.host] = kHost;
  entry[keys.port] = std::to_string(port);
  entry[keys.isNew] = realm.isNew ? "1" : "0";
  entry[keys.state] = std::to_string(realm.state);
  entry[keys.notice] = realm.notice;
  return entry;
}

// The text is captured when the route is added, so this suits only answers that stay the same
// while the server runs.
httplib::Server::Handler always(std::string json) {
  return
      [json = std::move(json)](const Request&, Response& response) { response.set_content(json, "application/json"); };
}

}  // namespace

WebServices::WebServices(PracticeServer& server, int wantedPort)
    : mServer(server), mHttp(std::make_unique<httplib::Server>()) {
  // All routes are added before the thread below starts to listen. The server's game listener must
  // already exist, since the server list takes its port.
  addUpdateService();
  addServerList();
  mHttp->Get("/notice/notice_msg.php", always(R"({"ret":0,"msg":{"content":"Welcome to the practice server."}})"));
  mHttp->Get("/links", always(R"({"data":[]})"));
  mHttp->Post("/collect", [this](const Request& request, Response&) {
    const auto held = mServer.lock();
    usageEvents.push_back(Utils::safe_atoi(request.get_param_value("collectId")));
  });
  mHttp->Post("/account", [this](const Request& request, Response& response) {
    const auto held = mServer.lock();
    response.set_content(answerAccountRequest(request), "text/plain");
    // Registration must reach the file. After a login or a refusal the store is unchanged, and the
    // save writes nothing new.
    mServer.store().save();
  });

  // The library's default would share a port that another server holds. This only takes over one that was just left.
  mHttp->set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // Each connection closes after one request, so an idle client cannot keep one of the two workers
  // below to itself.
  mHttp->set_keep_alive_max_count(1);
  mHttp->new_task_queue = [] { return new httplib::ThreadPool(2); };
  // A wanted port of 0 or one that is taken falls through to any free port; the result is 0 or
  // less only when that fails too.
  mPort = wantedPort != 0 && mHttp->bind_to_port(kHost, wantedPort) ? wantedPort : mHttp->bind_to_any_port(kHost);
  if (mPort <= 0) throw std::runtime_error("cannot listen on the loopback address");

  mThread = std::jthread([this] { mHttp->listen_after_bind(); });
  while (!mHttp->is_running()) std::this_thread::yield();  // a stop before this would be lost
}

// Makes listen_after_bind return, without which the thread that runs it could not be joined.
WebServices::~WebServices() { mHttp->stop(); }

// The package list and the files are looked up at each request, under the lock, so a change to
// `packages` shows in the next answer.
void WebServices::addUpdateService() {
  mHttp->Get("/update/", always(R"({"ret":"2"})"));               // this version may run
  mHttp->Get("/update/autoCheck.php", always(R"({"ret":"0"})"));  // no restart is needed
  mHttp->Get("/update/auto.php", [this](const Request&, Response& response) {
    const auto held = mServer.lock();
    response.set_content(updateList(), "application/json");
  });
  mHttp->Get("/packages/(.*)", [this](const Request& request, Response& response) {
    const auto held = mServer.lock();
    // Stands unless a package's name equals the part of the path that the pattern caught.
    response.status = 404;
    for (const UpdatePackage& package : packages) {
      if (package.file != request.matches[1]) continue;
      response.status = 200;
      response.set_content_provider(
          package.bytes.size(), "application/zip", [package](size_t, size_t, httplib::DataSink& sink) {
            sink.write(package.bytes.data(), package.isCut ? package.bytes.size() / 2 : package.bytes.size());
            return !package.isCut;
          });
    }
  });
}

std::string WebServices::updateList() const {
  Json::Value list;
  list["ret"] = 0;
  list["url"] = list["urlBak"] = fmt::format("http://{}:{}/packages/", kHost, mPort);
  // Set outright so that a list without packages still holds an empty array.
  list["data"] = Json::arrayValue;
  for (const UpdatePackage& package : packages) {
    Json::Value& entry = list["data"].append({});
    entry["id"] = entry["ver"] = std::to_string(package.version);
    // A checksum or size given with the package goes out in place of the computed one, even if it
    // does not fit the bytes: 1000 bytes with a statedSize of 1200 are listed as 1200, with 0 as
    // 1000.
    entry["md5"] = package.md5.empty() ? md5(package.bytes) : package.md5;
    entry["size"] = std::to_string(package.statedSize > 0 ? package.statedSize : std::ssize(package.bytes));
    entry["file"] = package.file;
  }
  return qzJsonWrite(list);
}

void WebServices::addServerList() {
  // Read once, as the listener keeps its port for the server's whole life.
  const int gamePort = mServer.gamePort();
  Json::Value list;
  list["ret"] = list["super"] = 0;
  list["default"] = describe(kRealms[0], gamePort, kLongKeys);
  for (const Realm& realm : kRealms) list["serverList"].append(describe(realm, gamePort, kShortKeys));
  mHttp->Get("/servers/lfzm_serverlist.php", always(qzJsonWrite(list)));

  mHttp->Get("/servers/serverinfo.php", [gamePort](const Request& request, Response& response) {
    Json::Value info;
    for (const Realm& realm : kRealms) {
      // Compared as text, so `2` finds the second entry and `02` finds none, which gives a `ret`
      // of 1 and no data.
      if (request.get_param_value("serverId") == std::to_string(realm.id))
        info["data"] = describe(realm, gamePort, kLongKeys);
    }
    info["ret"] = info.isMember("data") ? 0 : 1;
    response.set_content(qzJsonWrite(info), "application/json");
  });
}

// Checks the signature before anything else, then acts on the `do` field. An unknown action, or a
// registration without a name, falls through to the bad request answer. The caller holds the lock
// and saves the store afterwards.
std::string WebServices::answerAccountRequest(const Request& request) {
  constexpr char kRefused[] = "-1";  // an unknown account or a wrong password; at registration, a taken name
  constexpr char kBadRequest[] = "-2";

  const auto field = [&](const char* name) { return request.get_param_value(name); };
  if (field("sign") != md5(signingKey + field("time"))) return kBadRequest;

  Store& store = mServer.store();
  if (field("do") == "auto_reg") {
    const std::string name = "guest" + makeToken().substr(0, 12);
    const std::string password = makeToken();
    // The store expects the digest that a client would send, while the answer carries the password
    // itself, which is kept nowhere else.
    store.addAccount(name, md5(password));
    return fmt::format(R"({{"ret":0,"data":{{"uname":"{}","pwd":"{}"}}}})", name, password);
  }
  if (field("do") == "reg" && !field("uname").empty()) {
    // At registration the password arrives as typed and is digested here; at login the field
    // already holds the digest and goes to the store as it is.
    return store.addAccount(field("uname"), md5(field("pwd"))) ? "1" : kRefused;
  }
  if (field("do") == "login") {
    if (!store.checkPassword(field("uname"), field("pwd"))) return kRefused;
    // Tokens live in memory only, so a restart forgets them and the client must log in again.
    return mAccountByToken.emplace(makeToken(), field("uname")).first->first;
  }
  return kBadRequest;
}

// An unknown token gives an empty name, which is also how a session looks before its login.
// Looking a token up does not use it up.
std::string WebServices::accountOfToken(const std::string& token) const {
  const auto found = mAccountByToken.find(token);
  return found == mAccountByToken.end() ? std::string() : found->second;
}

}  // namespace practice
