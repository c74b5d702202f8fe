#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

/// One step of the loading sequence: a loader and the files whose full paths it is given, in argument order.
struct LoadStep {
  /// The position of a loader that Cfgable::loadAll does not call. It is listed so that the tests find it.
  static constexpr int kNotAtStartUp = 0;

  template <typename Loader, typename... Names>
  LoadStep(int position, Loader loader, Names... names)
      : position(position), files{names...}, run([=] { loader(pathOf(names)...); }) {}

  /// The step runs only when `test` holds at its turn.
  LoadStep onlyIf(bool (*test)()) const;

  int position;
  std::vector<std::string> files;
  std::function<void()> run;
  bool (*condition)() = nullptr;

 private:
  static std::string pathOf(const char* name);
};

/// Adds steps to the loading sequence. Each folder of tables has one of these at namespace scope, in its Steps.cpp;
/// so has a feature of the game that reads a file of its own.
class LoadSteps {
 public:
  LoadSteps(std::initializer_list<LoadStep> steps);

  /// Every step, by rising position.
  static const std::vector<LoadStep>& all();
};
