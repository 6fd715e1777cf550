// The stream form of an object: a 16-bit version, then its fields in a fixed order.
//
// As with XML and JSON, one member list serves both directions:
//
//   HRESULT Fields(auto&& stream) {
//     return stream.Field(role_).Field(name_).Since(2).Field(alias_).Result();
//   }
//
// StreamWriter writes the version and then each field; StreamReader reads the version, refuses one
// above the class's own with E_FAIL, and reads each field into its member. The fields after Since(n)
// are written and read only from stream version n on; a stream that predates them leaves them as
// they were. The first failure sticks and is the answer; what was read before it stays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "kvcore/string.h"
#include "kvcore/string_array.h"
#include "kvcore/variant.h"
#include "kvcore/versions.h"

namespace tald {

namespace detail {
// Numbers, flags, enumerations and identifiers: their little-endian bytes.
template <class T>
concept StreamScalar = (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                        std::is_same_v<T, GUID>)&&(sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8 ||
                                                   sizeof(T) == 16);
}  // namespace detail

class StreamWriter {
 public:
  // Writes the fixed `version` first. Held objects are saved with `clear_dirty`.
  StreamWriter(IStream* stream, uint16_t version, BOOL clear_dirty = FALSE);

  // The version comes from a save-version table by the stream's document version. When the table has
  // none for it (-1), nothing at all is written and the answer is S_FALSE.
  template <size_t N>
  static StreamWriter ForTable(IStream* stream, const int16_t (&table)[N], BOOL clear_dirty = FALSE) {
    const int16_t version = KvStreamGetSaveVersion(KvStreamGetDocumentVersion(stream), table);
    if (version < 0) return StreamWriter(stream, clear_dirty);
    return StreamWriter(stream, static_cast<uint16_t>(version), clear_dirty);
  }

  template <class T>
  StreamWriter& Field(const T& value) {
    if (result_ == S_OK && version_ >= gate_) result_ = Write(value);
    return *this;
  }
  // A part that writes itself: `save(stream, clear_dirty)`.
  template <class Save>
  StreamWriter& Part(const Save& save) {
    if (result_ == S_OK && version_ >= gate_) result_ = save(stream_, clear_dirty_);
    return *this;
  }
  StreamWriter& Since(uint16_t version) {
    gate_ = version;
    return *this;
  }

  HRESULT Result() const { return result_; }
  uint16_t version() const { return version_; }

 private:
  // Writes nothing at all: S_FALSE.
  StreamWriter(IStream* stream, BOOL clear_dirty) : stream_(stream), clear_dirty_(clear_dirty), result_(S_FALSE) {}

  template <detail::StreamScalar T>
  HRESULT Write(T value) {
    return KvStreamWrite(stream_, value);
  }
  HRESULT Write(const BString& value) { return WriteString(stream_, value.get()); }
  HRESULT Write(const String& value) { return value.Write(stream_); }
  HRESULT Write(const Variant& value) { return value.Write(stream_); }
  HRESULT Write(const StringArray& values);
  template <class I>
  HRESULT Write(const ComPtr<I>& object) {
    return SaveHeldObject(object.get(), stream_, clear_dirty_);
  }

  IStream* stream_;
  uint16_t version_ = 0;
  uint16_t gate_ = 0;
  BOOL clear_dirty_;
  HRESULT result_ = S_OK;
};

class StreamReader {
 public:
  // Reads the version; one above `max_version` is refused with E_FAIL before any field is read.
  StreamReader(IStream* stream, uint16_t max_version);

  template <class T>
  StreamReader& Field(T& target) {
    if (SUCCEEDED(result_) && version_ >= gate_) result_ = Read(target);
    return *this;
  }
  // A part that reads itself: `load(stream)`.
  template <class Load>
  StreamReader& Part(const Load& load) {
    if (SUCCEEDED(result_) && version_ >= gate_) result_ = load(stream_);
    return *this;
  }
  StreamReader& Since(uint16_t version) {
    gate_ = version;
    return *this;
  }

  HRESULT Result() const { return result_; }
  uint16_t version() const { return version_; }

 private:
  template <detail::StreamScalar T>
  HRESULT Read(T& target) {
    return KvStreamRead(stream_, &target);
  }
  HRESULT Read(BString& target);
  HRESULT Read(String& target) { return target.Read(stream_); }
  HRESULT Read(Variant& target) { return target.Read(stream_); }
  // The list is emptied first; the texts read before a failure stay.
  HRESULT Read(StringArray& target);
  template <class I>
  HRESULT Read(ComPtr<I>& target) {
    ComPtr<I> read;
    const HRESULT hr = LoadObject(read.put(), stream_);
    if (SUCCEEDED(hr)) target = std::move(read);
    return FAILED(hr) ? hr : S_OK;
  }

  IStream* stream_;
  uint16_t version_ = 0;
  uint16_t gate_ = 0;
  HRESULT result_ = S_OK;
};

}  // namespace tald
