#include "values/schema/workspace_definition.h"

#include "kvcore/create.h"
#include "kvcore/xml_namespace.h"
#include "support/enum_texts.h"
#include "support/xml_elements.h"
#include "varnholt/host_classes.h"

namespace tald {

namespace {

ComPtr<IArray> NewObjectArray() {
  ComPtr<IArray> array;
  KvCreateInstance(CLSID_ObjectArray, array);
  return array;
}

// The array writes itself, its items under the given type name in the module's namespace. An array that
// can't be told is written as it is.
HRESULT AddArray(IXMLSerializeData* data, BSTR name, IArray* array, BSTR item_type) {
  if (const ComPtr<IXMLArrayItemType> items = QueryOf<IXMLArrayItemType>(array)) {
    items->put_ItemTypeName(item_type);
    items->put_ItemNamespace(c_bstr_xml_ns_tald);
  }
  return data->AddObject(name, array);
}

// A required array: absent or unreadable fails the read; an element without an array leaves none.
HRESULT ReadArray(IXMLSerializeData* data, BSTR name, BSTR array_type, ComPtr<IArray>& target) {
  ComPtr<IUnknown> read;
  if (ReadOptionalObject(data, name, c_bstr_xml_ns_tald, array_type, read) != S_OK) return E_FAIL;
  target = read.Query<IArray>();
  return S_OK;
}

// An optional object: absent drops what was held; a failed read is the answer.
template <class I>
HRESULT ReadHeld(IXMLSerializeData* data, BSTR name, BSTR type_name, ComPtr<I>& target) {
  ComPtr<IUnknown> read;
  const HRESULT hr = ReadOptionalObject(data, name, c_bstr_xml_ns_tald, type_name, read);
  if (FAILED(hr)) return hr;
  target = read.Query<I>();
  return S_OK;
}

}  // namespace

WorkspaceDefinition::WorkspaceDefinition() : datasets_(NewObjectArray()), domains_(NewObjectArray()) {}

HRESULT WorkspaceDefinition::get_Metadata(IPropertySet** metadata) {
  RETURN_IF_NULL(metadata, E_POINTER);
  *metadata = nullptr;
  if (!metadata_) return S_FALSE;
  return metadata_.QueryTo(metadata);
}

// Metadata is kept as the XML property set it is; any other property set leaves none.
HRESULT WorkspaceDefinition::put_Metadata(IPropertySet* metadata) {
  metadata_ = QueryOf<IXmlPropertySet>(metadata);
  return S_OK;
}

// The first failed add is the answer: a document with a hole in it is no definition.
HRESULT WorkspaceDefinition::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    const auto type = enum_texts::kWorkspaceType.TextOf(type_).value_or(enum_texts::kWorkspaceType.fallback_text);
    RETURN_IF_FAILED(data->put_TypeName(u"WorkspaceDefinition"_bstr));
    RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
    RETURN_IF_FAILED(data->AddString(u"WorkspaceType"_bstr, BString(type).get()));
    RETURN_IF_FAILED(data->AddString(u"Version"_bstr, version_.get()));
    RETURN_IF_FAILED(AddArray(data, u"Domains"_bstr, domains_.get(), u"Domain"_bstr));
    if (sequences_) RETURN_IF_FAILED(AddArray(data, u"Sequences"_bstr, sequences_.get(), u"Sequence"_bstr));
    RETURN_IF_FAILED(AddArray(data, u"DatasetDefinitions"_bstr, datasets_.get(), u"DataElement"_bstr));
    if (metadata_) RETURN_IF_FAILED(data->AddObject(u"Metadata"_bstr, metadata_.get()));
    if (replica_) RETURN_IF_FAILED(data->AddObject(u"GPReplica"_bstr, replica_.get()));
    return S_OK;
  });
}

HRESULT WorkspaceDefinition::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    BString text;
    if (ReadOptionalString(data, u"WorkspaceType"_bstr, text) != S_OK) return E_FAIL;
    const auto type = enum_texts::kWorkspaceType.ValueOf(text.view());  // letter case counts
    if (!type) return E_FAIL;
    type_ = static_cast<taldWorkspaceType>(*type);
    if (ReadOptionalString(data, u"Version"_bstr, version_) != S_OK) return E_FAIL;
    RETURN_IF_FAILED(ReadArray(data, u"Domains"_bstr, u"ArrayOfDomain"_bstr, domains_));
    LONG index = 0;
    const HRESULT has_sequences = FindElement(data, u"Sequences"_bstr, &index);
    RETURN_IF_FAILED(has_sequences);
    if (has_sequences == S_OK) {
      RETURN_IF_FAILED(ReadArray(data, u"Sequences"_bstr, u"ArrayOfSequence"_bstr, sequences_));
    }
    RETURN_IF_FAILED(ReadArray(data, u"DatasetDefinitions"_bstr, u"ArrayOfDataElement"_bstr, datasets_));
    RETURN_IF_FAILED(ReadHeld(data, u"Metadata"_bstr, u"XmlPropertySet"_bstr, metadata_));
    return ReadHeld(data, u"GPReplica"_bstr, u"GPReplica"_bstr, replica_);
  });
}

}  // namespace tald
