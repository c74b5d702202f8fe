#include "platform/Java.h"

namespace java {
namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

/// Never destroyed: threads and the crash handler may call while the process exits.
std::unique_ptr<Bridge>& bridge() {
  static auto* holder = new std::unique_ptr<Bridge>;
  return *holder;
}

struct TypeOf {
  std::string operator()(bool) const { return "Z"; }
  std::string operator()(int) const { return "I"; }
  std::string operator()(float) const { return "F"; }
  std::string operator()(const std::string&) const { return kStringType; }
  std::string operator()(const Object& object) const { return "L" + object.className + ";"; }
};

template <typename T>
T resultOf(const Call& call) {
  const std::optional<Value> result = bridge() ? bridge()->invoke(call) : std::nullopt;
  return result && std::holds_alternative<T>(*result) ? std::get<T>(*result) : T();
}

}  // namespace

std::string signatureOf(const Values& arguments, Returns returns) {
  std::string signature = "(";
  for (const Value& argument : arguments) signature += std::visit(TypeOf(), argument);
  signature += ')';
  if (returns == Returns::Text) return signature + kStringType;
  return signature + (returns == Returns::Boolean ? 'Z' : 'V');
}

void setBridge(std::unique_ptr<Bridge> replacement) { bridge() = std::move(replacement); }

void invoke(const Call& call) {
  if (bridge()) bridge()->invoke(call);
}

void call(const std::string& className, const std::string& method, Values arguments) {
  invoke({className, method, std::move(arguments)});
}

bool ask(const std::string& className, const std::string& method, Values arguments) {
  return resultOf<bool>({className, method, std::move(arguments), Returns::Boolean});
}

std::string read(const std::string& className, const std::string& method) {
  return resultOf<std::string>({className, method, {}, Returns::Text});
}

}  // namespace java
