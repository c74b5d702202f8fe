#include <gmock/gmock.h>

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/files/UserDefaults.h"
#include "support/Faults.h"
#include "support/Folders.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(FileUtils, ADownloadedFileWinsOnceTheCacheIsPurged) {
  const test::TempDir dir;
  dir.write("shipped/a.txt", "shipped");
  FileUtils::setResourceRoot(dir.path() / "shipped");
  FileUtils::addSearchPath(dir.path() / "downloads", true);
  EXPECT_EQ(FileUtils::read("a.txt"), "shipped");

  const std::string downloaded = dir.write("downloads/a.txt", "new");
  FileUtils::purgeCache();
  EXPECT_EQ(FileUtils::fullPath("a.txt"), downloaded);
  EXPECT_EQ(FileUtils::fullPath("none.txt"), "none.txt");
  EXPECT_EQ(FileUtils::read("none.txt"), std::nullopt);
  EXPECT_FALSE(FileUtils::exists(dir.path()));
}

TEST(FileUtils, WritesToTheXdgDataDirectoryUnlessGivenAnother) {
  const test::TempDir dir;
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  FileUtils::setWritablePath("");
  EXPECT_EQ(FileUtils::writablePath(), dir.path().string() + "/zorq/");
  FileUtils::setWritablePath(dir.path() / "other");
  EXPECT_EQ(FileUtils::writablePath(), dir.path().string() + "/other/");
}

TEST(PropertyList, ReadsBackWhatItWrites) {
  const std::string awkward("  <a> & \"b\"\r\n\0龙 ", 18);
  const Value written = ValueMap{{"text", awkward}, {"blank", " "}, {"list", ValueVector{true, -7, 0.1, ValueMap{}}}};
  const Value read = PropertyList::parse(PropertyList::write(written), "test");
  EXPECT_EQ(read["text"].asString(), awkward);
  EXPECT_EQ(read["blank"].asString(), " ");
  const ValueVector& list = read["list"].asVector();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_TRUE(list[0].asBool());
  EXPECT_EQ(list[1].asInt(), -7);
  EXPECT_EQ(list[2].asDouble(), 0.1);
  EXPECT_TRUE(read["no"]["such"].isNull());
}

TEST(PropertyList, AFaultNamesFileAndLine) {
  test::Faults faults;
  for (const char* xml :
       {"<plist>\n<dict><key>a</key></dict></plist>", "<plist>\n<what/></plist>", "<plist>\n<dict>"}) {
    EXPECT_TRUE(PropertyList::parse(xml, "bad.plist").isNull());
    EXPECT_THAT(faults.take(), HasSubstr("bad.plist:2:")) << xml;
  }
}

TEST(UserDefaults, AFlushReplacesTheFileAndNeverWritesIntoIt) {
  const test::TempDir dir;
  const std::string path = dir.path() / "store";
  UserDefaults store(path);
  store.set("level", 1);
  ASSERT_TRUE(store.flush());
  std::filesystem::create_hard_link(path, dir.path() / "before");

  store.set("level", 2);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(UserDefaults(path).getInt("level"), 2);
  EXPECT_EQ(UserDefaults(dir.path() / "before").getInt("level"), 1);
}

}  // namespace
}  // namespace engine
