#include "elementkit/gp_name.h"

#include "elementkit/property.h"
#include "kvcore/barrier.h"
#include "kvcore/create.h"
#include "kvcore/stream_io.h"
#include "part_forms.h"

namespace tald {

namespace {
constexpr uint16_t kNamePartVersion = 1;

}  // namespace

using property::Get;
using property::Set;

void GPName::Parts(PartVisitor& v) {
  v.Text({u"Name", nullptr, nullptr}, name_);
  v.Text({u"DisplayName", nullptr, nullptr}, display_name_);
  v.Text({u"Description", nullptr, nullptr}, description_);
  v.Text({u"Category", nullptr, nullptr}, category_);
  v.Guid({u"FactoryCLSID", nullptr, nullptr}, factory_clsid_);
}

HRESULT GPName::put_NameString(BSTR name_string) { return Set(name_string, name_, dirty_); }
HRESULT GPName::get_NameString(BSTR* name_string) { return Get(name_, name_string); }

HRESULT GPName::Open(IUnknown** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  return E_NOTIMPL;
}

// Any factory knows its class through IPersist; one that doesn't leaves the stored identifier.
HRESULT GPName::RefreshFactoryCLSID() {
  CLSID clsid{};
  if (const auto persist = factory_.Query<IPersist>(); persist && SUCCEEDED(persist->GetClassID(&clsid)))
    factory_clsid_ = clsid;
  return S_OK;
}

HRESULT GPName::get_Name(BSTR* name) { return Get(name_, name); }
HRESULT GPName::put_Name(BSTR name) { return Set(name, name_, dirty_); }
HRESULT GPName::get_DisplayName(BSTR* display_name) { return Get(display_name_, display_name); }
HRESULT GPName::put_DisplayName(BSTR display_name) { return Set(display_name, display_name_, dirty_); }
HRESULT GPName::get_Description(BSTR* description) { return Get(description_, description); }
HRESULT GPName::put_Description(BSTR description) { return Set(description, description_, dirty_); }
HRESULT GPName::get_Category(BSTR* category) { return Get(category_, category); }
HRESULT GPName::put_Category(BSTR category) { return Set(category, category_, dirty_); }

HRESULT GPName::get_Factory(IUnknown** factory) {
  if (!factory) return E_POINTER;
  *factory = nullptr;
  ResolveFactory();
  return factory_.CopyTo(factory);
}

HRESULT GPName::putref_Factory(IUnknown* factory) {
  factory_ = factory;
  dirty_ = true;
  return RefreshFactoryCLSID();
}

HRESULT GPName::ResolveFactory() {
  if (factory_) return S_OK;
  if (IsEqualGUID(factory_clsid_, GUID{})) return S_FALSE;
  ComPtr<IUnknown> made;
  const HRESULT hr = KvCreateInstance(factory_clsid_, made);
  if (FAILED(hr)) return hr;
  factory_ = std::move(made);
  return factory_ ? S_OK : E_FAIL;
}

void GPName::SetFactoryCLSID(const CLSID& clsid) {
  factory_clsid_ = clsid;
  factory_ = nullptr;
}

HRESULT GPName::Serialize(IXMLSerializeData* data) {
  if (!data) return E_POINTER;
  return Barrier([&] {
    RefreshFactoryCLSID();
    XmlOut out(data);
    Parts(out);
    return out.Result();
  });
}

// The name read back holds only its factory's identifier, until it is asked for the factory.
HRESULT GPName::Deserialize(IXMLSerializeData* data) {
  if (!data) return E_POINTER;
  return Barrier([&] {
    const CLSID before = factory_clsid_;
    XmlIn in(data);
    Parts(in);
    if (FAILED(in.Result())) return in.Result();
    if (!IsEqualGUID(before, factory_clsid_)) factory_ = nullptr;
    return S_OK;
  });
}

HRESULT GPName::IsDirty() { return dirty_ ? S_OK : S_FALSE; }

HRESULT GPName::Load(IStream* stream) {
  if (!stream) return E_POINTER;
  return Barrier([&] {
    uint16_t version = 0;
    HRESULT hr = KvStreamRead(stream, &version);
    if (FAILED(hr)) return hr;
    if (version > kNamePartVersion) return E_FAIL;
    const CLSID before = factory_clsid_;
    StreamIn in(stream);
    Parts(in);
    if (FAILED(in.Result())) return in.Result();
    if (!IsEqualGUID(before, factory_clsid_)) factory_ = nullptr;
    dirty_ = false;
    return S_OK;
  });
}

HRESULT GPName::Save(IStream* stream, BOOL clear_dirty) {
  if (!stream) return E_POINTER;
  return Barrier([&] {
    RefreshFactoryCLSID();
    HRESULT hr = KvStreamWrite(stream, kNamePartVersion);
    if (FAILED(hr)) return hr;
    StreamOut out(stream, clear_dirty);
    Parts(out);
    if (FAILED(out.Result())) return out.Result();
    if (clear_dirty) dirty_ = false;
    return S_OK;
  });
}

HRESULT GPName::GetSizeMax(ULARGE_INTEGER*) { return E_NOTIMPL; }

std::pair<BString, BString> ElementKitUtil::try_localize_datatype(std::u16string_view) { return {}; }

}  // namespace tald
