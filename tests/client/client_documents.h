// Real documents for a client's tests: the host's XML writer and reader and its JSON objects.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "com_client.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"

namespace tald::test {

// The attributes of a document's root element in the current release's namespace.
inline constexpr char16_t kRoot[] =
    u" xmlns=\"urn:varnholt:schema:12.3\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

class DocumentClient {
 protected:
  std::u16string Xml(IUnknown* object) {
    BString text;
    EXPECT_EQ(writer_->WriteObject(object, &text), S_OK);
    return text.str();
  }
  template <class I>
  ComPtr<I> FromXml(const std::u16string& text, const char16_t* type) {
    ComPtr<IUnknown> object;
    EXPECT_EQ(ReadXml(text, type, object), S_OK);
    return object.template Query<I>();
  }
  HRESULT ReadXml(const std::u16string& text, const char16_t* type, ComPtr<IUnknown>& object) {
    return reader_->ReadObject(BString(text).get(), BString(u"urn:varnholt:schema:12.3").get(), BString(type).get(),
                               object.put());
  }
  static std::u16string Json(IUnknown* object, IPropertySet* options = Options().get()) {
    auto json = Create<IJSONObjectEx>(CLSID_JSONObject);
    EXPECT_EQ(QueryOf<IJSONObjectSerialize>(object)->SerializeJSONObject(options, json.get()), S_OK);
    BString text;
    EXPECT_EQ(json->ToText(&text), S_OK);
    return text.str();
  }
  static HRESULT FromJson(IUnknown* object, const std::u16string& text) {
    auto json = Create<IJSONObjectEx>(CLSID_JSONObject);
    EXPECT_EQ(json->FromText(BString(text).get()), S_OK);
    return QueryOf<IJSONObjectSerialize>(object)->DeserializeJSONObject(Options().get(), json.get());
  }
  static ComPtr<IPropertySet> Options() { return Create<IPropertySet>(CLSID_PropertySet); }
  static bool Equal(IUnknown* a, IUnknown* b) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal);
    return equal == VARIANT_TRUE;
  }

  ComPtr<IXMLWriter> writer_ = Create<IXMLWriter>(CLSID_XMLWriter);
  ComPtr<IXMLObjectReader> reader_ = Create<IXMLObjectReader>(CLSID_XMLReader);
};

}  // namespace tald::test
