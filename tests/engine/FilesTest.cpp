/*
 * Runs file lookup, atomic writes, property lists and the settings store against real files in
 * temporary folders. FileUtils keeps its resource root, search paths and lookup cache for the
 * whole process, so a test that depends on them sets them itself first. Faults gathers what the
 * engine reports, and take() hands that text over for matching. The store tests open a fresh
 * UserDefaults on the same path to see what has reached the disk, and some damage the file by hand
 * before the next open.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/files/UserDefaults.h"
#include "support/Faults.h"
#include "support/Folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string nested(int depth) {
  std::string xml = "<plist>";
  for (int level = 0; level < depth; ++level) xml += "<array>";
  for (int level = 0; level < depth; ++level) xml += "</array>";
  return xml + "</plist>";
}

/// The id of a process that has ended.
pid_t endedProcess() {
  const pid_t child = ::fork();
  // _exit ends the child at once, without running exit handlers or flushing its copy of the
  // parent's output buffers.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // waitpid has reaped the child by now; as a zombie its id would still count as an existing
  // process.
  return child;
}

TEST(FileUtils, ADownloadedFileWinsOnceTheCacheIsPurged) {
  const test::TempDir dir;
  dir.write("shipped/a.txt", "shipped");
  FileUtils::setResourceRoot(dir.path() / "shipped");
  FileUtils::addSearchPath(dir.path() / "downloads", true);
  EXPECT_EQ(FileUtils::read("a.txt"), "shipped");

  // The read above may have left the shipped path in the cache, which is why the purge comes
  // before the next lookup.
  const std::string downloaded = dir.write("downloads/a.txt", "new");
  FileUtils::purgeCache();
  EXPECT_EQ(FileUtils::fullPath("a.txt"), downloaded);
  // A name found in no folder comes back as it was given, so a returned path does not prove that
  // the file exists.
  EXPECT_EQ(FileUtils::fullPath("none.txt"), "none.txt");
  EXPECT_EQ(FileUtils::read("none.txt"), std::nullopt);
  EXPECT_FALSE(FileUtils::exists(dir.path()));
}

TEST(FileUtils, WritesToTheXdgDataDirectoryUnlessGivenAnother) {
  const test::TempDir dir;
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  // An empty path selects the default, a folder below XDG_DATA_HOME; the path returned ends in a
  // slash either way.
  FileUtils::setWritablePath("");
  EXPECT_EQ(FileUtils::writablePath(), dir.path().string() + "/zorq/");
  FileUtils::setWritablePath(dir.path() / "other");
  EXPECT_EQ(FileUtils::writablePath(), dir.path().string() + "/other/");

  // The folders that it makes, the missing parents too, are the user's alone.
  FileUtils::setWritablePath(dir.path() / "missing/data");
  FileUtils::writablePath();
  for (const char* folder : {"zorq", "other", "missing", "missing/data"}) {
    // The mask leaves out the special bits, such as a set-group-id bit inherited from the parent
    // folder; the rest must be 0700.
    EXPECT_EQ(fs::status(dir.path() / folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  }
}

TEST(FileUtils, AnAtomicWriteReplacesTheWholeFileAndLeavesNoDraftWhetherFlushedOrNot) {
  for (const FileUtils::Flush flush : {FileUtils::Flush::ToDisk, FileUtils::Flush::None}) {
    const test::TempDir dir;
    // The old text is longer, so writing over it without truncation would leave its tail behind
    // "new".
    const std::string path = dir.write("state/store.json", "the old bytes, longer than the new");
    ASSERT_TRUE(FileUtils::writeAtomically(path, "new", FileUtils::Access::OwnerOnly, flush));
    EXPECT_EQ(dir.read("state/store.json"), "new");
    // One entry in the folder means that only the store itself is left, with no draft beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "state"), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST(PropertyList, ReadsBackWhatItWrites) {
  // The length is given because the text holds a NUL, where a plain C string would end: 14 bytes
  // up to and with the NUL, 3 for the character in UTF-8 and 1 for the last space make 18.
  const std::string awkward("  <a> & \"b\"\r\n\0龙 ", 18);
  const Value written = ValueMap{{"text", awkward}, {"blank", " "}, {"list", ValueVector{true, -7, 0.1, ValueMap{}}}};
  const Value read = PropertyList::parse(PropertyList::write(written), "test");
  EXPECT_EQ(read["text"].asString(), awkward);
  EXPECT_EQ(read["blank"].asString(), " ");
  const ValueVector& list = read["list"].asVector();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_TRUE(list[0].asBool());
  EXPECT_EQ(list[1].asInt(), -7);
  // Compared exactly, so the writer must put out enough digits for the same double to be read
  // back.
  EXPECT_EQ(list[2].asDouble(), 0.1);
  // A missing key reads as null, and so does a key looked up in that null.
  EXPECT_TRUE(read["no"]["such"].isNull());
}

TEST(PropertyList, AFaultNamesFileAndLine) {
  test::Faults faults;
  // A key without a value, an unknown element and a dictionary that never ends: each goes wrong on
  // the second line.
  for (const char* xml :
       {"<plist>\n<dict><key>a</key></dict></plist>", "<plist>\n<what/></plist>", "<plist>\n<dict>"}) {
    EXPECT_TRUE(PropertyList::parse(xml, "bad.plist").isNull());
    EXPECT_THAT(faults.take(), HasSubstr("bad.plist:2:")) << xml;
  }
}

TEST(PropertyList, ADocumentNestedTooDeeplyIsRefusedUnread) {
  EXPECT_EQ(PropertyList::parse(nested(60), "deep.plist").type(), Value::Type::Vector);
  test::Faults faults;
  EXPECT_TRUE(PropertyList::parse(nested(20'000), "deep.plist").isNull());
  EXPECT_THAT(faults.take(), HasSubstr("deep.plist:1: nested too deeply"));
}

TEST(PropertyList, ADownloadedFileThatCannotBeReadGivesWayToTheShippedOne) {
  const test::TempDir dir;
  dir.write("shipped/sheet.plist", PropertyList::write(ValueMap{{"frames", 3}}));
  const std::string downloaded = dir.write("downloads/sheet.plist", nested(20'000));
  FileUtils::setResourceRoot(dir.path() / "shipped");
  FileUtils::setSearchPaths({dir.path() / "downloads"});

  test::Faults faults;
  EXPECT_EQ(PropertyList::load("sheet.plist")["frames"].asInt(), 3);
  EXPECT_THAT(faults.take(), HasSubstr(downloaded));
  // The search paths outlast this test, so its folder is taken out again.
  FileUtils::setSearchPaths({});
}

TEST(PropertyList, SalvagesTheWholeEntriesOfADamagedDictionary) {
  const std::string sound = PropertyList::write(ValueMap{{"a", 1}, {"b", ValueMap{{"c", "x"}}}, {"d", true}});
  // In turn: text after the end costs nothing, a value cut short loses only its own entry, a wrong
  // closing tag loses b but not the d after it, and text without a list gives no entries.
  const struct {
    std::string xml;
    std::vector<std::string> keys;
  } cases[] = {
      {sound + "trailing text", {"a", "b", "d"}},
      {sound.substr(0, sound.find("<key>d")) + "<key>d</key><tr", {"a", "b"}},
      {"<plist><dict><key>a</key><integer>1</integer><key>b</key><string>x</strin><key>d</key><true/>", {"a", "d"}},
      {"no list at all", {}},
  };
  for (const auto& [xml, keys] : cases) {
    std::vector<std::string> found;
    for (const auto& [key, value] : PropertyList::salvageEntries(xml)) found.push_back(key);
    EXPECT_EQ(found, keys) << xml;
  }
  EXPECT_EQ(PropertyList::salvageEntries(sound + "!")["b"]["c"].asString(), "x");

  // Dictionaries nested far too deeply, cut off: each value is read once, and what is within one is its own.
  std::string nested = "<plist><dict><key>a</key><integer>1</integer>";
  for (int depth = 0; depth < 20000; ++depth) nested += "<key>k</key><dict>";
  nested += "<key>deep</key><integer>2</integer>";
  for (int depth = 0; depth < 20000; ++depth) nested += "</dict>";
  const ValueMap salvaged = PropertyList::salvageEntries(nested + "<key>z</key><true/>");
  std::vector<std::string> found;
  for (const auto& [key, value] : salvaged) found.push_back(key);
  EXPECT_THAT(found, testing::ElementsAre("a", "z"));
  // Cutting before the first closing tag leaves all 20,000 inner dictionaries open.
  EXPECT_THAT(PropertyList::salvageEntries(nested.substr(0, nested.find("</dict>"))), testing::SizeIs(2))
      << "cut off within the deepest, a and what stands there";
}

TEST(UserDefaults, ADamagedStoreKeepsWhatCanBeReadAndTheFilesBesideIt) {
  const test::TempDir dir;
  const std::string path = dir.path() / "settings.plist";
  {
    UserDefaults store(path);
    store.set("account", "ann");
    store.set("server", 7);
    ASSERT_TRUE(store.flush());
  }
  {
    UserDefaults store(path);  // read whole: it becomes the last good copy at the next write
    store.set("server", 8);
    ASSERT_TRUE(store.flush());
  }
  const std::string lastGood = dir.read("settings.plist.last-good");
  // The copy is the file as the second store read it, so it holds 7 and not the 8 written
  // afterwards.
  EXPECT_EQ(UserDefaults(UserDefaults::lastGoodPath(path)).getInt("server"), 7);

  // Damage: the account's entry is cut, and text follows the end.
  const std::string good = dir.read("settings.plist");
  std::string damaged = good;
  // The string now meets a closing tag that is not its own, so the account cannot be read from
  // this file.
  damaged.replace(damaged.find("ann"), 3, "an</dict>");
  damaged += "\nleft over";
  dir.write("settings.plist", damaged);

  test::Faults faults;
  UserDefaults store(path);
  EXPECT_THAT(faults.take(), HasSubstr("settings.plist: damaged"));
  EXPECT_EQ(store.getInt("server"), 8) << "read from the damaged file";
  EXPECT_EQ(store.getString("account"), "ann") << "from the last good copy";

  store.set("volume", 3);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(dir.read("settings.plist.damaged"), damaged);
  EXPECT_EQ(dir.read("settings.plist.last-good"), lastGood) << "never replaced by a damaged read";
  const UserDefaults again(path);
  // The account, then 8 + 3 from server and volume, gives "ann11".
  EXPECT_EQ(again.getString("account") + std::to_string(again.getInt("server") + again.getInt("volume")), "ann11");
}

TEST(UserDefaults, ADamagedStoreThatCannotBeKeptAsideIsNotReplaced) {
  const test::TempDir dir;
  const std::string damaged = "<plist><dict><key>a</key><integer>1</integer>";
  const std::string path = dir.write("settings.plist", damaged);
  // This makes the name for the damaged copy a folder with something in it, which a file can
  // neither overwrite nor replace by a rename.
  dir.write("settings.plist.damaged/in-the-way", "");
  test::Faults faults;
  UserDefaults store(path);
  store.set("b", 2);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(dir.read("settings.plist"), damaged);

  fs::remove_all(dir.path() / "settings.plist.damaged");
  EXPECT_TRUE(store.flush()) << "the next flush tries again";
  // The salvaged 1 and the newly set 2 are both in the file.
  EXPECT_EQ(UserDefaults(path).getInt("a") + UserDefaults(path).getInt("b"), 3);
}

TEST(UserDefaults, DraftsOfWritersThatEndedAreCleared) {
  const test::TempDir dir;
  const std::string path = dir.path() / "settings.plist";
  const std::string stale = dir.write(fmt::format("settings.plist.{}-0.tmp", endedProcess()), "<pl");
  // The parent process is still running, so its draft may be in use and must stay.
  const std::string live = dir.write(fmt::format("settings.plist.{}-0.tmp", ::getppid()), "<pl");
  const std::string other = dir.write(fmt::format("other.plist.{}-0.tmp", endedProcess()), "<pl");
  const UserDefaults store(path);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live) && fs::exists(other));
}

TEST(UserDefaults, AFlushReplacesTheFileAndNeverWritesIntoIt) {
  const test::TempDir dir;
  const std::string path = dir.path() / "store";
  UserDefaults store(path);
  store.set("level", 1);
  ASSERT_TRUE(store.flush());
  // Both names now share one file on disk. Writing into it would change "before" too, while
  // putting a new file in its place leaves the old one at level 1.
  std::filesystem::create_hard_link(path, dir.path() / "before");

  store.set("level", 2);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(UserDefaults(path).getInt("level"), 2);
  EXPECT_EQ(UserDefaults(dir.path() / "before").getInt("level"), 1);
}

}  // namespace
}  // namespace engine
