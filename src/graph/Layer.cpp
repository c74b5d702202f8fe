#include "graph/Layer.h"

#include "app/game/Game.h"
#include "app/login/LoginLayer.h"
#include "graph/Map.h"
#include "graph/MapLayer.h"
#include "graph/ObjLayer.h"

Layer* Layer::create(LayerType type, engine::Point) {
  switch (type) {
    case LayerType::Game: return engine::make<Game>();
    case LayerType::Map: return MapLayer::create();
    case LayerType::Objects: return ObjLayer::create();
    case LayerType::Login: return LoginLayer::create();
    case LayerType::Creation: return Creation::create();
  }
  return nullptr;
}
