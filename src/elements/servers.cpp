/*
 * Makes the one-filter arrays behind the server types and implements the server connection, a name
 * and an address that can be described, streamed, written as XML, copied and compared. Methods
 * that cover the whole value treat the two texts here and leave the rest to DataElement, with
 * which they share name_, modified_ and empty_. Save and Load keep one stream layout, and
 * Serialize and Deserialize one pair of element names, so a change on one side needs the same
 * change on the other.
 */
#include "elements/servers.h"

#include <utility>

#include "frame/barrier.h"
#include "kvcore/create.h"
#include "kvcore/stream_io.h"
#include "kvcore/string.h"
#include "support/xml_elements.h"
#include "varnholt/host_classes.h"

namespace tald {

namespace {
constexpr uint16_t kConnectionVersion = 1;

// The connection's own setters store without marking the value modified.
HRESULT StoreCopy(BSTR text, BString& field) {
  return Barrier([&] {
    // The copy is complete before the field changes, so running out of memory leaves the old text
    // in place.
    BString copy = BString::CopyOf(text);
    if (!copy.get()) return E_OUTOFMEMORY;
    field = std::move(copy);
    return S_OK;
  });
}
}  // namespace

HRESULT ServerFilterArray(const CLSID& filter, IArray** filters) {
  RETURN_IF_NULL(filters, E_POINTER);
  *filters = nullptr;
  ComPtr<IUnknown> made;
  // A filter class that can't be created, for instance one not registered on this machine, gives
  // S_OK with a null array, so callers must test the pointer as well as the result. A failing Add,
  // by contrast, is reported.
  if (FAILED(KvCreateInstance(filter, made)) || !made) return S_OK;
  ComPtr<IArray> array;
  if (FAILED(KvCreateInstance(CLSID_ObjectArray, array)) || !array) return S_OK;
  RETURN_IF_FAILED(array->Add(made.get()));
  return array.CopyTo(filters);
}

// ---- DEServerConnection -------------------------------------------------------------------------------------------

HRESULT DEServerConnection::get_Name(BSTR* name) { return name_.CopyTo(name); }

HRESULT DEServerConnection::put_Name(BSTR name) { return StoreCopy(name, name_); }

HRESULT DEServerConnection::get_URL(BSTR* url) { return url_.CopyTo(url); }

HRESULT DEServerConnection::put_URL(BSTR url) { return StoreCopy(url, url_); }

HRESULT DEServerConnection::Describe(BSTR name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  if (CompareNoCase(View(name), u"Name") == 0) return DescribeString(name_, value);
  if (CompareNoCase(View(name), u"URL") == 0) return DescribeString(url_, value);
  return DataElement::Describe(name, value);
}

HRESULT DEServerConnection::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    return KeepingMarkOnFailure([&] {
      RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int16_t>(kConnectionVersion)));
      RETURN_IF_FAILED(DataElement::Save(stream, clear_dirty));
      RETURN_IF_FAILED(String(name_.view()).Write(stream));
      return String(url_.view()).Write(stream);
    });
  });
}

HRESULT DEServerConnection::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    uint16_t version = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &version));
    // A version above 1 is refused before any member is touched; 0 and 1 are read alike.
    if (version > kConnectionVersion) return E_FAIL;
    return KeepingMarkOnFailure([&] {
      String name;
      String url;
      RETURN_IF_FAILED(DataElement::Load(stream));
      RETURN_IF_FAILED(name.Read(stream));
      RETURN_IF_FAILED(url.Read(stream));
      // Both texts are complete before either is stored, so a truncated stream can't pair a new
      // name with an old address.
      name_ = BString(name.view());
      url_ = BString(url.view());
      modified_ = false;
      return S_OK;
    });
  });
}

HRESULT DEServerConnection::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  if (empty_) return S_OK;
  return Barrier([&] {
    XmlWriter xml(data, u"DEServerConnection"_bstr);
    RETURN_IF_FAILED(xml.Result());
    RETURN_IF_FAILED(DataElement::Serialize(data));
    return xml.Optional(u"Name"_bstr, name_).Optional(u"URL"_bstr, url_).Result();
  });
}

// An absent element empties its member; a read error leaves both as they were.
HRESULT DEServerConnection::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(DataElement::Deserialize(data));
    // Tested only after the base has read its part; for an empty value the name and address held
    // stay as they are.
    if (empty_) return S_OK;
    BString name;
    BString url;
    RETURN_IF_FAILED(ReadOptionalString(data, u"Name"_bstr, name));
    RETURN_IF_FAILED(ReadOptionalString(data, u"URL"_bstr, url));
    name_ = std::move(name);
    url_ = std::move(url);
    return S_OK;
  });
}

HRESULT DEServerConnection::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  const auto connection = QueryOf<IDEServerConnection>(source);
  if (!connection) return E_INVALIDARG;
  BString name;
  BString url;
  RETURN_IF_FAILED(connection->get_Name(&name));
  RETURN_IF_FAILED(connection->get_URL(&url));
  // Both getters have succeeded by now, so a source that fails on the second changes neither text.
  name_ = std::move(name);
  url_ = std::move(url);
  return DataElement::Assign(source);
}

HRESULT DEServerConnection::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  if (!other || !equal) return E_POINTER;
  *equal = VARIANT_FALSE;
  const auto connection = QueryOf<IDEServerConnection>(other);
  if (!connection) return S_OK;
  return Barrier([&] {
    BString name;
    BString url;
    // A text that can't be read counts as a difference, not an error.
    if (FAILED(connection->get_Name(&name)) || FAILED(connection->get_URL(&url))) return S_OK;
    if (name.CompareNoCase(name_.view()) != 0 || url.CompareNoCase(url_.view()) != 0) return S_OK;
    // The base compares whole stream forms, which carry both texts: it sees the other's, as they already agree.
    BString own_name = std::exchange(name_, std::move(name));
    // With "GIS1" here and "gis1" there, the stream forms would differ by case alone. So the
    // other's spelling is lent to this object for the base's comparison, and its own is put back
    // before returning.
    BString own_url = std::exchange(url_, std::move(url));
    const HRESULT hr = DataElement::IsEqual(other, equal);
    name_ = std::move(own_name);
    url_ = std::move(own_url);
    return hr;
  });
}

}  // namespace tald
