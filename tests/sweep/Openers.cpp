/*
 * Maps screen names to opener functions, filled during static initialization and looked up when a
 * screen is opened.
 */
#include "sweep/Openers.h"

#include <map>
#include <set>
#include <string>

namespace sweep {
namespace {

// Local static, so that it exists whichever file's initializer adds the first opener.
std::map<std::string, Opener, std::less<>>& openers() {
  static std::map<std::string, Opener, std::less<>> byScreen;
  return byScreen;
}

std::set<std::string, std::less<>>& doubled() {
  static std::set<std::string, std::less<>> screens;
  return screens;
}

}  // namespace

// On a duplicate the first opener stays; the constant result gives the macro's variable its
// initializer.
bool addOpener(const char* screen, Opener open) {
  if (!openers().try_emplace(screen, open).second) doubled().insert(screen);
  return true;
}

Opener openerOf(std::string_view screen) {
  const auto found = openers().find(screen);
  return found == openers().end() ? nullptr : found->second;
}

bool hasTwoOpeners(std::string_view screen) { return doubled().contains(screen); }

}  // namespace sweep
