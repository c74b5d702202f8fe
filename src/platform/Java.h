#pragma once

// The one way to the app's Java part. A call is plain data, which a Bridge carries out: through JNI in the app, and by
// our own code on a desktop.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace java {

/// An object that is made for one call: by its constructor without arguments, after which its text fields are set.
struct Object {
  std::string className;
  std::map<std::string, std::string> fields;
};

/// Texts are UTF-8.
using Value = std::variant<bool, int, float, std::string, Object>;
using Values = std::vector<Value>;

enum class Returns { Nothing, Boolean, Text };

/// The JNI signature of a method, such as "(ILjava/lang/String;)V".
std::string signatureOf(const Values& arguments, Returns returns);

struct Call {
  /// As `receiver`, a new object of the class.
  static constexpr const char* kNewObject = "<init>";

  std::string signature() const { return signatureOf(arguments, returns); }

  /// With slashes or with dots.
  std::string className;
  std::string method;
  Values arguments = {};
  Returns returns = Returns::Nothing;
  /// Empty for a static method. Else the static method of the class that gives the object to call, or kNewObject.
  std::string receiver = {};
};

class Bridge {
 public:
  virtual ~Bridge() = default;

  /// The result. Nothing for a method that has none, is missing or throws. Runs on the caller's thread.
  virtual std::optional<Value> invoke(const Call& call) = 0;
};

/// Without a bridge every call is skipped. Any thread; a call in flight on another thread ends on the bridge it began
/// with, which lives until then.
void setBridge(std::unique_ptr<Bridge> bridge);

// A call that is skipped answers false or the empty text.

void invoke(const Call& call);
void call(const std::string& className, const std::string& method, Values arguments = {});
bool ask(const std::string& className, const std::string& method, Values arguments = {});
std::string read(const std::string& className, const std::string& method);

// The app's classes that serve more than one purpose.
inline constexpr const char* kHelperClass = "org/gxeng2dx/lib/Gxeng2dxHelper";
inline constexpr const char* kUtilsClass = "org/gxeng2dx/lib/Gxeng2dxUtils";
inline constexpr const char* kInterfaceHelperClass = "com/zorq/helper/InterfaceHelper";
inline constexpr const char* kVoiceHelperClass = "org/gxeng2dx/lib/voice/VoiceHelper";
inline constexpr const char* kWeixinShareClass = "com/vdovanu/zorq/weixin/share/WeixinShare";

}  // namespace java
