#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// The base of everything that is shared by counting references: nodes, actions, textures, frames. Main thread only.
///
/// make<T>() gives an object that lives until the end of the frame. It lives longer while a parent or a Handle holds
/// it.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  /// Run by make() after the constructor, when virtual calls reach the whole object. False makes make() give null.
  virtual bool init() { return true; }

  /// Prefer a Handle to these two.
  void retain() { ++mReferences; }
  void release();
  int getReferenceCount() const { return mReferences; }

  /// Holds one more reference until the end of the frame.
  void keepForFrame();

  /// Lets go of what was kept for this frame. The director calls it.
  static void drainPool();

 protected:
  Ref() = default;

 private:
  template <typename T>
  friend class Weak;
  template <typename T, typename... Args>
  friend T* make(Args&&... args);

  bool finishMaking();
  std::weak_ptr<void> lifeToken();

  int mReferences = 1;
  std::shared_ptr<void> mLife;
};

/// Constructs a T, runs its init() and keeps it until the end of the frame. Null when init() fails.
template <typename T, typename... Args>
T* make(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  return static_cast<Ref*>(object)->finishMaking() ? object : nullptr;
}

/// A pointer that keeps its object alive. A member of this type needs only a forward declaration of T.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : Handle(object, object) {}
  Handle(const Handle& other) : Handle(other.mObject, other.mRef) {}
  Handle(Handle&& other) noexcept
      : mObject(std::exchange(other.mObject, nullptr)), mRef(std::exchange(other.mRef, nullptr)) {}
  ~Handle() {
    if (mRef) mRef->release();
  }
  Handle& operator=(Handle other) noexcept {
    std::swap(mObject, other.mObject);
    std::swap(mRef, other.mRef);
    return *this;
  }

  T* get() const { return mObject; }
  T* operator->() const { return mObject; }
  T& operator*() const { return *mObject; }
  operator T*() const { return mObject; }

 private:
  Handle(T* object, Ref* ref) : mObject(object), mRef(ref) {
    if (mRef) mRef->retain();
  }

  T* mObject = nullptr;
  Ref* mRef = nullptr;
};

/// A pointer that turns null when its object is destroyed. A node that leaves its parent is destroyed only at the end
/// of that frame.
template <typename T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : mObject(object) {
    if (object) mLife = static_cast<Ref*>(object)->lifeToken();
  }

  T* get() const { return mLife.expired() ? nullptr : mObject; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }

 private:
  T* mObject = nullptr;
  std::weak_ptr<void> mLife;
};

}  // namespace engine
