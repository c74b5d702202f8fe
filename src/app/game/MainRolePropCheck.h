#pragma once

#include "config/Property.h"
#include "engine/scene/Node.h"

/// Sends the heartbeat, keeps the client's copy of the server's clock, and gives up on a server that has stopped
/// sending its time. It runs while it is in the game scene.
class MainRolePropCheck : public engine::Node {
 public:
  MainRolePropCheck();

  /// Takes the server's time, in seconds, and counts on from it.
  void saveServerTimeStamp(int serverTime);

  ZORQ_PROPERTY(int, TimeStamp)
  ZORQ_PROPERTY(int, LastServerTimer)

 private:
  void sendHeartBeat();
  void increaseTimeStamp();
};
