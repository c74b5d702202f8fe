#include "armature/GxArmatureDisplay.h"
#include "armature/Skeletons.h"
#include "engine/sprites/Sprite.h"

namespace {

class HeadBranch : public test::Skeletons {
 protected:
  engine::Rect boxOf(GxArmature& armature, const char* bone) {
    return armature.getBone(bone)->getDisplay()->getBoundingBox();
  }
};

// body -> head -> face, drawn in front of the head, and mane, drawn behind the body, as long hair down the back; and a
// pair of bones from a broken file, each the other's parent.
constexpr const char* kBones = R"(<b name="body" bi="limb" x="0" y="0" z="1"/>
  <b name="head" bi="fist" parent="body" x="100" y="0" z="2"/>
  <b name="face" bi="fist" parent="head" x="20" y="0" z="3"/>
  <b name="mane" bi="fist" parent="head" x="-60" y="0" z="0"/>
  <b name="ringA" bi="fist" parent="ringB" x="300" z="5"/>
  <b name="ringB" bi="fist" parent="ringA" x="400" z="5"/>)";
constexpr const char* kPose = R"(<mov name="pose" dr="1" to="1">
  <b name="body"><f z="1"/></b><b name="head"><f x="100" z="2"/></b><b name="face"><f x="20" z="3"/></b>
  <b name="mane"><f x="-60" z="0"/></b></mov>)";

TEST_F(HeadBranch, HoldsWhatHangsOnTheHeadInFrontOfIt) {
  GxArmature& armature = *build(kBones, kPose);
  armature.getAnimation()->playTo("pose");
  armature.update(test::Stage::kFrame);
  const engine::Rect head = armature.getBranchArea("head");
  const engine::Rect face = boxOf(armature, "face");
  EXPECT_TRUE(head.contains(boxOf(armature, "head").center()));
  EXPECT_TRUE(head.contains(face.center())) << "the face in front";
  EXPECT_FALSE(head.intersects(boxOf(armature, "mane"))) << "the mane behind";
  // The branch is kept from one look to the next, and forgotten as a bone of it goes.
  armature.removeBone("face");
  armature.update(test::Stage::kFrame);
  EXPECT_FALSE(armature.getBranchArea("head").intersects(face)) << "the face, gone";
  armature.removeBone("head");
  EXPECT_TRUE(armature.getBranchArea("head").size.isEmpty()) << "with no head";
}

TEST_F(HeadBranch, EndsItsWalkWhereParentsGoRound) {
  GxArmature& armature = *build(kBones, kPose);
  armature.getAnimation()->playTo("pose");
  armature.update(test::Stage::kFrame);
  (void)armature.getBranchArea("ringA");  // returns: neither bone of the pair climbs up to the other forever
  EXPECT_FALSE(armature.getBranchArea("head").size.isEmpty());
}

}  // namespace
