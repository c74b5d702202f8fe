#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// An entry of the game's creation queues: objects of one kind that are still to be built.
struct CreateGameObjFunData {
  /// `createFunc` is one of the game's factories, and builds one of the `descriptions` at each call.
  template <typename Description>
  CreateGameObjFunData(void (*createFunc)(const Description&), std::vector<Description> descriptions) {
    for (Description& description : descriptions) {
      objects.emplace_back([createFunc, description = std::move(description)] { createFunc(description); });
    }
  }

  std::deque<std::function<void()>> objects;
  std::string progressText;  ///< for the loading screen, at each step that builds
  std::string doneText;      ///< at the step that finds nothing left
  int perStep = 0;           ///< objects built in one step; with an interval, the frames counted so far
  int interval = 0;          ///< in a town: the frames from one object to the next
};
