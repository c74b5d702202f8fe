/*
 * Runs an httplib server on its own thread for the lifetime of the object: the constructor binds,
 * listens and waits until it is running, and the destructor stops it before joining the thread.
 */
#pragma once

#include <httplib.h>

#include <gtest/gtest.h>

#include "support/Await.h"

namespace test {

/// Serves every GET and POST on a private loopback port with one handler.
class WebServer {
 public:
  explicit WebServer(const httplib::Server::Handler& handler,
                     std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : mServer(std::move(server)) {
    mServer->Get(".*", handler).Post(".*", handler);
    // Binding before the thread starts settles the port, so url() can read mPort without racing
    // the listener.
    mPort = mServer->bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer->listen_after_bind(); });
    EXPECT_TRUE(eventually([this] { return mServer->is_running(); }));
  }

  ~WebServer() {
    mServer->stop();
    mThread.join();
  }

  std::string url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(mPort) + path;
  }

 private:
  std::unique_ptr<httplib::Server> mServer;
  std::thread mThread;
  int mPort = 0;
};

}  // namespace test
