/*
 * Builds the steps and arguments of which the channel rows consist. The builders run when a row is
 * made and return closures; the work happens later, when run() hands an event to each step in
 * turn. Arguments are looked up at that moment, from the event or from gameSide(), so they reflect
 * the game's present state. A step that returns false stops those behind it.
 */
#include "platform/channels/Steps.h"

#include "common/Format.h"
#include "common/Log.h"
#include "platform/GameSide.h"
#include "platform/channels/Channel.h"
#include "platform/channels/SdkUtil.h"

namespace channel {
namespace {

using Result = Argument::Result;

std::function<Result(const Event&)> always(java::Value constant) {
  return [constant = std::move(constant)](const Event&) { return constant; };
}

// Takes a pointer to a member, so that one function serves the id, the name and the level.
template <typename Fact>
Result ofRole(Fact RoleFacts::*fact) {
  const std::optional<RoleFacts> role = gameSide().role();
  return role ? Result(*role.*fact) : std::nullopt;
}

}  // namespace

void run(const Steps& steps, const Event& event) {
  for (const Step& step : steps) {
    if (!step(event)) return;
  }
}

Argument::Argument(int constant) : mFind(always(constant)) {}
Argument::Argument(bool constant) : mFind(always(constant)) {}
Argument::Argument(const char* constant) : mFind(always(constant)) {}
Argument::Argument(Result (*find)(const Event&)) : mFind(find) {}
Argument::Argument(std::function<Result(const Event&)> find) : mFind(std::move(find)) {}

Result orderId(const Event& event) { return event.orderId; }
Result amount(const Event& event) { return event.amount; }
// 6.5 gives 6.
Result wholeAmount(const Event& event) { return wholePart(event.amount); }
Result amountText(const Event& event) { return Utils::makeStr("%g", event.amount); }

Result serverId(const Event&) { return gameSide().server().id; }
Result serverName(const Event&) { return gameSide().server().name; }

Result roleId(const Event&) { return ofRole(&RoleFacts::id); }
Result roleName(const Event&) { return ofRole(&RoleFacts::name); }
Result roleLevel(const Event&) { return ofRole(&RoleFacts::level); }
Result newLevel(const Event& event) { return event.level; }

// The key is kept as a pointer, not copied, so it has to outlive the row; a string literal does.
// The same holds for the names given to call(), info(), action() and debug().
Argument value(const char* key) {
  return Argument([key](const Event& event) { return valueOf(event.values, key); });
}

// Only for arguments that hold an int, such as serverId or roleId; std::get throws for a float or
// a text.
Argument text(Argument number) {
  return Argument([number = std::move(number)](const Event& event) {
    const Result found = number.valueFor(event);
    return found ? Result(std::to_string(std::get<int>(*found))) : std::nullopt;
  });
}

Argument number(Argument text) {
  return Argument([text = std::move(text)](const Event& event) {
    const Result found = text.valueFor(event);
    return found ? Result(leadingNumber(std::get<std::string>(*found))) : std::nullopt;
  });
}

Argument object(const char* className, std::initializer_list<std::pair<const char*, Argument>> fields) {
  return Argument([className, fields = std::vector(fields)](const Event& event) -> Result {
    java::Object made{className, {}};
    for (const auto& [name, field] : fields) {
      const Result found = field.valueFor(event);
      // One missing field voids the whole object, and with it the call that wanted it.
      if (!found) return std::nullopt;
      made.fields[name] = std::get<std::string>(*found);
    }
    return made;
  });
}

Step call(const char* method, std::initializer_list<Argument> arguments) {
  return [method, arguments = std::vector(arguments)](const Event& event) {
    java::Values values;
    for (const Argument& argument : arguments) {
      const Result found = argument.valueFor(event);
      // A missing value skips this call only. Returning true lets the later steps run, so a logout
      // or a log line is not lost with it.
      if (!found) return true;
      values.push_back(*found);
    }
    java::call(event.row.javaClass, method, std::move(values));
    return true;
  };
}

Step info(const char* name) { return info(name, SdkUtil::kAuto); }

Step info(const char* name, Argument text) {
  return [name, text = std::move(text)](const Event& event) {
    if (const Result found = text.valueFor(event)) {
      SdkUtil(event.row.tag).sendGameInfo(name, std::get<std::string>(*found));
    }
    return true;
  };
}

Step action(const char* name) {
  return [name](const Event& event) {
    SdkUtil(event.row.tag).runSdkMethod(name);
    return true;
  };
}

// The error code is the one argument for the format, so the text may hold at most one "%d" and no
// other conversion.
Step debug(const char* format) {
  return [format](const Event& event) {
    Log::debug("{}", Utils::makeStr(format, event.errorCode));
    return true;
  };
}

// Rows put this before send(), because its false keeps a request from going out without a
// connection.
bool connectFirst(const Event&) { return ensureConnected(); }

bool enableButtons(const Event&) {
  gameSide().enableLoginButtons(true);
  return true;
}

bool disableButtons(const Event&) {
  gameSide().enableLoginButtons(false);
  return true;
}

bool leave(const Event&) {
  leaveGame();
  return true;
}

bool finishLogin(const Event& event) {
  platformManager().loginSuccessRequestGetRole(event.errorCode, event.values);
  return true;
}

// The result of endLogin decides whether steps after this one still run.
Step finishLoginAlone(LoginFailure wording) {
  return [wording](const Event& event) { return endLogin(event.errorCode, wording); };
}

}  // namespace channel
