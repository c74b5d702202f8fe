#pragma once

// From the server's awards to the screens that show them.

#include <vector>

struct obj_copyaward;
struct obj_dungeawawrd;

/// Sums the awards of a dungeon's floors and shows them. A `result` of 0 means that a further floor follows, and shows
/// nothing. With `finished` the panel leads back to town.
void allDungecopyWard(int result, const std::vector<obj_dungeawawrd>& records, bool finished);

/// Opens the victory screen, unless the award names no card.
void showFlopcardAward(int sceneId, const obj_copyaward& award);
