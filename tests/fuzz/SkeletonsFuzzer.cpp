// A skeleton file: parsed and decoded as the store loads it, then each armature built and each of its movements
// played for a few frames.

#include <string>
#include <vector>

#include "Fuzzing.h"
#include "armature/GxArmature.h"
#include "armature/GxArmatureAnimation.h"
#include "armature/GxConnectionData.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kFramesPerMovement = 3;
constexpr const char* kName = "fuzz";

void play(GxConnectionData& data, Node& holder) {
  Director& director = Director::get();
  NullRenderer renderer;
  // Copied, as the store may change while the armatures play.
  std::vector<std::string> armatures;
  for (const auto& [name, bones] : data.getSkeleton().armatures) armatures.push_back(name);
  for (const std::string& name : armatures) {
    GxArmature* armature = GxArmature::create(0, kName, name, name, &holder, &holder);
    if (!armature) continue;
    std::vector<std::string> movements;
    if (const GxArmatureAniData* animation = data.getAnimationData(name)) movements = animation->getAnimationNames();
    for (const std::string& movement : movements) {
      armature->getAnimation()->playTo(movement);
      for (int frame = 0; frame < kFramesPerMovement; ++frame) {
        director.update(kFrame);
        director.draw(renderer);
      }
    }
    armature->remove();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietReports();
  GxConnectionData::setFileVerifier([](const std::string&) { return true; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  static const bool searched = (FileUtils::setSearchPaths({folder.path()}), true);
  (void)searched;
  folder.write(std::string(kName) + ".xml", fuzz::text(data, size));

  Director& director = Director::get();
  director.reset();
  director.setAnimationInterval(kFrame);
  director.replaceScene(make<Scene>());
  director.update(0);

  // An origin and a scale as a resource row gives them.
  GxConnectionData::addSkeletonData(std::string(kName) + ".xml", false, 10, 20, 1.5f, 1.5f);
  if (GxConnectionData* skeleton = GxConnectionData::getConnectData(kName)) {
    Node* holder = make<Node>();
    director.getRunningScene()->addChild(holder);
    play(*skeleton, *holder);
  }
  GxConnectionData::clearSkeletonData(kName);
  director.reset();
  return 0;
}
