#pragma once

#include "engine/scene/Layer.h"

enum class LayerType { Game = 0, Map = 2, Objects = 3, Login = 4, Creation = 5 };

/// The base of the full-screen layers that the scenes are built from.
class Layer : public engine::Layer {
 public:
  /// Null for a number that names no layer.
  static Layer* create(LayerType type, engine::Point = {});
};
