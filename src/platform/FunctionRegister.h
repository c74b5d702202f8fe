#pragma once

#include <map>

#include "engine/base/Ref.h"

/// A member function and the object to call it on; empty once that object is gone.
struct FunctionInfo {
  engine::Weak<engine::Ref> target;
  void (engine::Ref::*function)(engine::Ref* sender) = nullptr;
};

/// The callbacks of the Java side's alerts, which know them by number. Main thread only.
class FunctionRegister {
 public:
  static FunctionRegister& instance();

  /// The first registration of an id holds.
  void registerFunction(int id, const FunctionInfo& info) { mFunctions.try_emplace(id, info); }
  FunctionInfo getFunction(int id) const;
  /// Has no effect: an id serves every alert that names it.
  void deleteFunction(int /*id*/) {}

 private:
  std::map<int, FunctionInfo> mFunctions;
};

/// Calls what is registered under `id`, if anything, with a null sender.
extern "C" void callFunction(int id);
