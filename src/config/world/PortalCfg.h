#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

struct PortalCfgDef {
  int portalID = 0;  ///< also the name of the portal's object in the scene's map
  int resID = 0;
  int isToCopy = 0;  ///< 1: opens the chooser with `targetIDs`; otherwise leads to the first of them
  int isShow = 0;    ///< the level from which it shows; 0: hidden until its area is cleared
  int sceneID = 0;   ///< where it stands
  std::vector<int> targetIDs;
  int targetX = 0;
  int targetY = 0;
};

/// "portal.ini".
class PortalCfg {
 public:
  static void load(const std::string& path);

  static const PortalCfgDef* getCfg(int id);
  /// The lowest id of a portal in `sceneID` that leads to the scene `targetID`, or 0.
  static int findPortalForSceneID(int sceneID, int targetID);
  /// Appends the ids of the portals in `sceneID`, ascending.
  static void findPortalsForSceneID(int sceneID, std::vector<int>* out);

  static inline RowStore<PortalCfgDef> cfg;
};
