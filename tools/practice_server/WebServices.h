#pragma once

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace practice {

class PracticeServer;

struct UpdatePackage {
  int version = 0;
  std::string file;
  std::string bytes;
  /// The digest that the list promises; by default the true one.
  std::string md5;
  /// The download breaks off half way.
  bool isCut = false;
  /// The size that the list states, if not the true one.
  std::int64_t statedSize = 0;
};

/// The HTTP side: version check, updates, server list, notices, usage events and the account service.
/// Its data are guarded by the server's lock.
class WebServices {
 public:
  WebServices(PracticeServer& server, int wantedPort);
  ~WebServices();

  int port() const { return mPort; }

  /// The account to which the account service gave this login token; empty for any other text.
  std::string accountOfToken(const std::string& token) const;

  /// What the update service offers.
  std::vector<UpdatePackage> packages;
  /// The key with which requests to the account service must be signed.
  std::string signingKey;
  /// The ids of the usage events received.
  std::vector<int> usageEvents;

 private:
  void addUpdateService();
  void addServerList();
  std::string updateList() const;
  std::string answerAccountRequest(const httplib::Request& request);

  PracticeServer& mServer;
  std::unique_ptr<httplib::Server> mHttp;
  int mPort = 0;
  std::map<std::string, std::string> mAccountByToken;
  std::jthread mThread;
};

}  // namespace practice
