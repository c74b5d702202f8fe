#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Poster.h"
#include "core/World.h"
#include "features/UiMessage.h"

// Where the managers of the features are found, and what the features keep beside them for the game of one stay.
// Naming a class here declares it, so this header includes none of them. `Game` (app/game/Game.h) derives from
// GameManagers and World, so that app names them `Game::mMap`; a feature names them `GameManagers::mMap` and
// `World::mMainRole`, as it cannot include app. app/game/GameManagers.cpp makes the game's own managers; each
// feature's declaration (hooks/Feature.h) makes its own. The slots here are those still to move: a feature keeps its
// manager's slot in the manager's own class (`MailMgr::mCurrent`), reached through the feature's public header
// (CONTRIBUTING.md, "Adding a feature"), so that adding or changing one rebuilds only what includes that feature.

/// Owns managers that are reached through plain pointers. They are deleted in the order in which they were made, and
/// each pointer turns null as its manager goes.
class ManagerOwner {
 public:
  ManagerOwner() = default;
  ManagerOwner(const ManagerOwner&) = delete;
  ManagerOwner& operator=(const ManagerOwner&) = delete;
  ~ManagerOwner() { deleteAll(); }

  template <typename Manager>
  void make(Manager*& slot) {
    slot = new Manager();
    mDeleters.emplace_back([&slot] {
      delete slot;
      slot = nullptr;
    });
  }
  void deleteAll();

 private:
  std::vector<std::function<void()>> mDeleters;
};

/// The part of Game that holds its managers: `GameManagers::mMap`. All are null while no game exists.
class GameManagers {
 public:
  static inline class MainRolePropCheck* mMainRolePropCheck = nullptr;
  static inline class Poster* mUpdateUIPoster = nullptr;
  static inline class Map* mMap = nullptr;

  /// An object of a map's object group: "x", "y", "name" and so on.
  using MapObject = std::map<std::string, std::string, std::less<>>;

  /// Tells the screens that listen to mUpdateUIPoster. Without a game nothing happens.
  static void post(UiMessage::Code code, int value = 0) {
    if (mUpdateUIPoster) mUpdateUIPoster->send(code, value, {});
  }

 protected:
  void createManagers();
  void deleteManagers();

 private:
  ManagerOwner mOwner;
};
