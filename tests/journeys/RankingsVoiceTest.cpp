// Voice lines in the chat, on a phone: the button held to record, a recording too short to send, one that is
// recognised and goes to the world with its clip, one whose words were not recognised, the refusals of the channels
// that take none, and another player's clip fetched and played. A stand-in for the phone's Java side records, plays and
// recognises; the test tells its reports as the phone would, when it chooses. On the desktop the button says that it
// cannot record, and nothing waits for a recording.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "engine/widgets/EditBox.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatTableViewCell.h"
#include "platform/Java.h"
#include "platform/Natives.h"
#include "platform/Voice.h"
#include "protocol/messages/Chat.h"
#include "support/Finders.h"
#include "support/game/Journey.h"

using namespace testing;
using test::Journey;
using test::press;

namespace {

constexpr const char* kHoldToTalk = "Hold to talk";

/// What the phone was asked to do, and the recording under way.
class PhoneStandIn final : public java::Bridge {
 public:
  struct Recording {
    std::string path;
    std::string voiceId;
    int roleId = 0;
    int channel = 0;
  };

  std::optional<java::Value> invoke(const java::Call& call) override {
    if (call.method == "generateUUID") return "clip-" + std::to_string(++mClips);
    asked.push_back(call.method);
    if (call.method == "startRecordingWriteFile") {
      recording = {text(call, 0), text(call, 1), number(call, 2), number(call, 3)};
    }
    if (call.method == "playVoiceFile") played.push_back(text(call, 1));
    return std::nullopt;
  }

  int times(const std::string& method) const { return static_cast<int>(std::ranges::count(asked, method)); }

  std::vector<std::string> asked;
  Recording recording;
  std::vector<std::string> played;

 private:
  static std::string text(const java::Call& call, std::size_t at) {
    return at < call.arguments.size() ? std::get<std::string>(call.arguments[at]) : std::string();
  }
  static int number(const java::Call& call, std::size_t at) {
    return at < call.arguments.size() ? std::get<int>(call.arguments[at]) : 0;
  }

  int mClips = 0;
};

const chatingContent* worldLine(const std::string& uuid) {
  return ChatDataMgr::mCurrent->getChatContentByUUID(kChannelWorld, uuid, 0);
}

class VoiceJourney : public Journey {
 protected:
  ~VoiceJourney() override { setRecordsVoice(false); }

  /// The phone's Java side stands in for the desktop's from now on.
  PhoneStandIn& usePhone() {
    auto phone = std::make_unique<PhoneStandIn>();
    PhoneStandIn& seen = *phone;
    java::setBridge(std::move(phone));
    setRecordsVoice(true);
    return seen;
  }

  /// In town at a level that may speak to the world, in the chat's voice mode, with a phone.
  PhoneStandIn& openVoiceChat() {
    addCharacter({.name = "Robin", .level = 10});
    enterTown();
    press(*this, "onMenuItemChartClicked");
    // The chat opens in the mode that it was left in.
    if (test::findByHandler(scene(), "onMenuItemPhoneticClicked")) press(*this, "onMenuItemPhoneticClicked");
    waitUntil([this] { return holdButton() != nullptr; }, "the button held to talk");
    return usePhone();
  }

  engine::Node* holdButton() {
    engine::Node* caption = test::findByText(scene(), kHoldToTalk);
    return caption && test::isOnScreen(*caption) ? caption->getParent() : nullptr;
  }

  engine::Point holdPlace() {
    engine::Node* button = holdButton();
    return button ? button->convertToWorld(button->getContentSize().center()) : engine::Point{};
  }

  /// Holds the button for that long, and lets go on it or, sliding away, outside it.
  void hold(float seconds, bool letGoOutside = false) {
    const engine::Point place = holdPlace();
    stage().touchDown(place);
    stage().run(seconds);
    if (letGoOutside) {
      stage().touchMove(place + engine::Point{0, 300});
      stage().touchUp(place + engine::Point{0, 300});
    } else {
      stage().touchUp(place);
    }
  }

  /// The phone wrote the clip, as it does after a recording ends.
  void clipWritten(const PhoneStandIn& phone, const std::string& bytes) {
    std::ofstream(phone.recording.path, std::ios::binary) << bytes;
    natives::writeSpxFileCallback(phone.recording.path, phone.recording.voiceId, phone.recording.roleId,
                                  phone.recording.channel);
    stage().step();
  }

  void recognised(const PhoneStandIn& phone, int code, const std::string& words) {
    natives::speechRecognizerCallback(code, words, phone.recording.voiceId, phone.recording.roleId,
                                      phone.recording.channel);
    waitForAnswers();
  }
};

}  // namespace

TEST_F(VoiceJourney, RankingsVoiceLineGoesToTheWorldWithItsClipAndItsWords) {
  PhoneStandIn& phone = openVoiceChat();

  // Let go within half a second: too short, and its line never shows.
  hold(0.3f);
  EXPECT_EQ(phone.times("startRecordingWriteFile"), 1);
  EXPECT_EQ(phone.times("stopRecording"), 1);
  EXPECT_EQ(phone.times("showTalkTimeShortAlert"), 1);
  const std::string tooShort = phone.recording.voiceId;
  clipWritten(phone, "short");
  EXPECT_EQ(worldLine(tooShort), nullptr);
  EXPECT_EQ(phone.times("speechRecognizerFile"), 0);

  // Three seconds: the line shows at half a second, without words until the phone has recognised them.
  const engine::Point place = holdPlace();
  stage().touchDown(place);
  stage().run(1.0f);
  const std::string clip = phone.recording.voiceId;
  ASSERT_NE(worldLine(clip), nullptr) << "the player's own line, shown as the recording goes on";
  stage().savePng("rank/voice-recording.png");
  EXPECT_EQ(worldLine(clip)->content, "");
  EXPECT_EQ(phone.times("showCustomAlert"), 1);
  stage().run(2.0f);
  stage().touchUp(place);
  EXPECT_NEAR(worldLine(clip)->voiceTime, 3000, 100);
  EXPECT_TRUE(server().received<req_worldchat>().empty()) << "nothing goes out before the words are known";

  clipWritten(phone, "spx:meet at the gate");
  EXPECT_EQ(phone.times("speechRecognizerFile"), 1);
  recognised(phone, 0, "Meet at the gate, 100% sure");
  ASSERT_THAT(server().received<req_worldchat>(), SizeIs(1));
  const req_worldchat sent = server().received<req_worldchat>()[0];
  EXPECT_EQ(sent.kind, kChatVoice);
  EXPECT_EQ(sent.text, "Meet at the gate, 100% sure");
  EXPECT_EQ(sent.voiceName, clip);
  EXPECT_NEAR(sent.voiceMs, 3000, 100);
  EXPECT_EQ(std::string(sent.voiceData.begin(), sent.voiceData.end()), "spx:meet at the gate");
  EXPECT_TRUE(shows("Meet at the gate, 100% sure"));
  stage().savePng("rank/voice-sent.png");
  EXPECT_EQ(std::ranges::count_if(*ChatDataMgr::mCurrent->getChatDatasByType(kChannelWorld, 0),
                                  [](const chatingContent& line) { return line.isOther == 0; }),
            1)
      << "the server's echo of the player's own voice line is not a second line";

  // Within the world's cool-down a recording does not even begin.
  const int linesBefore = ChatDataMgr::mCurrent->getChatDataSizeByType(kChannelWorld, 0);
  hold(1.0f);
  EXPECT_EQ(phone.times("startRecordingWriteFile"), 2);
  EXPECT_EQ(ChatDataMgr::mCurrent->getChatDataSizeByType(kChannelWorld, 0), linesBefore);

  // After it, words that the phone could not make out go as the game's own words for a voice line.
  stage().run(6.0f);
  hold(1.5f);
  clipWritten(phone, "spx:mumble");
  recognised(phone, 1, "");
  ASSERT_THAT(server().received<req_worldchat>(), SizeIs(2));
  EXPECT_EQ(server().received<req_worldchat>()[1].text, "[A voice line]");

  // Slid away and let go: cancelled, the line goes when the clip is written, and nothing is sent.
  stage().run(6.0f);
  hold(1.5f, true);
  const std::string cancelled = phone.recording.voiceId;
  ASSERT_NE(worldLine(cancelled), nullptr);
  clipWritten(phone, "spx:never mind");
  EXPECT_EQ(worldLine(cancelled), nullptr);
  EXPECT_THAT(server().received<req_worldchat>(), SizeIs(2));
}

TEST_F(VoiceJourney, RankingsVoiceLineIsRefusedWhereNoChannelTakesIt) {
  PhoneStandIn& phone = openVoiceChat();
  press(*this, "onChatingArmygroupItemClicked");
  hold(1.0f);
  EXPECT_TRUE(shows("The system channel takes no voice lines."));
  press(*this, "onChatingGuildItemClicked");
  hold(1.0f);
  EXPECT_TRUE(shows("Join a guild to use its channel."));
  EXPECT_EQ(phone.times("startRecordingWriteFile"), 0);
  EXPECT_TRUE(server().received<req_system_chat>().empty());
  EXPECT_TRUE(server().received<req_guild_chat>().empty());
}

TEST_F(VoiceJourney, RankingsVoiceLineOfAnotherIsFetchedAndPlayed) {
  addCharacter({.name = "Robin", .level = 10});
  enterTown();
  press(*this, "onMenuItemChartClicked");
  if (test::findByHandler(scene(), "onMenuItemKeyboardClicked")) press(*this, "onMenuItemKeyboardClicked");
  waitUntil([this] { return test::findByHandler(scene(), "onMenuItemPhoneticClicked"); }, "the keyboard's mode");
  PhoneStandIn& phone = usePhone();
  engine::EditBox* line = nullptr;
  for (engine::Node* node : test::allNodes(scene())) {
    if (auto* box = dynamic_cast<engine::EditBox*>(node); box && test::isOnScreen(*box)) line = box;
  }
  ASSERT_NE(line, nullptr);
  test::typeInto(stage(), line, "Anyone at the gate?");
  waitForText("See you at the gate!");  // another player answers in her voice

  tapText("See you at the gate!");
  waitForAnswers();
  ASSERT_THAT(server().received<req_get_voice_chat_data>(), SizeIs(1));
  const std::string clip = server().received<req_get_voice_chat_data>()[0].voiceName;
  waitUntil([&] { return !phone.played.empty(); }, "the clip played once it came");
  EXPECT_EQ(phone.played.front(), clip);

  // The phone tells when it plays and stops: the bubble's marks follow.
  const auto playingMark = [&] {
    for (engine::Node* node : test::allNodes(scene())) {
      if (node->getTag() == ChatTableViewCell::kPlaying && test::isOnScreen(*node)) return true;
    }
    return false;
  };
  natives::startPlaying(clip, server().received<req_get_voice_chat_data>()[0].senderId, kChannelWorld);
  stage().step();
  EXPECT_TRUE(playingMark());
  natives::stopPlaying(clip, server().received<req_get_voice_chat_data>()[0].senderId, kChannelWorld);
  stage().step();
  EXPECT_FALSE(playingMark());

  // Tapped again, the clip is on the device: it plays without a second fetch.
  tapText("See you at the gate!");
  waitForAnswers();
  EXPECT_THAT(server().received<req_get_voice_chat_data>(), SizeIs(1));
  EXPECT_EQ(phone.played.size(), 2U);

  // A clip that the server no longer holds: the player reads why nothing plays.
  ack_get_voice_chat_data gone;
  gone.errorCode = 1;
  gone.channel = kChannelWorld;
  gone.voiceName = "gone";
  server().push(gone);
  waitForText("The voice line could not be fetched.");
  EXPECT_EQ(phone.played.size(), 2U);
}

TEST_F(Journey, RankingsVoiceButtonOnADesktopSaysThatItCannotRecord) {
  addCharacter({.name = "Robin", .level = 10});
  enterTown();
  press(*this, "onMenuItemChartClicked");
  if (test::findByHandler(scene(), "onMenuItemPhoneticClicked")) press(*this, "onMenuItemPhoneticClicked");
  waitUntil([this] { return test::findByText(scene(), kHoldToTalk) != nullptr; }, "the button held to talk");
  engine::Node* button = test::findByText(scene(), kHoldToTalk)->getParent();
  const engine::Point place = button->convertToWorld(button->getContentSize().center());
  stage().touchDown(place);
  stage().run(1.0f);
  stage().touchUp(place);
  EXPECT_THAT(answerAlert(), HasSubstr("Voice chat is not available"));
  for (const chatingContent& line : *ChatDataMgr::mCurrent->getChatDatasByType(kChannelWorld, 0)) {
    EXPECT_NE(line.contentType, kChatVoice) << "no line waits for a recording that never began";
  }
  EXPECT_TRUE(server().received<req_worldchat>().empty());
}
