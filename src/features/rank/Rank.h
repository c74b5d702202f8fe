#pragma once

// What the rest of the game may name of the rankings; the other headers of this folder are the rankings' own. The
// manager (RankMgr::mCurrent) holds the boards, which the alliance, the cross-server war, the dragon trial and the
// election read.

#include "features/rank/RankMgr.h"

class Graph;
struct obj_crossServiceRoleFashion_info;

/// Opens the menu of the rankings.
void showRankEntry();

/// Opens the boards of this server.
void showRankUI();

/// Opens the boards across the servers.
void showRankUICrossSever();

/// A standing figure in the look of a top-three record; `plainScale` is its scale when it wears no whole-body fashion
/// and rides no mount.
Graph* rankFigure(const obj_crossServiceRoleFashion_info& look, float plainScale = 1);

/// A standing model of a role in those looks, for a ranking's cell: a whole-body fashion, or a body with its weapon
/// (`defaultPart5` when `part5` is 0), the wings with their dye and refinement glow, and the mount.
Graph* rankFigure(int wholeBody, int body, int part5, int templateId, int wingId, int wingDye, int wingRefine,
                  int defaultPart5, int mountId, float plainScale = 1);
