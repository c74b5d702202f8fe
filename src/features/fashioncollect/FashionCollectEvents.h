#pragma once

#include <vector>

#include "common/ItemGroup.h"

// What the fashion collection's manager tells its screen, which listens while it is open. Main thread.

/// A collection was collected for `items`; the list goes on at `shown`.
struct FashionCollected {
  int shown = 0;
  const std::vector<ItemGroup>* items = nullptr;
};

/// The material bag is about to be filled again.
struct FashionMaterialsCleared {};

/// The chosen materials were recycled.
struct FashionMaterialsRecycled {};

/// One material was recycled.
struct FashionMaterialRecycled {};

/// The recycling's level and experience changed.
struct FashionRecyclingChanged {
  int level = 0;
  int exp = 0;
};

/// The data of collection `id` changed.
struct FashionCollectionChanged {
  int id = 0;
};
