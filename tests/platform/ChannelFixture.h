/*
 * Sets the channel manager between a recorder for the game and one for Java, so that a test can
 * compare what a channel does with a line of text. Both write to one trace, which keeps their
 * order. A test calls start for a channel, triggers something, and takes the trace, which empties
 * it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Trace.h"
#include "engine/files/FileUtils.h"
#include "http/HttpUtils.h"
#include "platform/AndroidPlatFormInterface.h"
#include "platform/Natives.h"
#include "protocol/messages/Payment.h"
#include "support/Folders.h"
#include "tcp/Tcp.h"

namespace test {

/// The channels between a traced game and a traced Java side.
class ChannelFixture : public testing::Test {
 protected:
  ChannelFixture() {
    engine::FileUtils::setWritablePath(mFolder.path().string());
    HttpUtils::setHooks({[] { return 0; }, [] { return std::string(); }, [] { return 0; }, {}});
    auto bridge = std::make_unique<TracedJava>(game);
    javaSide = bridge.get();
    java::setBridge(std::move(bridge));
  }

  ~ChannelFixture() override {
    // Requests are cancelled while the bridge is still in place.
    HttpUtils::cancelRequests();
    java::setBridge(nullptr);
  }

  /// Starts a channel afresh. `javaClass` lies below the app's package, unless it begins with "com." or "org/".
  void start(const std::string& tag, const std::string& javaClass = "") {
    const bool isWhole = javaClass.starts_with("com.") || javaClass.starts_with("org/");
    javaSide->homeClass = isWhole ? javaClass : "com/vdovanu/zorq/" + javaClass;
    // The manager is reused from channel to channel, so the flag is cleared before init lets the
    // new channel set it.
    manager.setUsePlatformLogin(false);
    natives::init(tag);
    game.connected = false;
    game.take();
  }

  /// What the server's message brings about.
  std::string receive(Message&& message) {
    EXPECT_TRUE(Tcp::dispatch(message)) << message.PacketName() << " has no handler";
    return game.take();
  }

  std::string answerOrder(int errorCode, const std::string& orderId = "81x") {
    ack_register_order answer;
    answer.errorCode = errorCode;
    answer.orderId = orderId;
    answer.amount = 650.5f;
    return receive(std::move(answer));
  }

  std::string loginResult(const ChannelResult& result) {
    manager.loginSuccessCallback(result);
    return game.take();
  }

  TracedGame game;
  // Points into the bridge that java::setBridge took over, and is valid until the destructor
  // replaces it.
  TracedJava* javaSide = nullptr;
  AndroidPlatFormManage& manager = platformManager();

 private:
  TempDir mFolder;
};

}  // namespace test
