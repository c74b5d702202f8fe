#pragma once

#include <set>
#include <string>
#include <vector>

#include "armature/GxArmature.h"
#include "armature/GxConnectionData.h"
#include "common/Hashes.h"
#include "config/world/Md5VerifyCfg.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "support/Folders.h"
#include "support/Stage.h"

namespace test {

/// Small hand-written skeletons on a stage where one step is one animation frame.
class Skeletons : public testing::Test {
 protected:
  Skeletons() : mSearchPaths(engine::FileUtils::searchPaths()) {
    mStage.director().setAnimationInterval(Stage::kFrame);
    engine::FileUtils::addSearchPath(mFolder.path());
    for (const char* image : kImages) engine::FrameCache::get().add(std::string(image) + ".png", makeFrame(image));
  }

  /// The store keeps a skeleton by its name, so the next test's "knight" would play this one's: it goes, and with it
  /// all else that this test gave the process.
  ~Skeletons() override {
    for (const std::string& name : mWritten) {
      GxConnectionData::clearSkeletonData(name);
      Md5VerifyCfg::allFileAndMd5s.erase(name + ".xml");
    }
    for (const int roleId : mRoles) {
      while (GxConnectionData::getRoleSkeletonData(roleId)) GxConnectionData::releaseRoleCopy(roleId);
    }
    for (const char* image : kImages) engine::FrameCache::get().remove(std::string(image) + ".png");
    engine::FileUtils::setSearchPaths(mSearchPaths);
  }

  /// Writes `name`.xml with the images above, and lists its checksum.
  void write(const std::string& name, const std::string& armatures, const std::string& animations = {}) {
    writeFile(name, R"(<skeleton><TextureAtlas>
        <SubTexture name="limb" pX="5" pY="10" width="20" height="40"/>
        <SubTexture name="fist" pX="0" pY="0" width="10" height="10"/>
        <SubTexture name="sword-green" pX="0" pY="0" width="10" height="10"/>
        <SubTexture name="sword-blue" pX="5" pY="5" width="10" height="10"/>
        <SubTexture name="axe-great" pX="0" pY="10" width="10" height="10"/>
      </TextureAtlas><armatures>)" +
                        armatures + "</armatures><animations>" + animations + "</animations></skeleton>");
  }

  void writeFile(const std::string& name, const std::string& xml) {
    mFolder.write(name + ".xml", xml);
    Md5VerifyCfg::allFileAndMd5s[name + ".xml"] = md5(xml);
    mWritten.insert(name);
  }

  /// Loads "knight", whose armature "body" has these bones and movements, and puts that on the stage.
  GxArmature* build(const std::string& bones, const std::string& movements, const std::string& cloths = {}) {
    write("knight", "<armature name='body'>" + bones + "</armature>" + cloths,
          "<animation name='body'>" + movements + "</animation>");
    GxConnectionData::addSkeletonData("knight.xml");
    return show();
  }

  /// The armature of "knight"; one of a role other than 0 plays from that role's copy, which goes with the test.
  GxArmature* show(int roleId = 0) {
    if (roleId != 0) mRoles.insert(roleId);
    auto* holder = mStage.add<engine::Node>();
    return GxArmature::create(roleId, "knight", "body", "body", holder, holder);
  }

  static constexpr const char* kImages[] = {"limb", "fist", "sword-green", "sword-blue", "axe-great"};

  std::vector<std::string> mSearchPaths;
  std::set<std::string> mWritten;
  std::set<int> mRoles;
  Stage mStage;
  TempDir mFolder;

  static engine::SpriteFrame* makeFrame(const std::string& image) {
    auto* frame = engine::make<engine::SpriteFrame>(*engine::TextureCache::get().getPlaceholder());
    frame->setName(image + ".png");
    return frame;
  }
};

}  // namespace test
