// DataElement: a named, typed description of a dataset at a catalog path, with its children, its name objects
// and its metadata.
//
// Its part, in order: Type, Name, CatalogPath (texts); Children (an array of elements); ChildrenExpanded,
// MetadataRetrieved, FullPropsRetrieved (flags); FullName, FullParentName (name objects); Metadata (a property
// set).
#pragma once

#include "elementkit/gp_value.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"

namespace tald {

class DataElement : public GPValue, public IDataElement, public IDataElementImpl, public IMetadata {
 public:
  using GPValue::DeserializeJSONObject;
  using GPValue::SerializeJSONObject;

  // IDataElement
  HRESULT STDMETHODCALLTYPE get_Type(BSTR* type) override;
  HRESULT STDMETHODCALLTYPE put_Type(BSTR type) override;
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_CatalogPath(BSTR* catalog_path) override;
  // A path makes the value non-empty; an empty one makes it empty.
  HRESULT STDMETHODCALLTYPE put_CatalogPath(BSTR catalog_path) override;
  HRESULT STDMETHODCALLTYPE get_Children(IArray** children) override;
  HRESULT STDMETHODCALLTYPE putref_Children(IArray* children) override;
  HRESULT STDMETHODCALLTYPE get_ChildrenExpanded(VARIANT_BOOL* expanded) override;
  HRESULT STDMETHODCALLTYPE put_ChildrenExpanded(VARIANT_BOOL expanded) override;
  HRESULT STDMETHODCALLTYPE get_MetadataRetrieved(VARIANT_BOOL* retrieved) override;
  HRESULT STDMETHODCALLTYPE put_MetadataRetrieved(VARIANT_BOOL retrieved) override;
  HRESULT STDMETHODCALLTYPE get_FullPropsRetrieved(VARIANT_BOOL* retrieved) override;
  HRESULT STDMETHODCALLTYPE put_FullPropsRetrieved(VARIANT_BOOL retrieved) override;
  HRESULT STDMETHODCALLTYPE GetPath(BSTR* path) override;
  HRESULT STDMETHODCALLTYPE GetFile(BSTR* file) override;
  HRESULT STDMETHODCALLTYPE GetBaseName(BSTR* base_name) override;
  HRESULT STDMETHODCALLTYPE GetExtension(BSTR* extension) override;

  // IDataElementImpl
  HRESULT STDMETHODCALLTYPE get_FullName(IName** full_name) override;
  HRESULT STDMETHODCALLTYPE putref_FullName(IName* full_name) override;
  HRESULT STDMETHODCALLTYPE get_FullParentName(IName** parent_name) override;
  HRESULT STDMETHODCALLTYPE putref_FullParentName(IName* parent_name) override;
  // Only the path: the value's emptiness and its modified mark stay as they are.
  HRESULT STDMETHODCALLTYPE SetCatalogPath(BSTR catalog_path) override;

  // IMetadata. Synchronizing has nothing to read here: the metadata is what was put.
  HRESULT STDMETHODCALLTYPE get_Metadata(IPropertySet** metadata) override;
  HRESULT STDMETHODCALLTYPE put_Metadata(IPropertySet* metadata) override;
  HRESULT STDMETHODCALLTYPE Synchronize(taldMetadataSyncAction action, LONG interval) override;

  // IXMLSerialize. A document read with a catalog path holds a value, whatever it says of its emptiness, so a
  // fresh element goes on to read the part of its kind.
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 protected:
  DataElement(const CLSID& value_clsid, const CLSID& type_clsid, const char16_t* type_text);
  ~DataElement() = default;

  void Parts(PartVisitor& visitor) override;
  HRESULT TextOf(BString& text) override;
  HRESULT TakeText(const BString& text) override;

  // The layer's own JSON members, without those of the layers above.
  HRESULT SerializeJSONObject(IJSONObjectEx* json, IPropertySet* options);
  HRESULT DeserializeJSONObject(IJSONObjectEx* json, IPropertySet* options);

  // A new host array with a clone of each element (an element that can't be cloned is shared); null for null.
  static HRESULT CloneArray(IArray* source, IArray** copy);
  // Equal when both are null, or hold as many elements, pairwise equal (or the same object).
  static HRESULT IsEqualArray(IArray* a, IArray* b, VARIANT_BOOL* equal);

  // The kinds that write more than their base only do so for a filled element with its full properties.
  bool ExtendedElementsOpen() const { return !empty_ && full_props_retrieved_; }

  BString type_;
  BString name_;
  BString catalog_path_;
  ComPtr<IUnknown> children_;
  VARIANT_BOOL children_expanded_ = VARIANT_FALSE;
  VARIANT_BOOL metadata_retrieved_ = VARIANT_FALSE;
  VARIANT_BOOL full_props_retrieved_ = VARIANT_FALSE;
  ComPtr<IUnknown> full_name_;
  ComPtr<IUnknown> full_parent_name_;
  ComPtr<IUnknown> metadata_;

 private:
  void OwnParts(PartVisitor& visitor);
};

}  // namespace tald
