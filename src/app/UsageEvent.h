#pragma once

#include <string>

#include "http/HttpUtils.h"

/// The steps of the start-up that are reported to the usage service. HttpUtils reports the version check's outcome.
enum class UsageEvent {
  LogoShown = 1100,
  VersionUnanswered = 1201,
  UpToDate = 1300,
  BadPackageAddress = 1301,
  CannotCreateFile = 1302,
  NetworkError = 1303,
  DownloadFailed = 1304,
  WrongDigest = 1305,
  CannotUnpack = 1306,
  ListUnanswered = 1307,
  ListNotJson = 1308,
  ListRefused = 1309,
  DataLoaded = 1400,
};

inline void reportUsage(UsageEvent event, const std::string& caption = {}) {
  HttpUtils::asynRequestEnterGameCollect(static_cast<int>(event), caption);
}
