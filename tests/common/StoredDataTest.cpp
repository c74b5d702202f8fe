/*
 * Checks what the program keeps on or reads from the disk: settings, encrypted passwords, language
 * texts, XML and zip archives. The fixture points both the resource and the writable path at one
 * temporary folder, so a file a test writes there is what the code under test reads. Settings are
 * also held in memory, so a test has to call restart() to prove that a value reached the disk.
 */
#include <gmock/gmock.h>
#include <minizip/zip.h>

#include <rapidxml/rapidxml.hpp>

#include "common/Czip.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Settings.h"
#include "common/XmlParser.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/files/UserDefaults.h"
#include "support/Faults.h"
#include "support/Folders.h"

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;
using testing::HasSubstr;

class StoredData : public testing::Test {
 protected:
  StoredData() {
    FileUtils::setResourceRoot(mDir.path());
    FileUtils::setWritablePath(mDir.path());
  }

  /// Makes the settings come from the disk again.
  void restart() {
    // Reading a setting while the path points elsewhere makes the settings load from there, which
    // drops those in memory. Without that read, switching back might go unnoticed.
    FileUtils::setWritablePath(mDir.path() / "elsewhere");
    EXPECT_EQ(Settings::getAccount(), "");
    FileUtils::setWritablePath(mDir.path());
  }

  void writeTexts(const char* file, const engine::ValueMap& texts) {
    mDir.write(file, engine::PropertyList::write(texts));
  }

  test::TempDir mDir;
};

TEST_F(StoredData, SettingsOutliveTheRun) {
  EXPECT_TRUE(Settings::getIsPlayBackgroundMusic());
  EXPECT_FALSE(Settings::getElectionDisturbValue());
  Settings::saveIsPlayBackgroundMusic(false);
  Settings::saveLastServerInfo({1, 2, "Vale", "10.0.0.1", 9000, true});
  restart();
  EXPECT_FALSE(Settings::getIsPlayBackgroundMusic());
  EXPECT_TRUE(Settings::getIsPlaySoundEffect());
  // The server comes back complete but for its last flag, which was saved as true and reads as
  // false.
  EXPECT_EQ(Settings::getLastServerInfo(), (Server{1, 2, "Vale", "10.0.0.1", 9000, false}));
}

TEST_F(StoredData, PasswordsAreEncryptedUnderAPrivateKey) {
  // A password stored as plain text under the key is still returned as it is.
  engine::UserDefaults::shared().set(Settings::Key_Password, "from before");
  EXPECT_EQ(Settings::getPassword(), "from before");

  Settings::saveAccountAndPassword("ann", "secret-1");
  Settings::saveTouristsAccount("guest", "secret-2");
  restart();
  EXPECT_EQ(Settings::getPassword() + Settings::getTouristPassword(), "secret-1secret-2");
  // The account name stays readable in the file; only the passwords are encrypted.
  EXPECT_THAT(mDir.read("settings.plist"), AllOf(HasSubstr("guest"), Not(HasSubstr("secret"))));
  EXPECT_EQ(fs::status(mDir.path() / "secure.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // Under another key of 32 bytes the stored password cannot be decrypted, and the result is empty
  // rather than garbled.
  mDir.write("secure.key", std::string(32, 'k'));
  EXPECT_EQ(Settings::getPassword(), "");
}

TEST_F(StoredData, PlatformTextsOverrideAllButTheCachedOnes) {
  // The raw string puts real backslashes into the file; the lookup turns \' and \n into an
  // apostrophe and a line break, then fills in %d.
  writeTexts("MultiLanguageCode.plist", {{"1", R"(it\'s\n%d)"}, {"10001", "Notice"}});
  auto& texts = MultiLanguageAdapter::Instance();
  EXPECT_EQ(localText(1, 5), "it's\n5");
  EXPECT_EQ(texts.getLanguageType(), 0);

  writeTexts("PlatformCode.plist", {{"9999", "2"}, {"10001", "Hint"}});
  // The new file counts only after this reload. Its text 9999 sets the language type, which was 0
  // without it.
  texts.loadDictionaryDatas();
  EXPECT_EQ(texts.getLanguageType(), 2);
  EXPECT_EQ(localText(10001), "Hint");
  // The cached title keeps the "Notice" of the main file, although text 10001 now reads "Hint".
  EXPECT_EQ(texts.cachedString(MultiLanguageAdapter::Cached::Title), "Notice");

  test::Faults faults;
  EXPECT_EQ(localText(77), "");
  EXPECT_THAT(faults.take(), HasSubstr("text 77"));
}

TEST_F(StoredData, MalformedXmlIsAFailureAndNoException) {
  // parseTask() accepts any type with this method. It is called with the root only after the whole
  // text has parsed, so the two failures below add no name.
  struct Task {
    void fillTaskFromXml(const XmlElement* root) { names += root->name(); }
    std::string names;
  } task;
  EXPECT_TRUE(XmlParser::parseTask(&task, "<?xml version='1.0'?><task><step/></task>"));
  EXPECT_FALSE(XmlParser::parseTask(&task, ""));
  EXPECT_FALSE(XmlParser::parseTask(&task, "<task><step"));
  EXPECT_EQ(task.names, "task");

  EXPECT_FALSE(XmlParser::loadXml("npcName.xml"));
  mDir.write("npcName.xml", R"(<npcs><npc id="1"/><npc id="2" scene="30"/></npcs>)");
  // The failed load above is not remembered: once the file exists, the lookup loads it by itself.
  EXPECT_EQ(XmlParser::parseNpcInSceneID(2), 30);
  EXPECT_EQ(XmlParser::parseNpcInSceneID(3), -1);
  // Loading again succeeds and leaves a usable root.
  for (int load = 0; load < 2; ++load) ASSERT_TRUE(XmlParser::loadXml("npcName.xml"));
  EXPECT_STREQ(XmlParser::loadedRoot("npcName.xml")->name(), "npcs");
}

TEST_F(StoredData, ZipEntriesCannotLeaveTheirFolder) {
  const std::string archive = mDir.path() / "pack.zip";
  zipFile zip = zipOpen(archive.c_str(), APPEND_STATUS_CREATE);
  // The first two names climb out of the target and the third is absolute. The last has dots
  // inside a file name, which is no climb, so it must be unpacked.
  for (const char* name : {"../up", "sub/../../up", "/absolute", "no/folder", "sub/a..b"}) {
    // minizip closes the entry that is still open when the next one begins, and zipClose() closes
    // the last.
    zipOpenNewFileInZip(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(zip, "bytes", 5);
  }
  zipClose(zip, nullptr);
  fs::create_directories(mDir.path() / "out/sub");

  // Entries that are left out do not turn the result into a failure.
  EXPECT_EQ(Czip::UnCompress(archive, mDir.path() / "out/"), Czip::kComplete);
  EXPECT_EQ(mDir.read("out/sub/a..b"), "bytes");
  EXPECT_FALSE(fs::exists(mDir.path() / "up"));
  EXPECT_FALSE(fs::exists(mDir.path() / "out/absolute"));
  EXPECT_EQ(Czip::UnCompress("missing.zip", ""), Czip::kCannotOpen);
}

TEST_F(StoredData, UnpackingStopsAtTheRoomGivenWhateverTheArchiveClaims) {
  const std::string archive = mDir.path() / "bomb.zip";
  zipFile zip = zipOpen(archive.c_str(), APPEND_STATUS_CREATE);
  // Zeros shrink to almost nothing, so the archive's own size says little about the room it needs.
  const std::string zeros(100'000, '\0');
  for (const char* name : {"a", "b"}) {
    zipOpenNewFileInZip(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_COMPRESSION);
    zipWriteInFileInZip(zip, zeros.data(), static_cast<unsigned>(zeros.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
  ASSERT_LT(fs::file_size(archive), 1000U);

  // The limit is inclusive and covers all entries together: 2 * 100,000 just fits.
  EXPECT_EQ(Czip::unpackWhole(archive, mDir.path() / "whole", 200'000), Czip::kComplete);
  EXPECT_EQ(fs::file_size(mDir.path() / "whole/b"), 100'000U);
  // One byte less: a is unpacked whole, and b fails at its last byte. What was finished stays,
  // while the partly written b is removed.
  EXPECT_EQ(Czip::unpackWhole(archive, mDir.path() / "cut", 199'999), Czip::kTooLarge);
  EXPECT_TRUE(fs::exists(mDir.path() / "cut/a"));
  EXPECT_EQ(std::distance(fs::directory_iterator(mDir.path() / "cut"), {}), 1) << "neither b nor its draft";
}

}  // namespace
