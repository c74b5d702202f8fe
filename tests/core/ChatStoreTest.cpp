// The chat's rules that need no screen: which lines show their time, the trims, the partners, the names of voice
// clips, and the marking of a typed line.

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>

#include "common/StringTokenizer.h"
#include "engine/files/FileUtils.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatTableViewCell.h"
#include "features/social/ChatingUI.h"
#include "features/social/VoiceFiles.h"
#include "support/Folders.h"
#include "support/LogLines.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The content repeats the time, so that a test can tell by its text which line is left after a
// trim or a sort.
chatingContent lineAt(int time, int partner = 0) {
  chatingContent line;
  line.time = time;
  line.targetRoleId = partner;
  line.content = std::to_string(time);
  return line;
}

// Reads the flags back through the store's own index, oldest line first. The index stays below the
// size, since the store answers null beyond it.
std::vector<bool> shownTimes(ChatDataMgr& store, int channel, int partner = 0) {
  std::vector<bool> shown;
  for (int index = 0; index < store.getChatDataSizeByType(channel, partner); ++index) {
    shown.push_back(store.getChatContentByType(channel, index, partner)->isShowTime);
  }
  return shown;
}

TEST(ChatStore, ShowsATimeAtTheFirstLineAndFiveMinutesAfterTheLastShown) {
  ChatDataMgr store;
  // 1299 is 299 after the shown 1000 and stays hidden; 1300 is 300 after it and is shown. The gap
  // runs from the last line that showed its time, not from the line before.
  for (int time : {1000, 1299, 1300, 1500, 1600}) store.addChatByType(kChannelWorld, lineAt(time), false, 0);
  // 1500 is 200 after the last shown one (1300), 1600 is 300 after it.
  EXPECT_THAT(shownTimes(store, kChannelWorld), ElementsAre(true, false, true, false, true));
}

TEST(ChatStore, TimesFromTheServerDoNotOverflow) {
  ChatDataMgr store;
  store.addChatByType(kChannelGuild, lineAt(INT_MAX), false, 0);
  // The difference INT_MIN - INT_MAX does not fit an int, and signed overflow is undefined. Its
  // true value is far below 300, so the second time stays hidden.
  store.addChatByType(kChannelGuild, lineAt(INT_MIN), false, 0);
  EXPECT_THAT(shownTimes(store, kChannelGuild), ElementsAre(true, false));
}

TEST(ChatStore, TrimsChannelsByTwentyAndConversationsByOne) {
  ChatDataMgr store;
  // The line that reaches the maximum of 60 sets off the trim: 0 to 19 go, and 20 to 59 remain as
  // indices 0 to 39.
  for (int index = 0; index < ChatDataMgr::mMaxCount; ++index)
    store.addChatByType(kChannelWorld, lineAt(index), false, 0);
  ASSERT_EQ(store.getChatDataSizeByType(kChannelWorld, 0), 40);
  EXPECT_EQ(store.getChatContentByType(kChannelWorld, 0, 0)->content, "20") << "the oldest go";
  EXPECT_EQ(store.getChatContentByType(kChannelWorld, 40, 0), nullptr);

  // One line more than the maximum, since a conversation may hold its full 30. Only the 31st line
  // pushes out the oldest, "0".
  for (int index = 0; index <= ChatDataMgr::mPrivateMaxCount; ++index) {
    store.addChatByType(kChannelPrivate, lineAt(index, 77), false, 77);
  }
  EXPECT_EQ(store.getChatDataSizeByType(kChannelPrivate, 77), 30);
  EXPECT_EQ(store.getChatContentByType(kChannelPrivate, 0, 77)->content, "1");
  EXPECT_EQ(store.getChatDataSizeByType(kChannelPrivate, 78), 0);
}

TEST(ChatStore, KeepsOnePlaceForEachPartnerAndSortsThemByTheirLastLines) {
  ChatDataMgr store;
  store.insertRoleidToPrivateChatList({5, 1, 3, "Ann", true});
  store.insertRoleidToPrivateChatList({6, 1, 3, "Bo", false});
  // The same role id again, with a higher level: the entry has to take the new level as well as
  // the first place.
  store.insertRoleidToPrivateChatList({5, 1, 4, "Ann", true});
  ASSERT_EQ(store.getPrivateListSize(), 2);
  EXPECT_EQ(store.getChatInforByTableIndex(0)->level, 4) << "moved to the front, not doubled";
  EXPECT_TRUE(store.IsShowChatingUITips(6));
  EXPECT_FALSE(store.IsShowChatingUITips(5));
  store.setPrivateMessgaeIsOld(5);
  EXPECT_FALSE(store.isNewPrivateMessage());

  ChatDataMgr history;
  history.addChatByType(kChannelPrivate, lineAt(9, 21), true, 21);  // A, last at 9
  history.addChatByType(kChannelPrivate, lineAt(5, 22), true, 22);  // B, last at 5
  // An older line that arrives after a newer one, as in a page of history. Partner 21 must still
  // count as last heard at 9; going by the latest arrival, 3, would put A behind B's 5.
  history.addChatByType(kChannelPrivate, lineAt(3, 21), true, 21);
  history.addTemporaryChatInfors({21, 1, 1, "A", true});
  history.addTemporaryChatInfors({22, 1, 1, "B", true});
  history.sortPrivateChatListByHistoryRecord();
  ASSERT_EQ(history.getPrivateListSize(), 2);
  EXPECT_EQ(history.getChatInforByTableIndex(0)->roleName, "A");
  EXPECT_FALSE(history.getChatInforByTableIndex(0)->isNew);
  EXPECT_EQ(history.getChatContentByType(kChannelPrivate, 1, 21)->content, "9") << "a history page is kept in order";
}

/// The clips' folder in a writable folder of the test's own. The one from before is given back as the test ends, so
/// that a later test of the process does not write into a folder that is gone.
class VoiceClips : public testing::Test {
 protected:
  // The members are initialised before this body runs, so mWritableBefore already holds the old
  // path when the new one is set.
  VoiceClips() { engine::FileUtils::setWritablePath(folder.path().string() + "/"); }
  // This body runs before the members are destroyed, so the path is given back while the folder
  // still exists.
  ~VoiceClips() override { engine::FileUtils::setWritablePath(mWritableBefore); }

  const std::string mWritableBefore = engine::FileUtils::writablePath();
  const test::TempDir folder;
};

TEST_F(VoiceClips, KeepTheirFilesInTheVoiceFolder) {
  // Letters, digits and hyphens pass. A dot, a slash, a blank, a character outside ASCII or an
  // empty name does not, because the name becomes part of a file path.
  for (const char* name : {"ab", "0f8c-4a2e-9d1b", "Z9"}) EXPECT_TRUE(VoiceFiles::isSafeName(name)) << name;
  for (const char* name : {"", "../x", "a/b", "a.b", "..", "a b", "名"})
    EXPECT_FALSE(VoiceFiles::isSafeName(name)) << name;

  VoiceFiles::expect("ab");
  EXPECT_TRUE(VoiceFiles::save("ab", {1, 2, 3}));
  EXPECT_EQ(folder.read("voice/ab.spx"), std::string("\x01\x02\x03", 3));
  // The name is announced first, so that the refusal below can only come from the name itself.
  // From the voice folder it would lead to evil.spx one level up, which is the place looked at
  // afterwards.
  VoiceFiles::expect("../evil");
  const test::LogLines log;
  EXPECT_FALSE(VoiceFiles::save("../evil", {1}));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "evil.spx"));

  // Only the player reads them.
  namespace fs = std::filesystem;
  // Masking with perms::all leaves out the set-id and sticky bits, which are no matter of who may
  // read.
  EXPECT_EQ(fs::status(folder.path() / "voice").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(folder.path() / "voice/ab.spx").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(VoiceClips, AreSavedOnlyWhenAskedForAndWithinBounds) {
  const test::LogLines log;
  EXPECT_FALSE(VoiceFiles::save("unasked", {1})) << "a clip that nobody asked for";
  // This clip is asked for, so that its size alone is the reason to refuse it: one byte over the
  // limit of 524288.
  VoiceFiles::expect("huge");
  EXPECT_FALSE(VoiceFiles::save("huge", std::vector<std::uint8_t>(VoiceFiles::kMostBytes + 1)));
  EXPECT_FALSE(VoiceFiles::exists("unasked") || VoiceFiles::exists("huge"));
  EXPECT_THAT(log.text(), AllOf(HasSubstr("'unasked'"), HasSubstr("'huge' of 524289 bytes")));

  // 120 clips against a limit of 100: c0 to c19 have to go.
  for (std::size_t clip = 0; clip < VoiceFiles::kMostClips + 20; ++clip) {
    const std::string name = "c" + std::to_string(clip);
    VoiceFiles::expect(name);
    ASSERT_TRUE(VoiceFiles::save(name, {1}));
    // Clips written in quick succession could bear the same time, so each is stamped a second
    // later than the one before. A new clip, until it is stamped, can look older than those
    // stamped ahead; the trim has to spare it, or this call would throw for want of the file.
    std::filesystem::last_write_time(VoiceFiles::pathOf(name),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(clip));
  }
  const std::filesystem::directory_iterator clips(folder.path() / "voice");
  EXPECT_EQ(static_cast<std::size_t>(std::distance(begin(clips), end(clips))), VoiceFiles::kMostClips);
  EXPECT_FALSE(VoiceFiles::exists("c0"));
  EXPECT_TRUE(VoiceFiles::exists("c119"));
}

TEST(ChatText, EmojiRunsKeepTheirColour) {
  const std::string marked = ChatingUI::handlerEmoji("hi😀!");
  const std::string split = Utils::sLabelSplitStr;
  const std::string colour = Utils::sContentColorSplitStr;
  // The emoji becomes a run of its own between two split marks, with its colour behind it. The 254
  // keeps that colour apart from plain white, 255,255,255, which the next test replaces with
  // black.
  EXPECT_EQ(marked, "hi" + split + "😀" + colour + "255,255,254" + split + "!");
  EXPECT_EQ(ChatingUI::handlerEmoji(""), "");
  EXPECT_EQ(ChatingUI::handlerEmoji("plain"), "plain");
}

TEST(ChatText, ReplacingGoesOnAfterWhatItPutIn) {
  std::string text = "aXa";
  // Each "a" grows to "aa". A search that started again at the same place would find its own
  // output and never end.
  EXPECT_EQ(replace_all_distinct(text, "a", "aa"), "aaXaa");
  std::string white = "Hi" + std::string(Utils::sContentColorSplitStr) + "255,255,255";
  // The replacement begins with the same mark as the text sought. The string is changed in place,
  // so the result can be left unused here.
  replace_all_distinct(white, Utils::sContentColorSplitStr + std::string("255,255,255"),
                       Utils::sContentColorSplitStr + std::string("0,0,0"));
  EXPECT_EQ(white, "Hi" + std::string(Utils::sContentColorSplitStr) + "0,0,0");
}

// Half a command, a blank after the marks and plain words are all answered with false: a beginning
// that matches is not enough.
TEST(ChatText, OnlyWholeCommandsAreAnsweredOnTheDevice) {
  EXPECT_FALSE(ChatingUI::showClientLocalCmd("##chan"));
  EXPECT_FALSE(ChatingUI::showClientLocalCmd("## channel"));
  EXPECT_FALSE(ChatingUI::showClientLocalCmd("hello"));
}

}  // namespace
