#pragma once

#include <string>

class ByteArray;
class FieldVisitor;

/// What messages and records do with their fields. The generated classes forward to these functions.
namespace codec {

/// Any message or record, borrowed for one call.
class Fields {
 public:
  /// `visitFields` serves readers and writers alike and so is not const; only `decode` changes a field.
  template <class Owner>
  Fields(const Owner& owner)
      : mOwner(const_cast<Owner*>(&owner)),
        mVisit([](void* self, FieldVisitor& visitor) { static_cast<Owner*>(self)->visitFields(visitor); }) {}

  void accept(FieldVisitor& visitor) const { mVisit(mOwner, visitor); }

 private:
  void* mOwner;
  void (*mVisit)(void*, FieldVisitor&);
};

void encode(Fields fields, ByteArray& out);

/// Overwrites single values and appends to vectors; a count of zero or less appends nothing. When the bytes run out
/// ByteArray's exception passes through, and what was read whole until then stays.
void decode(Fields fields, ByteArray& in);

/// The values between `open` and `close`, for example `[7,'ab',1.5,[1,2,],]`. A secret reads `'***'`.
std::string text(Fields fields, char open, char close);

}  // namespace codec
