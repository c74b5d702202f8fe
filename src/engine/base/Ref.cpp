#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

/// The count of an object whose destructor runs: so high that handles taken meanwhile cannot delete it again.
constexpr int kDying = 1 << 30;

std::vector<Ref*>& pool() {
  static auto* objects = new std::vector<Ref*>;  // never destroyed: static destructors may still remove nodes
  return *objects;
}

}  // namespace

Ref::~Ref() = default;

void Ref::release() {
  if (--mReferences > 0) return;
  mReferences = kDying;
  mLife.reset();
  delete this;
}

void Ref::keepForFrame() {
  if (mReferences >= kDying) return;
  retain();
  pool().push_back(this);
}

void Ref::drainPool() {
  // A destructor may add to the pool.
  for (std::vector<Ref*>& objects = pool(); !objects.empty();) {
    Ref* object = objects.back();
    objects.pop_back();
    object->release();
  }
}

bool Ref::finishMaking() {
  pool().push_back(this);
  return init();
}

std::weak_ptr<void> Ref::lifeToken() {
  if (!mLife && mReferences < kDying) mLife = std::make_shared<char>();
  return mLife;
}

}  // namespace engine
