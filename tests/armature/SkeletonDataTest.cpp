/*
 * Writes small XML skeletons to a temporary folder, loads them through the static store and checks
 * the converted values, the refusals and how long an entry lives. A file is added under its full
 * name, and its data is then looked up by the name without ".xml". The store and the checksum
 * table belong to the whole process, so the tests can reuse the name "knight" only because the
 * fixture clears both when it ends. A background load ends only when the message hand-off is
 * updated on the test's own thread, which is why those tests poll with update().
 */
#include "armature/Skeletons.h"
#include "support/Await.h"
#include "support/Faults.h"

namespace {

using engine::Point;
using testing::ElementsAre;
using testing::HasSubstr;
using SkeletonData = test::Skeletons;
using Store = GxConnectionData;

constexpr const char* kBody = "<armature name='body'><b name='arm' bi='limb'/></armature>";
constexpr const char* kRun = "<animation name='body'><mov name='run'/></animation>";

TEST_F(SkeletonData, ConvertsTheFilesValues) {
  write("knight", R"(
    <armature name="body"><b name="arm" bi="limb" parent="chest" x="30" y="5" z="2.7" kX="10" kY="20"/></armature>
    <armature name="--hair"><b name="first" bi="fist"/></armature>
    <armature name="-hair"><b name="second" bi="fist"/></armature>)",
        R"(
    <animation name="body">
      <mov name=" run " dr="6" to="2" drTW="12" lp="1" twE="NaN">
        <b name="arm" sc="2" dl="0.25"><f dr="2" y="4" cX="3" kY="15" alpha="0.5"/><f hide="1"/><f dr="3" hide="0"/></b>
        <b name="arm"><f/></b>
      </mov>
      <mov name="attack"/>
    </animation>
    <animation name="body"/>
    <animation name="unread"/>)");
  Store::addSkeletonData("knight.xml", false, 10, 20, 2, 2);
  Store& data = *Store::getConnectData("knight");

  // The origin (10, 20) is applied with y flipped: x is 30 - 10 = 20 and y is 20 - 5 = 15. The
  // flip also negates kY, but not kX.
  const _GxArmatureData& bone = data.getArmatureData("body")->at(0);
  EXPECT_EQ(Point(bone.x, bone.y), Point(20, 15));
  EXPECT_EQ(Point(bone.skewX, bone.skewY), Point(10, -20));
  // The anchor is the pivot of "limb" as a share of its size, again with y flipped: 5 / 20 = 0.25
  // and 1 - 10 / 40 = 0.75.
  EXPECT_EQ(bone.anchor, Point(0.25, 0.75));
  // Leading dashes make an armature a set of clothes, filed under the name without them and not
  // among the armatures. "--hair" comes first in the file, so its bone is at index 0 whatever
  // "-hair" adds.
  EXPECT_EQ(data.getChangeClothTextures("hair")->at(0).name, "first");
  EXPECT_FALSE(data.getArmatureData("--hair"));
  EXPECT_FALSE(data.getAnimationData("unread"));
  // The name " run " is trimmed, and the second, empty "body" animation neither replaces nor
  // empties the first.
  EXPECT_THAT(data.getAnimationData("body")->getAnimationNames(), ElementsAre("run", "attack"));

  const GxFrameNodeList& list = data.getAnimationData("body")->getAnimation("run")->bones.at("arm");
  // The repeated "arm" in the same movement adds no fourth frame. The durations 2, 1 (when dr is
  // left out) and 3 add up to the 6 expected next.
  ASSERT_EQ(list.getLength(), 3);
  EXPECT_EQ(list.totalFrames, 6);
  const GxFrameNode& first = list.frames()[0];
  // A frame's y is an offset, so it is only negated: 4 becomes -4, and the origin of 20 plays no
  // part.
  EXPECT_EQ(Point(first.y, first.skewY), Point(-4, -15));
  EXPECT_EQ(Point(first.scaleX, first.scaleY), Point(6, 1));
  // Opacity is scaled from 0..1 to 0..255: 0.5 * 255 = 127.5.
  EXPECT_EQ(first.alpha, 127.5);
  EXPECT_FALSE(list.frames()[1].visible);
  EXPECT_TRUE(list.frames()[2].visible);
}

TEST_F(SkeletonData, RefusesABadFileByNameAndStaysEmpty) {
  // Both raw files get a matching checksum from writeFile(), so they pass verification and fail
  // only in the parser. This one ends inside an attribute, on the first byte of a four-byte UTF-8
  // character.
  writeFile("cut", "<skeleton><armatures><armature name='\xF0");
  writeFile("empty", "");
  write("pictureless", "<armature name='body'><b name='arm' bi='nothing'/></armature>");
  // Once the dashes are taken off, nothing is left to file the clothes under.
  write("nameless", "<armature name='--'/>");
  write("backwards", kBody, "<animation name='body'><mov name='run'><b name='arm'><f dr='-1'/></b></mov></animation>");
  write("endless", kBody, "<animation name='body'><mov name='run' drTW='1e30'/></animation>");
  write("tampered", kBody);
  // This has to follow write(), which lists the correct checksum itself.
  Md5VerifyCfg::allFileAndMd5s["tampered.xml"] = md5("another file");

  // "absent" was never written, so no checksum is listed for it, and that is reported before the
  // missing file is.
  const std::pair<std::string, std::string> cases[] = {
      {"cut", "corrupt"},       {"empty", "corrupt"},      {"pictureless", "unknown image \"nothing\""},
      {"nameless", "no name"},  {"backwards", "negative"}, {"endless", "out of range"},
      {"tampered", "checksum"}, {"absent", "checksum"}};
  for (const auto& [name, reason] : cases) {
    test::Faults faults;
    Store::addSkeletonData(name + ".xml");
    EXPECT_THAT(faults.take(), AllOf(HasSubstr(name + ".xml"), HasSubstr(reason)));
    // A refused file still leaves an entry, which can be dereferenced but holds no armature.
    EXPECT_FALSE(Store::getConnectData(name)->getArmatureData("body")) << name;
  }
}

TEST_F(SkeletonData, APreloadedFileIsNotVerified) {
  write("knight", kBody);
  Store::setFileVerifier([](const std::string&) { return false; });
  // The verifier already refuses everything here, so the later success shows that neither the
  // preload nor the add from it asks the verifier.
  Store::addSkeletonXmlData("knight.xml");
  Store::addSkeletonData("knight.xml");
  EXPECT_TRUE(Store::getConnectData("knight")->getArmatureData("body"));

  // Clearing drops the preloaded text too, so the next add reads the file and meets the verifier.
  Store::clearSkeletonData("knight");
  Store::addSkeletonData("knight.xml");
  EXPECT_FALSE(Store::getConnectData("knight")->getArmatureData("body"));
  // The verifier is static and the fixture does not reset it; left in place, it would refuse the
  // skeletons of the tests that follow.
  Store::setFileVerifier(nullptr);
}

TEST_F(SkeletonData, StaysUntilItsUsersHaveLeftAndItIsCleared) {
  write("knight", kBody);
  Store::addSkeletonData("knight.xml");
  Store::addSkeletonData("knight.xml");
  // Each add counts one user. After two adds and one removal one user is left, so the sweep on the
  // next line must spare the entry.
  Store::removeSkeletonData("knight");
  Store::clearUnuseSkeletonData();
  ASSERT_TRUE(Store::getConnectData("knight"));
  Store::removeSkeletonData("knight");
  // Losing its last user does not delete a loaded entry; the sweep does.
  EXPECT_TRUE(Store::getConnectData("knight"));
  Store::clearUnuseSkeletonData();
  EXPECT_FALSE(Store::getConnectData("knight"));
}

TEST_F(SkeletonData, ComesBackAsTheFileIsAfterItWasCleared) {
  const auto load = [](float originX) {
    Store::clearSkeletonData("knight");
    Store::addSkeletonData("knight.xml", false, originX);
    return Store::getConnectData("knight");
  };
  const std::string moves = "<animation name='body'><mov name='run'><b name='arm'><f y='4'/></b></mov></animation>";
  write("knight", "<armature name='body'><b name='arm' bi='limb' x='30'/></armature>", moves);
  Store* data = load(10);
  ASSERT_EQ(data->getArmatureData("body")->at(0).x, 20);
  // What a change of clothes does to the data that a scene showed is gone with it.
  data->getAnimationData("body")->getAnimation("run")->bones.at("arm").editFrames()[0].y = 99;

  // load() clears the entry first, so the pointer from before must not be used again.
  data = load(10);
  EXPECT_EQ(data->getArmatureData("body")->at(0).x, 20);
  // The frame is converted from the file again, giving -4 and not the 99 written into the old
  // data.
  EXPECT_EQ(data->getAnimationData("body")->getAnimation("run")->bones.at("arm").frames()[0].y, -4);
  // The origin belongs to the load and not to the file: with 0 in place of 10, the same x stays
  // 30.
  EXPECT_EQ(load(0)->getArmatureData("body")->at(0).x, 30);

  // One loaded in the background shows at the next message, as a parse's would.
  Store::clearSkeletonData("knight");
  Store::addSkeletonData("knight.xml", true);
  EXPECT_TRUE(Store::getConnectData("knight")->isLoading());
  ASSERT_TRUE(test::eventually([] {
    ThreadMessageHander::instance().update();
    return !Store::getConnectData("knight")->isLoading();
  }));
  EXPECT_EQ(Store::getConnectData("knight")->getArmatureData("body")->at(0).x, 30);

  write("knight", "<armature name='body'><b name='arm' bi='limb' x='50'/></armature>", moves);
  // The changed file counts, not what an earlier load read: 50 - 0 = 50.
  EXPECT_EQ(load(0)->getArmatureData("body")->at(0).x, 50);
  // Earlier successful loads do not excuse the file from its checksum.
  Md5VerifyCfg::allFileAndMd5s["knight.xml"] = md5("another file");
  test::Faults faults;
  EXPECT_FALSE(load(0)->getArmatureData("body"));
  EXPECT_THAT(faults.take(), HasSubstr("checksum"));
}

TEST_F(SkeletonData, LoadsInTheBackgroundAndIsCopiedOnlyThen) {
  write("gone", kBody);
  Store::addSkeletonData("gone.xml", true);
  // The only user leaves before the result is delivered. Unlike a loaded entry, this one goes at
  // once, without a sweep.
  Store::removeSkeletonData("gone");
  EXPECT_FALSE(Store::getConnectData("gone"));

  write("knight", kBody, kRun);
  Store::addSkeletonData("knight.xml", true);
  // The second add joins the load under way and counts as a second user, which the two removals at
  // the end pay back.
  Store::addSkeletonData("knight.xml", true);
  // Starts as true, so that the false below must have been written by the call.
  bool loaded = true;
  EXPECT_EQ(Store::findArmatureFromAnimation("knight", "run", 0, &loaded), "");
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(Store::addRoleSkeletonData(7, "knight"));
  ASSERT_TRUE(test::eventually([] {
    ThreadMessageHander::instance().update();
    return !Store::getConnectData("knight")->isLoading();
  }));

  ASSERT_TRUE(Store::addRoleSkeletonData(7, "knight"));
  // For a role the id alone finds the copy; no skeleton called "any name" was ever loaded.
  const Store* copy = Store::getConnectData("any name", 7);
  ASSERT_TRUE(Store::addRoleSkeletonData(7, "knight"));
  EXPECT_EQ(Store::findArmatureFromAnimation("knight", "run", 7), "body");
  Store::removeSkeletonData("knight", 7);
  // One of the role's two additions is still open, so the same copy stays. The second removal
  // takes both the copy and the shared skeleton, with no sweep.
  EXPECT_EQ(Store::getRoleSkeletonData(7), copy);
  Store::removeSkeletonData("knight", 7);
  EXPECT_FALSE(Store::getRoleSkeletonData(7));
  EXPECT_FALSE(Store::getConnectData("knight"));
}

}  // namespace
