#include "elements/raster_datasets.h"

#include <memory>

#include "elementkit/property.h"
#include "elements/raster_paths.h"
#include "frame/barrier.h"
#include "kvcore/create.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "kvcore/string.h"
#include "kvcore/versions.h"
#include "kvcore/xml_namespace.h"
#include "support/xml_elements.h"
#include "varnholt/host_classes.h"

namespace tald {

namespace {

constexpr uint16_t kNewestStreamVersion = 4;
constexpr size_t kVersionBytes = sizeof(uint16_t);
// One entry per document version step, and the one of the current desktop edition.
constexpr int16_t kSaveVersions[] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4};
constexpr int16_t kDesktopSaveVersions[] = {2};

// Stores `object` unless it is the one held already; no modified mark.
template <class I>
HRESULT Hold(I* object, ComPtr<I>& field) {
  if (field.get() != object) field = object;
  return S_OK;
}

// A deep copy of the object `get` hands out, as interface I; none when there is none or it can't be cloned.
template <class I, class Get>
ComPtr<I> CloneOf(Get&& get) {
  ComPtr<I> held;
  get(held.put());
  ComPtr<IClone> copy;
  if (const auto clone = held.template Query<IClone>(); clone && SUCCEEDED(clone->Clone(copy.put())))
    return copy.template Query<I>();
  return nullptr;
}

// FALSE when both objects are held and compare unequal; an object held on one side only is no difference.
bool DifferWhenBothHeld(IUnknown* mine, IUnknown* theirs) {
  if (!mine || !theirs) return false;
  const auto clone = QueryOf<IClone>(mine);
  VARIANT_BOOL equal = VARIANT_FALSE;
  return !clone || FAILED(clone->IsEqual(QueryOf<IClone>(theirs).get(), &equal)) || !equal;
}

// An object element: absent clears the held object, a failed read is answered.
template <class I>
HRESULT ReadHeld(IXMLSerializeData* data, BSTR name, BSTR type_name, ComPtr<I>& field) {
  ComPtr<IUnknown> object;
  const HRESULT hr = ReadOptionalObject(data, name, c_bstr_xml_ns_tald, type_name, object);
  if (FAILED(hr)) return hr;
  field = object.template Query<I>();
  return S_OK;
}

}  // namespace

DERasterDataset::DERasterDataset()
    : DEGeoDataset(CLSID_DERasterDataset, CLSID_DERasterDatasetType, u"DERasterDataset", taldDTRasterDataset) {}

// ---- IDERasterDataset2 ------------------------------------------------------------------------------------------

HRESULT DERasterDataset::get_Format(BSTR* format) { return property::Get(format_, format); }
HRESULT DERasterDataset::put_Format(BSTR format) { return property::Set(format, format_, modified_); }
HRESULT DERasterDataset::get_CompressionType(BSTR* type) { return property::Get(compression_type_, type); }
HRESULT DERasterDataset::put_CompressionType(BSTR type) { return property::Set(type, compression_type_, modified_); }
HRESULT DERasterDataset::get_SensorType(BSTR* type) { return property::Get(sensor_type_, type); }
HRESULT DERasterDataset::put_SensorType(BSTR type) { return property::Set(type, sensor_type_, modified_); }
HRESULT DERasterDataset::get_BandCount(LONG* count) { return property::Get(band_count_, count); }
HRESULT DERasterDataset::put_BandCount(LONG count) { return property::Set(count, band_count_, modified_); }
HRESULT DERasterDataset::get_Permanent(VARIANT_BOOL* permanent) { return property::Get(permanent_, permanent); }
HRESULT DERasterDataset::put_Permanent(VARIANT_BOOL permanent) {
  return property::Set(permanent, permanent_, modified_);
}
HRESULT DERasterDataset::get_DelegatedValidationText(BSTR* text) {
  return property::Get(delegated_validation_text_, text);
}
HRESULT DERasterDataset::put_DelegatedValidationText(BSTR text) {
  bool unmarked = false;
  return property::Set(text, delegated_validation_text_, unmarked);
}
HRESULT DERasterDataset::get_Properties(IPropertySet** properties) {
  RETURN_IF_NULL(properties, E_POINTER);
  *properties = nullptr;
  return properties_ ? properties_.CopyTo(properties) : S_OK;
}
HRESULT DERasterDataset::putref_Properties(IPropertySet* properties) { return Hold(properties, properties_); }
HRESULT DERasterDataset::get_StorageDef(IRasterStorageDef** storage) {
  RETURN_IF_NULL(storage, E_POINTER);
  *storage = nullptr;
  return storage_def_ ? storage_def_.CopyTo(storage) : S_OK;
}
HRESULT DERasterDataset::putref_StorageDef(IRasterStorageDef* storage) { return Hold(storage, storage_def_); }
HRESULT DERasterDataset::get_MdInfo(IMultidimensionalInfo** info) {
  RETURN_IF_NULL(info, E_POINTER);
  *info = nullptr;
  if (!md_info_) return S_FALSE;
  return md_info_.CopyTo(info);
}
HRESULT DERasterDataset::putref_MdInfo(IMultidimensionalInfo* info) { return Hold(info, md_info_); }

// ---- Name and path ----------------------------------------------------------------------------------------------

HRESULT DERasterDataset::get_FullName(IName** name) {
  RETURN_IF_NULL(name, E_POINTER);
  return Barrier([&] {
    const RasterSourceName source = ClassifyRasterSource(catalog_path_.view());
    switch (source.kind) {
      case RasterSourceName::Kind::kNone:
        return S_FALSE;
      case RasterSourceName::Kind::kOrdinary:
        return DEGeoDataset::get_FullName(name);
      case RasterSourceName::Kind::kSpecial:
        break;
    }
    return MakeRasterSourceName(source, static_cast<IDERasterDataset*>(this), name);
  });
}

HRESULT DERasterDataset::SetCatalogPath(BSTR path) {
  return Barrier([&] {
    const RasterCatalogPath prepared = PrepareRasterCatalogPath(View(path));
    if (prepared.format) RETURN_IF_FAILED(put_Format(BString(*prepared.format).get()));
    return DEGeoDataset::SetCatalogPath(BString(std::u16string_view(prepared.path)).get());
  });
}

HRESULT DERasterDataset::get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) {
  return property::Get(required_version_, version);
}

// ---- IGPDescribe ------------------------------------------------------------------------------------------------

HRESULT DERasterDataset::Describe(BSTR name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return Barrier([&]() -> HRESULT {
    const auto is = [&](std::u16string_view own) { return CompareNoCase(View(name), own) == 0; };
    if (is(u"Format")) return DescribeString(format_, value);
    if (is(u"CompressionType")) return DescribeString(compression_type_, value);
    if (is(u"SensorType")) return DescribeString(sensor_type_, value);
    if (is(u"BandCount")) return DescribeLong(band_count_, value);
    if (is(u"Permanent")) return DescribeBoolean(permanent_, value);
    const HRESULT hr = DEGeoDataset::Describe(name, value);
    if (hr != S_FALSE) return hr;
    // A dataset of a single band describes the band's properties as its own.
    const auto children = children_.Query<IArray>();
    LONG count = 0;
    if (!children || FAILED(children->get_Count(&count)) || count != 1) return hr;
    ComPtr<IUnknown> child;
    children->get_Element(0, child.put());
    const auto describe = child.Query<IGPDescribe>();
    return describe ? describe->Describe(name, value) : hr;
  });
}

// ---- IClone -------------------------------------------------------------------------------------------------------

HRESULT DERasterDataset::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  if (SameObject(static_cast<IClone*>(this), source)) return S_OK;
  const auto raster = QueryOf<IDERasterDataset>(source);
  if (!raster) return E_INVALIDARG;
  return Barrier([&] {
    raster->get_Format(&format_);
    raster->get_CompressionType(&compression_type_);
    raster->get_SensorType(&sensor_type_);
    raster->get_BandCount(&band_count_);
    raster->get_Permanent(&permanent_);
    const auto ex = QueryOf<IDERasterDatasetEx>(source);
    const auto md = QueryOf<IMultidimensionalInfoContainerPS>(source);
    const auto second = QueryOf<IDERasterDataset2>(source);
    auto storage = CloneOf<IRasterStorageDef>([&](IRasterStorageDef** out) {
      if (ex) ex->get_StorageDef(out);
    });
    auto info = CloneOf<IMultidimensionalInfo>([&](IMultidimensionalInfo** out) {
      if (md) md->get_MdInfo(out);
    });
    auto properties = CloneOf<IPropertySet>([&](IPropertySet** out) {
      if (second) second->get_Properties(out);
    });
    // The base copies the whole stream form; the text that is never copied and the mark stay as they were.
    const BString delegated = delegated_validation_text_;
    const bool was_modified = modified_;
    const HRESULT hr = DEGeoDataset::Assign(source);
    storage_def_ = std::move(storage);
    md_info_ = std::move(info);
    properties_ = std::move(properties);
    delegated_validation_text_ = delegated;
    modified_ = was_modified;
    return hr;
  });
}

HRESULT DERasterDataset::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  return Barrier([&] {
    const auto raster = QueryOf<IDERasterDataset>(other);
    if (!raster) return S_OK;
    BString texts[3];
    LONG band_count = 0;
    VARIANT_BOOL permanent = VARIANT_FALSE;
    raster->get_Format(&texts[0]);
    raster->get_CompressionType(&texts[1]);
    raster->get_SensorType(&texts[2]);
    raster->get_BandCount(&band_count);
    raster->get_Permanent(&permanent);
    if (CompareNoCase(texts[0].view(), format_.view()) != 0 ||
        CompareNoCase(texts[1].view(), compression_type_.view()) != 0 ||
        CompareNoCase(texts[2].view(), sensor_type_.view()) != 0 || band_count != band_count_ ||
        permanent != permanent_)
      return S_OK;
    ComPtr<IRasterStorageDef> storage;
    if (const auto ex = QueryOf<IDERasterDatasetEx>(other)) ex->get_StorageDef(storage.put());
    if (static_cast<bool>(storage) != static_cast<bool>(storage_def_)) return S_OK;
    if (DifferWhenBothHeld(storage_def_.Query<IUnknown>().get(), storage.Query<IUnknown>().get())) return S_OK;
    ComPtr<IMultidimensionalInfo> info;
    if (const auto md = QueryOf<IMultidimensionalInfoContainerPS>(other)) md->get_MdInfo(info.put());
    if (DifferWhenBothHeld(md_info_.Query<IUnknown>().get(), info.Query<IUnknown>().get())) return S_OK;
    ComPtr<IPropertySet> properties;
    if (const auto second = QueryOf<IDERasterDataset2>(other)) second->get_Properties(properties.put());
    if (DifferWhenBothHeld(properties_.Query<IUnknown>().get(), properties.Query<IUnknown>().get())) return S_OK;
    // The geo dataset parts compare as the base writes them; the own part was compared above.
    return IsEqualBasePart(other, kVersionBytes, equal);
  });
}

// ---- IPersistStream -----------------------------------------------------------------------------------------------

HRESULT DERasterDataset::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    const int16_t version =
        KvStreamGetQelSaveVersion(KvStreamGetDocumentVersion(stream), 16, kSaveVersions, 1, kDesktopSaveVersions);
    const bool was_modified = modified_;
    HRESULT hr = FAILED(KvStreamWrite(stream, version)) ? E_FAIL : S_OK;
    if (SUCCEEDED(hr) && FAILED(DEGeoDataset::Save(stream, clear_dirty))) hr = E_FAIL;
    if (SUCCEEDED(hr)) hr = SaveOwn(stream, static_cast<uint16_t>(version), clear_dirty);
    modified_ = SUCCEEDED(hr) && clear_dirty ? false : was_modified;
    return FAILED(hr) ? hr : S_OK;
  });
}

HRESULT DERasterDataset::SaveOwn(IStream* stream, uint16_t version, BOOL clear_dirty) {
  if (FAILED(String(format_).Write(stream)) || FAILED(String(compression_type_).Write(stream)) ||
      FAILED(String(sensor_type_).Write(stream)) || FAILED(KvStreamWrite(stream, static_cast<int32_t>(band_count_))) ||
      FAILED(KvStreamWrite(stream, permanent_)))
    return E_FAIL;
  if (version >= 2) RETURN_IF_FAILED(SaveHeldObject(storage_def_.Query<IUnknown>().get(), stream, clear_dirty));
  if (version >= 3) RETURN_IF_FAILED(SaveHeldObject(md_info_.Query<IUnknown>().get(), stream, clear_dirty));
  if (version >= 4) RETURN_IF_FAILED(SaveHeldObject(properties_.Query<IUnknown>().get(), stream, clear_dirty));
  return S_OK;
}

HRESULT DERasterDataset::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    uint16_t version = 0;
    if (FAILED(KvStreamRead(stream, &version)) || version > kNewestStreamVersion) return E_FAIL;
    const bool was_modified = modified_;
    HRESULT hr = FAILED(DEGeoDataset::Load(stream)) ? E_FAIL : S_OK;
    if (SUCCEEDED(hr)) hr = LoadOwn(stream, version);
    modified_ = SUCCEEDED(hr) ? false : was_modified;
    return FAILED(hr) ? hr : S_OK;
  });
}

HRESULT DERasterDataset::LoadOwn(IStream* stream, uint16_t version) {
  for (BString* text : {std::addressof(format_), std::addressof(compression_type_), std::addressof(sensor_type_)}) {
    String read;
    if (FAILED(read.Read(stream))) return E_FAIL;
    *text = BString(read);
  }
  int32_t band_count = 0;
  if (FAILED(KvStreamRead(stream, &band_count))) return E_FAIL;
  band_count_ = band_count;
  if (FAILED(KvStreamRead(stream, &permanent_))) return E_FAIL;
  if (version >= 2) {
    storage_def_ = nullptr;
    RETURN_IF_FAILED(LoadObject(storage_def_.put(), stream));
  }
  if (version >= 3) {
    md_info_ = nullptr;
    RETURN_IF_FAILED(LoadObject(md_info_.put(), stream));
  }
  if (version >= 4) {
    properties_ = nullptr;
    RETURN_IF_FAILED(LoadObject(properties_.put(), stream));
  }
  return S_OK;
}

// ---- IXMLSerialize ------------------------------------------------------------------------------------------------

HRESULT DERasterDataset::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    XmlWriter xml(data, u"DERasterDataset"_bstr);
    RETURN_IF_FAILED(xml.Result());
    RETURN_IF_FAILED(DEGeoDataset::Serialize(data));
    if (!ExtendedElementsOpen()) return S_OK;
    ComPtr<IUnknown> storage = storage_def_.Query<IUnknown>();
    ComPtr<IUnknown> info = md_info_.Query<IUnknown>();
    ComPtr<IUnknown> properties = properties_.Query<IUnknown>();
    return xml.Optional(u"Format"_bstr, format_)
        .Optional(u"CompressionType"_bstr, compression_type_)
        .Optional(u"SensorType"_bstr, sensor_type_)
        .Optional(u"BandCount"_bstr, band_count_)
        .Optional(u"Permanent"_bstr, permanent_)
        .WhenSet(u"StorageDef"_bstr, XmlObject<IUnknown>{storage, u"RasterStorageDef"_bstr})
        .WhenSet(u"MdInfo"_bstr, XmlObject<IUnknown>{info, u"MdInfo"_bstr})
        .WhenSet(u"Properties"_bstr, XmlObject<IUnknown>{properties, u"Properties"_bstr})
        .Result();
  });
}

HRESULT DERasterDataset::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(DEGeoDataset::Deserialize(data));
    if (!ExtendedElementsOpen()) return S_OK;
    for (auto [name, text] : {std::pair{u"Format"_bstr, std::addressof(format_)},
                              std::pair{u"CompressionType"_bstr, std::addressof(compression_type_)},
                              std::pair{u"SensorType"_bstr, std::addressof(sensor_type_)}})
      if (ReadOptionalString(data, name, *text) != S_OK) return E_FAIL;
    if (ReadOptionalInt(data, u"BandCount"_bstr, band_count_) != S_OK) return E_FAIL;
    if (ReadOptionalBool(data, u"Permanent"_bstr, permanent_) != S_OK) return E_FAIL;
    RETURN_IF_FAILED(ReadHeld(data, u"StorageDef"_bstr, u"RasterStorageDef"_bstr, storage_def_));
    RETURN_IF_FAILED(ReadHeld(data, u"MdInfo"_bstr, u"MdInfo"_bstr, md_info_));
    RETURN_IF_FAILED(ReadHeld(data, u"Properties"_bstr, u"Properties"_bstr, properties_));
    return S_OK;
  });
}

// ---- The data type ----------------------------------------------------------------------------------------------

HRESULT DERasterDatasetTypeBase::ValidateValue(IGPValue* value, IGPDomain* domain, IGPMessage** message) {
  RETURN_IF_NULL(message, E_POINTER);
  *message = nullptr;
  RETURN_IF_NULL(value, E_INVALIDARG);
  return Barrier([&] {
    ComPtr<IGPValue> unpacked;
    RETURN_IF_FAILED(UnpackValue(value, unpacked.put()));
    const auto raster = unpacked.Query<IDERasterDataset2>();
    if (!raster) return DEGeoDatasetType::ValidateValue(value, domain, message);
    BString delegated;
    BString path;
    raster->get_DelegatedValidationText(&delegated);
    if (const auto element = unpacked.Query<IDataElement>()) element->get_CatalogPath(&path);
    String trimmed(path);
    trimmed.TrimLeft();
    if (delegated.empty() && !trimmed.view().starts_with(u'{'))
      return DEGeoDatasetType::ValidateValue(value, domain, message);
    ComPtr<IGPDataType> delegate;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_RasterValidationType, delegate));
    RETURN_IF_NULL(delegate, E_FAIL);
    return delegate->ValidateValue(value, domain, message);
  });
}

}  // namespace tald
