/*
 * Loads the notification definitions into a store keyed by id and looks them up there.
 */
#include "config/system/LocalNotificationCfg.h"

#include "config/Table.h"

void LocalNotificationCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    const LocalNotificationCfgDef def{
        .id = row.integer("id"),
        .name = row.text("name"),
        .isInTime = row.flag("isInTime"),
        .weekday = row.integer("weekday"),
        .time = row.integer("time"),
        .body = row.localised("body"),
        .ps = row.localised("ps"),
    };
    // The store is not cleared before loading, so rows from an earlier load stay until a row with
    // their id replaces them.
    cfg.keepLast(def.id, def);
  }
}

const LocalNotificationCfgDef* LocalNotificationCfg::getLocalNotificationCfg(int id) { return cfg.find(id); }
