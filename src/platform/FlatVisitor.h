/*
 * Sorts a message's fields by type: text, int and float go to three replaceable callbacks, and the
 * other kinds are passed over.
 */
#pragma once

#include <functional>
#include <string>

#include "protocol/FieldVisitor.h"

/// Visits a message that has no lists, as the channels' have none.
class FlatVisitor final : public FieldVisitor {
 public:
  template <typename Field>
  using Callback = std::function<void(const char* name, Field& value)>;

  // The empty lambdas let a user set just the callbacks it needs; calling an empty std::function
  // would throw. The value comes by reference, so a callback can fill it as well as read it.
  Callback<std::string> onText = [](const char*, std::string&) {};
  Callback<int> onNumber = [](const char*, int&) {};
  Callback<float> onReal = [](const char*, float&) {};

  void field(const char* name, std::string& value) override { onText(name, value); }
  void field(const char* name, int& value) override { onNumber(name, value); }
  void field(const char* name, float& value) override { onReal(name, value); }
  void field(const char*, std::int64_t&) override {}
  void field(const char*, Blob&) override {}
  void field(const char*, std::vector<int>&) override {}
  void field(const char*, std::vector<std::string>&) override {}
  void field(const char*, RecordList&) override {}
};
