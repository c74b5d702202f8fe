#include "engine/base/Ref.h"

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace engine {
namespace {

/// The count of an object whose destructor runs: so high that handles taken meanwhile cannot delete it again.
constexpr int kDying = 1 << 30;

std::vector<Ref*>& pool() {
  static auto* objects = new std::vector<Ref*>;  // never destroyed: static destructors may still remove nodes
  return *objects;
}

/// Where the life tokens lie: side by side in blocks of their own, two to a cache line, so that a walk over objects
/// made one after another, which asks each whether it lives, reads half a line a token and not a line of the heap
/// among the objects' own. A token may be let go of on any thread.
class TokenStore {
 public:
  static constexpr std::size_t kSlot = 32;

  void* take() {
    const std::lock_guard lock(mMutex);
    if (!mFree) grow();
    Slot* slot = mFree;
    mFree = slot->next;
    return slot;
  }

  void give(void* memory) {
    const std::lock_guard lock(mMutex);
    auto* slot = static_cast<Slot*>(memory);
    slot->next = mFree;
    mFree = slot;
  }

 private:
  struct alignas(kSlot) Slot {
    Slot* next;
  };
  static constexpr std::size_t kSlotsABlock = 2048;

  void grow() {
    auto* block = new Slot[kSlotsABlock];  // kept for the life of the program, as the tokens come and go
    for (std::size_t i = kSlotsABlock; i-- > 0;) {
      block[i].next = mFree;
      mFree = &block[i];
    }
  }

  std::mutex mMutex;
  Slot* mFree = nullptr;
};

TokenStore& tokenStore() {
  static auto* store = new TokenStore;  // never destroyed: a token may outlive the static destructors
  return *store;
}

/// Places a token's shared block in the store.
template <typename T>
struct TokenAllocator {
  using value_type = T;

  TokenAllocator() = default;
  template <typename U>
  TokenAllocator(const TokenAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) {
    static_assert(alignof(T) <= TokenStore::kSlot);
    if (count * sizeof(T) > TokenStore::kSlot) return static_cast<T*>(::operator new(count * sizeof(T)));
    return static_cast<T*>(tokenStore().take());
  }
  void deallocate(T* memory, std::size_t count) {
    if (count * sizeof(T) > TokenStore::kSlot) return ::operator delete(memory);
    tokenStore().give(memory);
  }

  template <typename U>
  bool operator==(const TokenAllocator<U>& /*other*/) const {
    return true;
  }
};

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
  if (!mLife && mReferences < kDying) mLife = std::allocate_shared<char>(TokenAllocator<char>());
  return mLife;
}

}  // namespace engine
