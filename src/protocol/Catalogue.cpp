#include "protocol/Catalogue.h"

#include <map>
#include <tuple>

namespace {

using Index = std::map<std::tuple<MessageDirection, int, int>, const MessageInfo*>;

Index makeIndex() {
  Index index;
  for (const MessageInfo& info : allMessages()) {
    const MessageInfo*& entry = index[{info.direction, info.type, info.id}];
    if (!entry || info.handled) entry = &info;
  }
  return index;
}

}  // namespace

const MessageInfo* findMessage(MessageDirection direction, int type, int id) {
  static const Index index = makeIndex();
  const auto found = index.find({direction, type, id});
  return found == index.end() ? nullptr : found->second;
}
