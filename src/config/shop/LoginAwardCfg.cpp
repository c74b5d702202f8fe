/*
 * Loads the login awards, whose two lists are then indexed by day, from the table's "global"
 * section.
 */
#include "config/shop/LoginAwardCfg.h"

#include "config/Table.h"

void LoginAwardCfg::load(const std::string& path) {
  const Table table(path);
  const Section global = table["global"];
  activity_awards = global.list("activity_awards").atois();
  normal_awards = global.list("normal_awards").atois();
  after_openserver_days = global.integer("after_openserver_days");
}
