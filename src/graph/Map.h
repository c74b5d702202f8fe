#pragma once

#include "common/Poster.h"
#include "engine/base/Ref.h"

class MapLayer;

/// Makes the map layer, which belongs to the game layer once that has added it.
class Map : public Listener {
 public:
  Map();

  MapLayer* getMapLayer() const { return mMapLayer; }

 private:
  engine::Weak<MapLayer> mMapLayer;
};
