#pragma once

#include "engine/scene/Layer.h"

enum class LayerType { Game = 0, Map = 2, Objects = 3, Login = 4, Creation = 5 };

/// The base of the full-screen layers that the scenes are built from.
class Layer : public engine::Layer {
 public:
  using Maker = Layer* (*)();

  /// Null for a number that names no layer, and for a layer of the game whose library has not named its maker.
  static Layer* create(LayerType type, engine::Point = {});
  /// For the layers that the game above this library builds: its own game layer, the login and the role creation.
  static void setMaker(LayerType type, Maker make);
};
