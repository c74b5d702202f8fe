#include "platform/Java.h"

#include <mutex>
#include <utility>

namespace java {
namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

/// The bridge and the lock under which it is taken or replaced. A caller keeps the bridge that it took for the length
/// of its call, so a call on another thread may outlast its replacement. Never destroyed: threads and the crash handler
/// may call while the process exits.
struct Holder {
  std::mutex mutex;
  std::shared_ptr<Bridge> bridge;
};

Holder& holder() {
  static auto* instance = new Holder;
  return *instance;
}

std::shared_ptr<Bridge> bridge() {
  const std::lock_guard lock(holder().mutex);
  return holder().bridge;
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
  const std::shared_ptr<Bridge> current = bridge();
  const std::optional<Value> result = current ? current->invoke(call) : std::nullopt;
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

void setBridge(std::unique_ptr<Bridge> replacement) {
  std::shared_ptr<Bridge> old;  // let go of outside the lock: its destructor may call in again
  const std::lock_guard lock(holder().mutex);
  old = std::exchange(holder().bridge, std::move(replacement));
}

void invoke(const Call& call) {
  if (const std::shared_ptr<Bridge> current = bridge()) current->invoke(call);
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
