/*
 * Stands in for both sides that the channels talk to and turns what they do into one line of text.
 * TracedGame installs itself as the game for as long as it lives, and TracedJava notes its calls
 * in the same trace, so the order between requests, screen changes and Java calls is kept. A test
 * sets the public fields to choose what either side answers, acts, and then compares what take()
 * returns.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/FlatVisitor.h"
#include "platform/GameSide.h"
#include "platform/Java.h"
#include "protocol/Catalogue.h"

namespace test {

/// Plays the game for the channels, and writes down in order what they do to it:
///
///     connect  close  leave  back  buttons+  buttons-  closeLogin
///     0/204[a,b]    a request as the server would decode it: type, id and fields
class TracedGame : public GameSide {
 public:
  TracedGame() { replace(this); }
  // Uninstalls the game, so that no pointer to a destroyed object stays behind.
  ~TracedGame() override { replace(nullptr); }

  /// What has happened since the last call.
  std::string take() {
    // Empties the trace while reading it. The three notes of a return to the login scene are then
    // shortened to "leave", at their first occurrence only; "close back" alone stays as it is.
    std::string trace = std::exchange(mTrace, "");
    const std::string leave = "close forget back";
    if (const std::size_t at = trace.find(leave); at != std::string::npos) trace.replace(at, leave.size(), "leave");
    return trace;
  }

  void note(const std::string& event) { mTrace += (mTrace.empty() ? "" : " ") + event; }

  Server& server() override { return currentServer; }
  std::optional<RoleFacts> role() override { return mainRole; }
  bool isConnected() override { return connected; }
  bool isInLoginScene() override { return inLoginScene; }
  bool hasLoginScreen() override { return inLoginScene; }

  void connect() override {
    note("connect");
    // With reachable set to false the attempt is still noted, but the game stays disconnected.
    connected = reachable;
  }
  void disconnect() override {
    note("close");
    connected = false;
  }
  void enableLoginButtons(bool enable) override { note(enable ? "buttons+" : "buttons-"); }
  void closeLoginScreen() override { note("closeLogin"); }
  void forgetRoleSwitch() override { note("forget"); }
  void backToLoginScene() override { note("back"); }
  void enableRegisterButtons(ThreadDelegateProtocol&, bool enable) override {
    note(enable ? "register+" : "register-");
  }
  void pauseMusic() override { note("music-"); }
  void resumeMusic() override { note("music+"); }
  void answerGameDialog(bool confirmed) override { note(confirmed ? "dialog ok" : "dialog cancel"); }
  void resumePackageDownload() override { note("download"); }
  void showPackageDownload(int percent, std::int64_t) override { note(fmt::format("download {}%", percent)); }

  void send(INetPacket& request) override {
    ByteArray bytes;
    request.encode(bytes);
    // The request is encoded and decoded again through the catalogue, so the trace shows what
    // survives the wire format. Its type and id must be in the catalogue, as the result is used
    // unchecked.
    const auto decoded = findMessage(MessageDirection::ToServer, request.type, request.id)->create();
    decoded->decode(bytes);
    std::string fields;
    FlatVisitor reader;
    reader.onText = [&](const char*, std::string& value) { fields += value + ","; };
    reader.onNumber = [&](const char*, int value) { fields += fmt::format("{},", value); };
    reader.onReal = [&](const char*, float value) { fields += fmt::format("{:g},", value); };
    decoded->visitFields(reader);
    // Every field adds a comma and the last one is cut: "a,b," becomes "a,b", while "u,,," becomes
    // "u,," and still shows two empty fields. Without fields nothing is found and the text stays
    // empty.
    note(fmt::format("{}/{}[{}]", request.type, request.id, fields.substr(0, fields.rfind(','))));
  }

  // The expected traces contain these values, such as 7, 42 and Ann, so changing a default breaks
  // them.
  Server currentServer{.id = 7, .name = "Oak"};
  std::optional<RoleFacts> mainRole = RoleFacts{.id = 42, .name = "Ann", .level = 5};
  bool connected = false;
  bool reachable = true;
  bool inLoginScene = true;

 private:
  std::string mTrace;
};

/// Plays the Java side, and adds its calls to a game's trace: `pay(6,6.5f,'text',true)`. A call to another class than
/// `homeClass` begins with that class, one to an object with its accessor, and a message box reads `box(title)`.
class TracedJava : public java::Bridge {
 public:
  explicit TracedJava(TracedGame& game) : mGame(game) {}

  std::optional<java::Value> invoke(const java::Call& call) override {
    if (call.method == "showDialog") {
      // A box needs two text arguments; a missing one or another type throws. The message is kept
      // here because the trace takes only the title.
      lastBox = std::get<std::string>(call.arguments.at(1));
      mGame.note("box(" + std::get<std::string>(call.arguments.at(0)) + ")");
      return std::nullopt;
    }
    std::string text = call.className == homeClass ? "" : shortened(call.className) + ".";
    text += (call.receiver.empty() ? "" : call.receiver + ".") + call.method;
    for (const java::Value& argument : call.arguments) {
      // Comparing addresses finds the first argument, which opens the parenthesis; later ones
      // follow a comma. A call without arguments stays a bare name.
      text += (&argument == call.arguments.data() ? "(" : ",") + std::visit(Show(), argument);
    }
    mGame.note(call.arguments.empty() ? text : text + ")");
    // Every call but a message box gets this same answer, which is no value until a test sets one.
    return result;
  }

  std::string homeClass;
  std::optional<java::Value> result;
  std::string lastBox;

 private:
  static std::string shortened(const std::string& className) {
    const std::string app = "com/vdovanu/zorq/";
    return className.starts_with(app) ? className.substr(app.size()) : className;
  }

  // Keeps the types apart in the trace: 7 is an int, 7f a float and '7' a text.
  struct Show {
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(float number) const { return fmt::format("{:g}f", number); }
    std::string operator()(const std::string& text) const { return "'" + text + "'"; }
    std::string operator()(const java::Object& object) const {
      std::string text = shortened(object.className) + "{";
      for (const auto& [name, value] : object.fields) text += name + "=" + value + ";";
      return text + "}";
    }
  };

  TracedGame& mGame;
};

}  // namespace test
