// Messages and lists for the tests, made and read through their interfaces as a client does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com_client.h"
#include "kvcore/string.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/messages.h"
#include "varnholt/persistence.h"

namespace tald::test {

// Makes messages and lists through their COM interfaces and reads them back as plain values, so a
// test can compare a whole list with one equality. Message and List turn values into objects,
// while PartsOf and Listed turn objects into values. The comparison is exact, upper and lower case
// included.
struct Parts {
  LONG type = 0;
  LONG code = 0;
  std::u16string text;
  friend bool operator==(const Parts&, const Parts&) = default;
};

inline ComPtr<IGPMessage> Message(LONG type, LONG code, std::u16string_view text) {
  auto message = Create<IGPMessage>(CLSID_GPMessage);
  if (!message) return nullptr;
  message->put_MessageType(type);
  message->put_MessageCode(code);
  message->put_Description(BString(text).get());
  return message;
}

inline Parts PartsOf(IGPMessage* message) {
  Parts parts;
  BString text;
  message->get_MessageType(&parts.type);
  message->get_MessageCode(&parts.code);
  message->get_Description(&text);
  parts.text = text.str();
  return parts;
}

// An index for which get_Message doesn't return S_OK is left out, so the result can be shorter
// than the count.
inline std::vector<Parts> Listed(IGPMessages* list) {
  std::vector<Parts> all;
  LONG count = 0;
  list->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IGPMessage> message;
    if (list->get_Message(i, message.put()) == S_OK) all.push_back(PartsOf(message.get()));
  }
  return all;
}

inline ComPtr<IGPMessages> List(const std::vector<Parts>& messages = {}) {
  auto list = Create<IGPMessages>(CLSID_GPMessages);
  if (!list) return nullptr;
  // The messages go in before a caller can switch on the filter or suppression, so duplicates
  // given here stay in.
  for (const Parts& parts : messages) list->Add(Message(parts.type, parts.code, parts.text).get());
  return list;
}

inline std::ostream& operator<<(std::ostream& out, const Parts& parts) {
  return out << "{" << parts.type << ", " << parts.code << ", \"" << ToUtf8(parts.text) << "\"}";
}

}  // namespace tald::test
