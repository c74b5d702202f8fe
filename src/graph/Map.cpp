/*
 * Builds the map layer through Layer::create() and holds it weakly.
 */
#include "graph/Map.h"

#include "graph/MapLayer.h"

Map::Map() : mMapLayer(static_cast<MapLayer*>(Layer::create(LayerType::Map))) {}
