/*
 * Delivers events synchronously and stays consistent while listeners or the poster itself come, go
 * or die in the middle of a send. Poster and listener point at each other, so adding and removing
 * change both sides. Each send walks its own snapshot, which the poster knows, so that a removal
 * reaches it too.
 */
#include "common/Poster.h"

#include <algorithm>

/// One send, with the listeners that it has yet to call.
struct Poster::Round {
  // Copied in reverse, so that taking from the back gives the order of adding: A, B, C wait as C,
  // B, A.
  explicit Round(Poster& owner) : poster(&owner), waiting(owner.mListeners.rbegin(), owner.mListeners.rend()) {
    poster->mRounds.push_back(this);
  }
  ~Round() {
    if (poster) poster->mRounds.pop_back();
  }
  Round(const Round&) = delete;
  Round& operator=(const Round&) = delete;

  Poster* poster;                  // null once it has died
  std::vector<Listener*> waiting;  // the next one last
};

Listener::~Listener() {
  while (!mPosters.empty()) mPosters.back()->removeListener(this);
}

Poster::~Poster() {
  removeAllListeners();
  // These rounds belong to sends still running, which outlive the poster; null keeps their
  // destructors off its dead mRounds.
  for (Round* round : mRounds) round->poster = nullptr;
}

void Poster::addListener(Listener* listener) {
  if (!listener || std::find(mListeners.begin(), mListeners.end(), listener) != mListeners.end()) return;
  mListeners.push_back(listener);
  listener->mPosters.push_back(this);
}

void Poster::removeListener(Listener* listener) {
  if (std::erase(mListeners, listener) == 0) return;
  std::erase(listener->mPosters, this);
  for (Round* round : mRounds) std::erase(round->waiting, listener);
}

void Poster::setOnlySingleListener(Listener* listener) {
  removeAllListeners();
  addListener(listener);
}

Listener* Poster::getOnlySingleListener() const { return mListeners.empty() ? nullptr : mListeners.front(); }

template <typename... Args>
void Poster::broadcast(Args... args) {
  Round round(*this);
  while (!round.waiting.empty()) {
    Listener* listener = round.waiting.back();
    // Taken out before the call, since recv may change the list or destroy the poster.
    round.waiting.pop_back();
    listener->recv(args...);
  }
}

void Poster::send(int event, int argument, engine::Point point) { broadcast(event, argument, point, 0); }

void Poster::send(void* data) { broadcast(data); }

void Poster::send(int event, void* data) { broadcast(event, data); }

void Poster::removeAllListeners() {
  while (!mListeners.empty()) removeListener(mListeners.back());
}
