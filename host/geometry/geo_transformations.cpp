/*
 * Keeps an ordered list of transformations, each a name with a factory code, and stores it as a
 * binary stream or as XML. Both readers build a new list aside and move it in at the end, so a
 * failure halfway leaves the old one whole. The dirty flag follows the list: changes set it, and a
 * Load, or a Save that asks for it, clears it.
 */
#include "host/geometry/geo_transformations.h"

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/stream_io.h"

namespace tald::host {

namespace {
constexpr uint16_t kVersion = 1;
// The least a transformation takes in a stream: its name's count and its code.
constexpr size_t kEntryBytes = 8;
}  // namespace

HRESULT GeoTransformations::get_Count(LONG* count) { return HandOut(static_cast<LONG>(items_.size()), count); }

HRESULT GeoTransformations::get_Element(LONG index, BSTR* name, LONG* factory_code) {
  RETURN_IF_NULL(name, E_POINTER);
  RETURN_IF_NULL(factory_code, E_POINTER);
  if (index < 0 || static_cast<size_t>(index) >= items_.size()) return E_INVALIDARG;
  return Barrier([&]() -> HRESULT {
    // The name goes first because its copy can fail; the code is then still unwritten.
    RETURN_IF_FAILED(BString(items_[index].name).CopyTo(name));
    *factory_code = items_[index].factory_code;
    return S_OK;
  });
}

HRESULT GeoTransformations::Add(BSTR name, LONG factory_code) {
  return Barrier([&] {
    items_.push_back({std::u16string(View(name)), factory_code});
    dirty_ = true;
    return S_OK;
  });
}

HRESULT GeoTransformations::RemoveAll() {
  items_.clear();
  dirty_ = true;
  return S_OK;
}

HRESULT GeoTransformations::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  RETURN_IF_FAILED(KvStreamWrite(stream, kVersion));
  RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(items_.size())));
  for (const auto& item : items_) {
    RETURN_IF_FAILED(WriteText(stream, item.name));
    RETURN_IF_FAILED(KvStreamWrite(stream, item.factory_code));
  }
  // Reached only when every write succeeded, so a failed Save leaves the flag alone.
  if (clear_dirty) dirty_ = false;
  return S_OK;
}

HRESULT GeoTransformations::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(ReadVersion(stream, kVersion));
    int32_t count = 0;
    // At 8 bytes an entry, a count of 3 needs at least 24 more bytes in the stream.
    RETURN_IF_FAILED(KvStreamReadCount(stream, kEntryBytes, count));
    std::vector<Transformation> read;
    for (int32_t i = 0; i < count; ++i) {
      Transformation item;
      RETURN_IF_FAILED(ReadText(stream, item.name));
      RETURN_IF_FAILED(KvStreamRead(stream, &item.factory_code));
      read.push_back(std::move(item));
    }
    items_ = std::move(read);
    dirty_ = false;
    return S_OK;
  });
}

HRESULT GeoTransformations::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(data->put_TypeName(u"ArrayOfGeoTransformation"_bstr));
    for (const auto& item : items_) {
      RETURN_IF_FAILED(data->AddString(u"Name"_bstr, BString(item.name).get()));
      RETURN_IF_FAILED(data->AddInteger(u"FactoryCode"_bstr, item.factory_code));
    }
    return S_OK;
  });
}

HRESULT GeoTransformations::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    LONG count = 0;
    RETURN_IF_FAILED(data->get_Count(&count));
    // Entries lie flat as name and code in turn: two transformations make four elements, names at
    // 0 and 2, codes at 1 and 3. An odd count means a broken pair.
    if (count % 2 != 0) return E_FAIL;
    std::vector<Transformation> read;
    for (LONG i = 0; i < count; i += 2) {
      BString name;
      Transformation item;
      RETURN_IF_FAILED(data->GetString(i, &name));
      RETURN_IF_FAILED(data->GetInteger(i + 1, &item.factory_code));
      item.name = name.str();
      read.push_back(std::move(item));
    }
    items_ = std::move(read);
    // Unlike Load, this leaves the object dirty, as the list has not come from its stream.
    dirty_ = true;
    return S_OK;
  });
}

}  // namespace tald::host
