#pragma once

#include <string>

class FieldVisitor;

/// What messages and records do with their fields besides coding them, which Layout.h does.
namespace codec {

/// Any message or record, borrowed for one call.
class Fields {
 public:
  /// `visitFields` serves readers and writers alike and so is not const.
  template <class Owner>
  Fields(const Owner& owner)
      : mOwner(const_cast<Owner*>(&owner)),
        mVisit([](void* self, FieldVisitor& visitor) { static_cast<Owner*>(self)->visitFields(visitor); }) {}

  void accept(FieldVisitor& visitor) const { mVisit(mOwner, visitor); }

 private:
  void* mOwner;
  void (*mVisit)(void*, FieldVisitor&);
};

/// The values between `open` and `close`, for example `[7,'ab',1.5,[1,2,],]`. A secret reads `'***'`.
std::string text(Fields fields, char open, char close);

}  // namespace codec
