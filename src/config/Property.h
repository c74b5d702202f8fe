#pragma once

/// Declares the private member `m<Name>`, zero at first, with its accessors `get<Name>` and `set<Name>`.
/// Whatever follows it in the class is public.
#define ZORQ_PROPERTY(Type, Name)            \
 private:                                    \
  Type m##Name{};                            \
                                             \
 public:                                     \
  Type get##Name() const { return m##Name; } \
  void set##Name(Type value) { m##Name = value; }
