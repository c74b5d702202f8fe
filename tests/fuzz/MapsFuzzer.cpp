// A tile map as its loader reads it once deciphered: the TMX text, made into layers of tiles and drawn.

#include <string>

#include "Fuzzing.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TileMap.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietReports();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Director& director = Director::get();
  director.reset();
  director.replaceScene(make<Scene>());
  director.update(0);

  if (TileMap* map = TileMap::fromText(std::string(fuzz::text(data, size)), "fuzz.tmx")) {
    director.getRunningScene()->addChild(map);
    for (const char* name : {"Ground", "Wall", "Back", "Props", "Foreground1"}) {
      if (TileLayer* layer = map->getLayer(name)) layer->getTileGid(1, 1);
    }
    map->getObjectGroup("objects");
  }
  NullRenderer renderer;
  director.update(0);
  director.draw(renderer);
  director.reset();
  return 0;
}
