#pragma once

// What the alliance screen's files share of the cute pets' rows and models.

namespace engine {
class Node;
struct Point;
}  // namespace engine
class Graph;
struct CutePetmodeCfgDef;

namespace alliance {

/// The model of the stage: the row's first look below stage 1, else that of the stage when the row has it.
int lookOf(const CutePetmodeCfgDef& row, int stage);
/// A model standing in its loop, added to `parent`.
Graph& addModel(engine::Node& parent, int resId, engine::Point at, float scale);
/// The level cap of the stage: the first cap and what each stage up to it adds.
int levelCap(const CutePetmodeCfgDef& row, int stage);
/// The chance of leaving the stage, in whole per cent with the owned bonus, at most 100; 0 without a rate.
int shownChance(const CutePetmodeCfgDef& row, int stage, float bonus);

}  // namespace alliance
