/*
 * Looks callbacks up by number in one process-wide register and calls them on their target.
 */
#include "platform/FunctionRegister.h"

FunctionRegister& FunctionRegister::instance() {
  static FunctionRegister functions;
  return functions;
}

FunctionInfo FunctionRegister::getFunction(int id) const {
  const auto found = mFunctions.find(id);
  return found == mFunctions.end() ? FunctionInfo() : found->second;
}

void callFunction(int id) {
  const FunctionInfo info = FunctionRegister::instance().getFunction(id);
  // An unknown id gives a default FunctionInfo, whose null function ends the call here.
  if (!info.target || !info.function) return;
  (info.target.get()->*info.function)(nullptr);
  FunctionRegister::instance().deleteFunction(id);
}
