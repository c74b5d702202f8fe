/*
 * Loads the portals by id and answers which of them stand in a scene and which one leads from
 * there to a given target. Both searches go through the rows of `cfg`, so their results follow its
 * order.
 */
#include "config/world/PortalCfg.h"

#include <algorithm>

#include "config/Table.h"

void PortalCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    PortalCfgDef portal{
        .portalID = row.integer("portalID"),
        .resID = row.integer("res_id"),
        .isToCopy = row.integer("isToCopy"),
        .isShow = row.integer("isShow"),
        .sceneID = row.integer("sceneID"),
        .targetIDs = row.list("targetID").atois(),
        .targetX = row.integer("targetX"),
        .targetY = row.integer("targetY"),
    };
    // 0 names no scene. Left in, it would match a search for target 0, and in front it would take
    // the place of the first real target, the one that a portal without a chooser leads to.
    std::erase(portal.targetIDs, 0);
    cfg.keepLast(portal.portalID, portal);
  }
}

const PortalCfgDef* PortalCfg::getCfg(int id) { return cfg.find(id); }

int PortalCfg::findPortalForSceneID(int sceneID, int targetID) {
  const PortalCfgDef* found = cfg.findIf([&](const PortalCfgDef& portal) {
    // Any of the targets counts, not just the first, so a portal with a chooser is found for each
    // scene it offers.
    return portal.sceneID == sceneID && std::count(portal.targetIDs.begin(), portal.targetIDs.end(), targetID) > 0;
  });
  return found ? found->portalID : 0;
}

void PortalCfg::findPortalsForSceneID(int sceneID, std::vector<int>* out) {
  for (const auto& [id, portal] : cfg) {
    if (portal.sceneID == sceneID) out->push_back(id);
  }
}
