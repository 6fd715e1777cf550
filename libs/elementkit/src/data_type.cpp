#include "elementkit/data_type.h"

#include "elementkit/catalog_path.h"
#include "kvcore/barrier.h"
#include "kvcore/create.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/messages.h"

namespace tald {

namespace {

constexpr LONG kErrorMessage = 100;

// A new error message; null when none can be made.
ComPtr<IGPMessage> ErrorMessage(std::u16string_view text) {
  ComPtr<IGPMessage> message;
  if (FAILED(KvCreateInstance(CLSID_GPMessage, message)) || !message) return nullptr;
  message->put_MessageType(kErrorMessage);
  message->put_Description(BString(text).get());
  return message;
}

// The verdict on something invalid: S_FALSE, and the message when the caller asked for one.
HRESULT Refuse(std::u16string_view text, IGPMessage** message) {
  if (!message) return S_FALSE;
  const ComPtr<IGPMessage> made = ErrorMessage(text);
  if (!made) return E_FAIL;
  *message = made.get();
  (*message)->AddRef();
  return S_FALSE;
}

HRESULT FilterArray(std::span<const CLSID> filters, IArray** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  ComPtr<IArray> array;
  HRESULT hr = KvCreateInstance(CLSID_ObjectArray, array);
  if (FAILED(hr)) return hr;
  if (!array) return E_FAIL;
  for (const CLSID& clsid : filters) {
    ComPtr<IUnknown> filter;
    if (SUCCEEDED(KvCreateInstance(clsid, filter)) && filter) {
      hr = array->Add(filter.get());
      if (FAILED(hr)) return hr;
    }
  }
  return array.CopyTo(out);
}

BString NameOf(IGPDataType* type) {
  BString name;
  if (type) type->get_Name(&name);
  return name;
}

}  // namespace

HRESULT GPDataType::get_Name(BSTR* name) { return BString(info_.name).CopyTo(name); }
HRESULT GPDataType::get_DisplayName(BSTR* display_name) { return display_name_.CopyTo(display_name); }

HRESULT GPDataType::get_ControlCLSID(IUID** control) {
  if (!control) return E_POINTER;
  *control = nullptr;
  ComPtr<IUIDGuid> id;
  HRESULT hr = KvCreateInstance(CLSID_UID, id);
  if (FAILED(hr) || !id) return E_FAIL;
  hr = id->SetGuid(&info_.control, 0);
  return FAILED(hr) ? hr : id.QueryTo(control);
}

HRESULT GPDataType::get_FullName(IName** full_name) {
  if (!full_name) return E_POINTER;
  *full_name = nullptr;
  ComPtr<IGPName> name;
  HRESULT hr = KvCreateInstance(CLSID_GPDataTypeName, name);
  if (FAILED(hr) || !name) return E_FAIL;
  name->put_Name(BString(info_.name).get());
  name->put_DisplayName(display_name_.get());
  if (ComPtr<IUnknown> factory; SUCCEEDED(KvCreateInstance(info_.factory, factory)))
    name->putref_Factory(factory.get());
  return name.QueryTo(full_name);
}

HRESULT GPDataType::get_HelpFile(BSTR* help_file) {
  return BString(DEConstants::c_taldDataTypeHelpfile).CopyTo(help_file);
}

HRESULT GPDataType::get_HelpContext(LONG* help_context) {
  if (!help_context) return E_POINTER;
  *help_context = 0;
  return S_OK;
}

// The type's metadata document is named after it.
HRESULT GPDataType::get_MetadataFile(BSTR* metadata_file) {
  if (!metadata_file) return E_POINTER;
  return Barrier([&] { return BString(std::u16string(info_.name) + u".xml").CopyTo(metadata_file); });
}

HRESULT GPDataType::CreateValue(BSTR text, IGPValue** value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  ComPtr<IGPValue> made;
  HRESULT hr = KvCreateInstance(info_.value, made);
  if (FAILED(hr)) return hr;
  if (!made) return E_FAIL;
  if (View(text).size() != 0) {
    hr = made->SetAsText(text, nullptr);
    if (FAILED(hr)) return hr;
  }
  return made.CopyTo(value);
}

HRESULT GPDataType::ValidateDataType(IGPDataType* other, IGPMessage** message) {
  if (message) *message = nullptr;
  if (!other) return E_INVALIDARG;
  return Barrier([&] {
    ComPtr<IUnknown> marker;
    if (other->QueryInterface(info_.marker, marker.put_void()) == S_OK) return S_OK;
    return Refuse(u"The data type " + NameOf(other).str() + u" is not a " + display_name_.str() + u".", message);
  });
}

HRESULT GPDataType::UnpackValue(IGPValue* value, IGPValue** unpacked) {
  if (!unpacked) return E_POINTER;
  *unpacked = value;
  if (value) value->AddRef();
  return S_OK;
}

HRESULT GPDataType::ValidateValue(IGPValue* value, IGPDomain*, IGPMessage** message) {
  if (message) *message = nullptr;
  if (!value) return E_INVALIDARG;
  return Barrier([&] {
    ComPtr<IGPValue> unpacked;
    HRESULT hr = UnpackValue(value, unpacked.put());
    if (FAILED(hr)) return hr;
    VARIANT_BOOL empty = VARIANT_FALSE;
    if (unpacked && SUCCEEDED(unpacked->IsEmpty(&empty)) && empty) return S_OK;
    ComPtr<IUnknown> element;
    if (unpacked && unpacked->QueryInterface(info_.element, element.put_void()) == S_OK) return S_OK;
    BString text;
    if (unpacked) unpacked->GetAsText(&text);
    return Refuse(u"The value " + text.str() + u" is not a " + display_name_.str() + u".", message);
  });
}

HRESULT GPDataType::Clone(IClone** clone) {
  if (!clone) return E_POINTER;
  *clone = nullptr;
  ComPtr<IClone> copy;
  const HRESULT hr = KvCreateInstance(info_.clsid, copy);
  if (FAILED(hr)) return hr;
  return copy ? copy.CopyTo(clone) : E_FAIL;
}

HRESULT GPDataType::Assign(IClone* source) {
  if (!source) return E_POINTER;
  const auto type = QueryOf<IGPDataType>(source);
  return type && NameOf(type.get()) == info_.name ? S_OK : E_INVALIDARG;
}

HRESULT GPDataType::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  if (!other || !equal) return E_POINTER;
  const auto type = QueryOf<IGPDataType>(other);
  *equal = type && NameOf(type.get()) == info_.name ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT GPDataType::IsIdentical(IClone* other, VARIANT_BOOL* identical) {
  if (!other || !identical) return E_POINTER;
  *identical = SameObject(static_cast<IClone*>(this), other) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT DataElementType::CreateOutputDataElement(BSTR catalog_path, BSTR name, IDataElement** element) {
  if (!element) return E_POINTER;
  *element = nullptr;
  return Barrier([&] {
    ComPtr<IDataElement> made;
    HRESULT hr = KvCreateInstance(info_.value, made);
    if (FAILED(hr)) return hr;
    if (!made) return E_FAIL;
    hr = made->put_CatalogPath(catalog_path);
    const BString own_name =
        View(name).empty() ? BString(GPCatalogPath(View(catalog_path)).File()) : BString(View(name));
    if (SUCCEEDED(hr)) hr = made->put_Name(own_name.get());
    return FAILED(hr) ? hr : made.CopyTo(element);
  });
}

HRESULT DataElementType::get_OpenGxObjectFilters(IArray** filters) { return FilterArray(info_.open_filters, filters); }
HRESULT DataElementType::get_SaveGxObjectFilters(IArray** filters) { return FilterArray(info_.save_filters, filters); }

}  // namespace tald
