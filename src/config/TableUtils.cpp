/*
 * Thin text helpers over the shared search, number and JSON routines.
 */
#include "config/TableUtils.h"

#include "common/Json.h"
#include "common/StringTokenizer.h"
#include "common/TextSearch.h"

void string_replace(std::string& text, const std::string& what, const std::string& with) {
  find_and_replace_all(text, what, with);
}

void httpTransToHttps(std::string& /*address*/) {}

void strvec2Numvec(const std::vector<std::string>& texts, std::vector<int>& numbers) { strVecToNumVec(texts, numbers); }

std::string getJsonValue(const std::string& json, const std::string& name) {
  Json::Value root;
  if (!qzJsonSafeParse(json, root)) return {};
  // A missing member reads as null and fails the type test, as a number does: 5 gives an empty
  // string, not "5".
  return root[name].isString() ? root[name].asString() : std::string();
}
