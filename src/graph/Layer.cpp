/*
 * Makes layers by type through a table of plain functions, which setMaker() extends or overrides.
 */
#include "graph/Layer.h"

#include <map>

#include "graph/MapLayer.h"
#include "graph/ObjLayer.h"

namespace {

// Built on first use, so a maker can be registered even during static initialisation.
std::map<LayerType, Layer::Maker>& makers() {
  static std::map<LayerType, Layer::Maker> all{
      {LayerType::Map, []() -> Layer* { return MapLayer::create(); }},
      {LayerType::Objects, []() -> Layer* { return ObjLayer::create(); }},
  };
  return all;
}

}  // namespace

Layer* Layer::create(LayerType type, engine::Point) {
  const auto maker = makers().find(type);
  return maker != makers().end() ? maker->second() : nullptr;
}

void Layer::setMaker(LayerType type, Maker make) { makers()[type] = make; }
