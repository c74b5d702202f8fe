#pragma once

// Most channels follow one flow and differ only in data, so their adapters are rows:
//
//   1. The login button runs `login`, which opens the channel's own login view.
//   2. The Java side reports the outcome, and `loginResult` sends it on to the game server.
//   3. The server's verdict, one of `answers`, leads to the list of characters.
//   4. A purchase asks the server for an order, and `pay` opens the channel's payment view for it.
//
// A row names only what differs from the defaults here. A channel with a state of its own is a class instead.

#include <optional>
#include <string>
#include <vector>

#include "platform/channels/Steps.h"
#include "tcp/Registry.h"

namespace channel {

/// A message from the game server, and what to do with it.
struct Answer {
  int key;
  PacketCreator create;
  Steps steps;
};

template <typename Packet>
Answer on(Steps steps = {finishLogin}) {
  return {Packet::kKey, creator<Packet>::create, std::move(steps)};
}

/// What an order asks for, given the amount that the player chose.
enum class Order {
  AsChosen,
  Times10,
  Times100,
  Whole,
  WholeTimes100,
  Zero,  ///< the player chooses in the channel's view
};

/// What the player hears of a refused order.
enum class Refusal { TooFrequentBox, Silent };

struct Row {
  const char* tag;
  const char* javaClass = "";
  const char* logo = "";
  /// Nothing leaves the logo where the launch screen put it.
  std::optional<LogoPlace> logoPlace = {};

  Steps unzipData = {};
  Steps loginScreenOpens = {};
  Steps loginScreenReady = {};

  Steps login = {call("login")};
  /// For the button that offers the channel's accounts beside those of the account service.
  Steps accountLogin = {};
  Steps loginResult = {};
  /// After the typed account has gone to the account service.
  Steps serviceAsked = {};
  /// When that service has accepted it. A channel without these steps does not use the service.
  Steps serviceReply = {};
  std::vector<Answer> answers = {};
  /// After the characters have been asked for, with the values that the answer passed on.
  Steps loggedIn = {};

  /// Whether the channel takes only the amounts of the charge table.
  bool fixedAmounts = false;
  Order order = Order::AsChosen;
  /// The channel number in orders, where it is not the tag's.
  std::optional<int> orderChannel = {};
  Steps beforeOrder = {};
  Refusal refusal = Refusal::TooFrequentBox;
  Steps pay = {};

  /// Without `leave`, the game stays until the channel reports the logout.
  Steps logout = {leave};
  Steps disconnected = {};
  Steps userCenter = {};
  /// In the place of the official forum.
  Steps forum = {};

  Steps serverVerified = {};
  Steps roleCreated = {};
  Steps roleSelected = {};
  Steps levelUp = {};
};

/// Registers a row as the adapter of its tag, and the handlers of its answers. It must last as long as the program.
class Channel {
 public:
  explicit Channel(Row row);
  ~Channel();

 private:
  Row mRow;
};

}  // namespace channel
