#pragma once

// The words in which a channel's row (see Channel.h) says what happens on an event.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ChannelFlow.h"
#include "platform/Java.h"

namespace channel {

struct Row;

/// What a step may need to know. Each kind of event fills in its own part.
struct Event {
  const Row& row;
  /// The channel's login result, the fields of a server's answer, or the account service's "reply".
  ChannelResult values = {};
  int errorCode = 0;
  std::string orderId = {};
  float amount = 0;
  int level = 0;
};

/// False ends the event.
using Step = std::function<bool(const Event&)>;
using Steps = std::vector<Step>;

void run(const Steps& steps, const Event& event);

/// An argument for Java: a constant, or one of the functions below.
class Argument {
 public:
  /// Nothing when the value does not exist now; the call is then left out.
  using Result = std::optional<java::Value>;

  Argument(int constant);
  Argument(bool constant);
  Argument(const char* constant);
  Argument(Result (*find)(const Event&));
  explicit Argument(std::function<Result(const Event&)> find);

  Result valueFor(const Event& event) const { return mFind(event); }

 private:
  std::function<Result(const Event&)> mFind;
};

// Of the order that the server has granted.
Argument::Result orderId(const Event& event);
Argument::Result amount(const Event& event);
Argument::Result wholeAmount(const Event& event);
/// With six significant digits and no trailing zeros.
Argument::Result amountText(const Event& event);

Argument::Result serverId(const Event& event);
Argument::Result serverName(const Event& event);

// Of the main character, if there is one.
Argument::Result roleId(const Event& event);
Argument::Result roleName(const Event& event);
Argument::Result roleLevel(const Event& event);
/// The level that a level-up notice names.
Argument::Result newLevel(const Event& event);

/// One of the event's values.
Argument value(const char* key);
/// A number in decimal.
Argument text(Argument number);
/// The number that a text begins with.
Argument number(Argument text);
/// A Java object with these text fields.
Argument object(const char* className, std::initializer_list<std::pair<const char*, Argument>> fields);

/// Calls a static method of the row's Java class.
Step call(const char* method, std::initializer_list<Argument> arguments = {});

// For the channels that take their calls through SdkUtil.
Step info(const char* name);
Step info(const char* name, Argument text);
Step action(const char* name);

/// Sends a request whose fields, in wire order, are the event's values of `keys`.
template <typename Request, typename... Keys>
Step send(Keys... keys) {
  return [=](const Event& event) {
    sendValues(Request(), event.values, {keys...});
    return true;
  };
}

/// Writes a debug line, in which "%d" stands for the error code.
Step debug(const char* format);

/// Connects unless the connection is up, and ends the event if that fails.
bool connectFirst(const Event& event);
bool enableButtons(const Event& event);
bool disableButtons(const Event& event);
/// Closes the connection and returns to the login screen.
bool leave(const Event& event);

/// Passes the answer's verdict to the manager, which is how most logins end.
bool finishLogin(const Event& event);
/// Ends the login without the manager, and so without its usage event.
Step finishLoginAlone(LoginFailure wording);

}  // namespace channel
