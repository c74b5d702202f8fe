#pragma once

#include <string>

#include "config/RowStore.h"

struct LocalNotificationCfgDef {
  int id = 0;
  std::string name;
  bool isInTime = false;
  int weekday = 0;
  int time = 0;
  std::string body;
  std::string ps;
};

/// "localNotification.ini": the notifications defined for the device. The client schedules none of them.
class LocalNotificationCfg {
 public:
  static void load(const std::string& path);

  static const RowStore<LocalNotificationCfgDef>* getCfgList() { return &cfg; }
  static const LocalNotificationCfgDef* getLocalNotificationCfg(int id);

  static inline RowStore<LocalNotificationCfgDef> cfg;
};
