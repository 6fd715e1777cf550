// A resource library of another language, installed beside the module the way a translation is:
// a few of the module's texts under the same identifiers. On Windows its string table does this.
#ifndef _WIN32

#include <iterator>

#include "com.h"

namespace {

constexpr TaldResourceString kStrings[] = {{2223, u"Objektklasse"}};

struct Attachment {
  Attachment() : instance(::TaldAttachModule(&kStrings, kStrings, std::size(kStrings))) {}
  ~Attachment() { ::TaldDetachModule(instance); }
  HMODULE instance;
} g_attachment;

}  // namespace

#endif
