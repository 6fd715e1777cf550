// Document versions of streams and the save-version tables of the classes.
#pragma once

#include <cstdint>

#include "com.h"
#include "varnholt/document_version.h"

namespace tald {

// The desktop edition's versions, each equivalent to taldMorvelVersion111 in stream and XML forms.
constexpr bool IsDesktopVersion(int32_t version) {
  return version >= taldMorvelVersionDesktop1 && version <= taldMorvelVersionDesktop4;
}

// The version the stream's IDocumentVersion names; taldMorvelVersion111 when it names none.
taldMorvelVersion KvStreamGetDocumentVersion(IStream* stream);

// The entry of `table` (a stream version, or -1 when the class cannot be written) for a document
// version: the desktop versions use the entry of 15, a version beyond the table's end (or between
// the two ranges) its last entry, a negative one its first. No table gives -1.
int16_t KvStreamGetSaveVersion(int32_t version, int32_t count, const int16_t* table);

// As KvStreamGetSaveVersion, with a second table for the desktop versions: its entry 0 is for
// taldMorvelVersionDesktop1, and a desktop version beyond its end takes its last entry. Without
// desktop entries the desktop versions use the first table.
int16_t KvStreamGetQelSaveVersion(int32_t version, int32_t count, const int16_t* table, int32_t desktop_count,
                                  const int16_t* desktop_table);

template <size_t N>
int16_t KvStreamGetSaveVersion(int32_t version, const int16_t (&table)[N]) {
  return KvStreamGetSaveVersion(version, static_cast<int32_t>(N), table);
}

}  // namespace tald
