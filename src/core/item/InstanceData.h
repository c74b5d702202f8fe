#pragma once

#include <json/value.h>

#include <string>

#include "common/Json.h"

/// The values that one piece of equipment has of its own, which the server keeps as a JSON object.
class InstanceData {
 public:
  static constexpr const char* kStar = "star";
  static constexpr const char* kStarExp = "star_exp";
  static constexpr const char* kFusionLevel = "fusionlvl";
  static constexpr const char* kIntensifyLevel = "intensifylvl";

  /// A text that is no JSON object has no members.
  explicit InstanceData(const std::string& text) : mIsValid(qzJsonSafeParse(text, mRoot)) {
    if (!mIsValid) mRoot = Json::Value(Json::objectValue);
  }

  bool isValid() const { return mIsValid; }

  /// A missing member is 0.
  int get(const std::string& member) const { return qzJsonAsInt(mRoot[member]); }
  /// The item in a hole, counted from 1.
  int stone(int hole) const { return get("stone" + std::to_string(hole)); }

  void set(const char* member, int value) { mRoot[member] = value; }
  std::string toText() const { return qzJsonWrite(mRoot); }

 private:
  Json::Value mRoot;
  bool mIsValid;
};
