#pragma once

#include <vector>

#include "engine/base/Geometry.h"

class Poster;

/// Receives the numbered events of posters; what number and arguments mean is up to both sides. A listener that dies
/// leaves its posters. Main thread.
class Listener {
 public:
  Listener() = default;
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  virtual ~Listener();

  virtual void recv(int /*event*/, int /*argument*/, engine::Point, int /*extra*/) {}
  virtual void recv(int /*event*/, int /*argument*/, const char* /*text*/) {}
  virtual void recv(void* /*data*/) {}
  virtual void recv(int /*event*/, void* /*data*/) {}

 private:
  friend class Poster;
  std::vector<Poster*> mPosters;
};

/// Sends events to its listeners at once, in the order in which they were added. During a send listeners may come, go
/// and die, and so may the poster: one that has gone is not called, and one that has come waits for the next send.
class Poster {
 public:
  Poster() = default;
  Poster(const Poster&) = delete;
  Poster& operator=(const Poster&) = delete;
  virtual ~Poster();

  /// A null listener, or one that is there already, is ignored.
  void addListener(Listener* listener);
  void removeListener(Listener* listener);

  /// Replaces all listeners; null leaves none.
  void setOnlySingleListener(Listener* listener);
  /// The first listener, or null.
  Listener* getOnlySingleListener() const;

  void send(int event, int argument, engine::Point point);
  void send(void* data);
  void send(int event, void* data);

 private:
  struct Round;

  template <typename... Args>
  void broadcast(Args... args);
  void removeAllListeners();

  std::vector<Listener*> mListeners;
  std::vector<Round*> mRounds;  // the sends under way, innermost last
};
