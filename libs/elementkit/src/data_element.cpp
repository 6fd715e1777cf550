/*
 * Implements the layer of an element that holds its type text, name, catalog path, children,
 * metadata and full names, on top of GPValue. One list of these properties, OwnParts, is walked by
 * whichever visitor reads, writes or describes them, and the JSON pair here walks the same list.
 * The accessors go through property::Get and Set, and Set marks the value modified. The catalog
 * path is the state the rest leans on: it is the element's text, its parts are worked out on
 * request, and setting or reading a non-empty one clears the empty mark.
 */
#include "elementkit/data_element.h"

#include "elementkit/catalog_path.h"
#include "elementkit/property.h"
#include "kvcore/create.h"
#include "part_forms.h"
#include "storekit/json_keys.h"
#include "varnholt/host_classes.h"

namespace tald {

using property::Get;
using property::Set;

namespace {
// The part is copied into a BString of its own, so the caller gets text that doesn't depend on the
// catalog path it was cut from.
HRESULT HandOutPart(std::u16string_view part, BSTR* out) {
  if (!out) return E_POINTER;
  return BString(part).CopyTo(out);
}
}  // namespace

DataElement::DataElement(const CLSID& value_clsid, const CLSID& type_clsid, const char16_t* type_text)
    : GPValue(value_clsid, type_clsid), type_(type_text) {}

// Each key gives the XML element, the JSON key and the described name. The order is also the order
// in the stream, so moving, adding or removing a line changes the stored form.
void DataElement::OwnParts(PartVisitor& v) {
  v.Text({u"Type", c_type, u"Type"}, type_);
  v.Text({u"Name", c_name, u"Name"}, name_);
  v.Text({u"CatalogPath", c_catalogPath, u"CatalogPath"}, catalog_path_);
  v.Object({u"Children", c_children, u"Children"}, children_);
  v.Flag({u"ChildrenExpanded", c_childrenExpanded, u"ChildrenExpanded"}, children_expanded_);
  v.Flag({u"MetadataRetrieved", c_metadataRetrieved, u"MetadataRetrieved"}, metadata_retrieved_);
  v.Flag({u"FullPropsRetrieved", c_fullPropsRetrieved, u"FullPropsRetrieved"}, full_props_retrieved_);
  v.Object({u"FullName", c_fullName, u"FullName"}, full_name_);
  v.Object({u"FullParentName", c_fullParentName, u"FullParentName"}, full_parent_name_);
  v.Object({u"Metadata", c_metadata, u"Metadata"}, metadata_);
}

// The base layer goes first, so that this layer's properties follow those of GPValue in the
// stream.
void DataElement::Parts(PartVisitor& v) {
  GPValue::Parts(v);
  OwnParts(v);
}

HRESULT DataElement::TextOf(BString& text) {
  text = catalog_path_;
  return S_OK;
}

// The text is a catalog path; the element is named after its file part.
HRESULT DataElement::TakeText(const BString& text) {
  // Only the path and the name change here; the modified and empty marks are left alone.
  catalog_path_ = text;
  name_ = GPCatalogPath(text.view()).File();
  return S_OK;
}

HRESULT DataElement::get_Type(BSTR* type) { return Get(type_, type); }
HRESULT DataElement::put_Type(BSTR type) { return Set(type, type_, modified_); }
HRESULT DataElement::get_Name(BSTR* name) { return Get(name_, name); }
HRESULT DataElement::put_Name(BSTR name) { return Set(name, name_, modified_); }
HRESULT DataElement::get_CatalogPath(BSTR* catalog_path) { return Get(catalog_path_, catalog_path); }
HRESULT DataElement::put_CatalogPath(BSTR catalog_path) {
  const HRESULT hr = Set(catalog_path, catalog_path_, modified_);
  // The empty mark follows the path both ways: a null or empty BSTR makes the element empty again.
  // If the copy fails, path and mark both stay as they were. Unlike TakeText, this leaves the name
  // alone.
  if (SUCCEEDED(hr)) empty_ = catalog_path_.empty() ? VARIANT_TRUE : VARIANT_FALSE;
  return hr;
}
HRESULT DataElement::get_Children(IArray** children) { return Get(children_, children); }
HRESULT DataElement::putref_Children(IArray* children) { return Set(children, children_, modified_); }
HRESULT DataElement::get_ChildrenExpanded(VARIANT_BOOL* expanded) { return Get(children_expanded_, expanded); }
HRESULT DataElement::put_ChildrenExpanded(VARIANT_BOOL expanded) {
  return Set(expanded, children_expanded_, modified_);
}
HRESULT DataElement::get_MetadataRetrieved(VARIANT_BOOL* retrieved) { return Get(metadata_retrieved_, retrieved); }
HRESULT DataElement::put_MetadataRetrieved(VARIANT_BOOL retrieved) {
  return Set(retrieved, metadata_retrieved_, modified_);
}
HRESULT DataElement::get_FullPropsRetrieved(VARIANT_BOOL* retrieved) { return Get(full_props_retrieved_, retrieved); }
HRESULT DataElement::put_FullPropsRetrieved(VARIANT_BOOL retrieved) {
  return Set(retrieved, full_props_retrieved_, modified_);
}
// These four work from the current path at each call, so they can differ from a name set through
// put_Name.
HRESULT DataElement::GetPath(BSTR* path) { return HandOutPart(GPCatalogPath(catalog_path_.view()).Path(), path); }
HRESULT DataElement::GetFile(BSTR* file) { return HandOutPart(GPCatalogPath(catalog_path_.view()).File(), file); }
HRESULT DataElement::GetBaseName(BSTR* base_name) {
  return HandOutPart(GPCatalogPath(catalog_path_.view()).BaseName(), base_name);
}
HRESULT DataElement::GetExtension(BSTR* extension) {
  return HandOutPart(GPCatalogPath(catalog_path_.view()).Extension(), extension);
}

HRESULT DataElement::get_FullName(IName** full_name) { return Get(full_name_, full_name); }
HRESULT DataElement::putref_FullName(IName* full_name) { return Set(full_name, full_name_, modified_); }
HRESULT DataElement::get_FullParentName(IName** parent_name) { return Get(full_parent_name_, parent_name); }
HRESULT DataElement::putref_FullParentName(IName* parent_name) {
  return Set(parent_name, full_parent_name_, modified_);
}
HRESULT DataElement::SetCatalogPath(BSTR catalog_path) {
  // Set needs a flag to raise; a local one takes it, so the path changes without marking the
  // element modified. The empty mark isn't updated either.
  bool unmarked = false;
  return Set(catalog_path, catalog_path_, unmarked);
}

HRESULT DataElement::get_Metadata(IPropertySet** metadata) { return Get(metadata_, metadata); }
HRESULT DataElement::put_Metadata(IPropertySet* metadata) { return Set(metadata, metadata_, modified_); }
HRESULT DataElement::Synchronize(taldMetadataSyncAction, LONG) { return S_OK; }

HRESULT DataElement::Deserialize(IXMLSerializeData* data) {
  const HRESULT hr = GPValue::Deserialize(data);
  // The mark is only ever cleared here; without a path it stays as the base part left it.
  if (SUCCEEDED(hr) && !catalog_path_.empty()) empty_ = VARIANT_FALSE;
  return hr;
}

HRESULT DataElement::SerializeJSONObject(IJSONObjectEx* json, IPropertySet* options) {
  if (!json) return E_POINTER;
  JsonOut out(options, json);
  // Walks OwnParts rather than Parts, so only this layer's properties are written, not those of
  // GPValue or of the layers above.
  OwnParts(out);
  return out.Result();
}

HRESULT DataElement::DeserializeJSONObject(IJSONObjectEx* json, IPropertySet* options) {
  if (!json) return E_POINTER;
  JsonIn in(options, json);
  OwnParts(in);
  // As with XML: an element read with a catalog path is no longer empty, so its own part is written again.
  if (SUCCEEDED(in.Result()) && !catalog_path_.empty()) empty_ = VARIANT_FALSE;
  return in.Result();
}

// Copies the array element by element, in order. An element that has no IClone, or whose Clone
// fails, is shared instead: with three elements of which the second can't be cloned, the copy
// holds two clones and the original second object.
HRESULT DataElement::CloneArray(IArray* source, IArray** copy) {
  if (!copy) return E_POINTER;
  *copy = nullptr;
  // A null array copies to null and counts as success.
  if (!source) return S_OK;
  ComPtr<IArray> result;
  HRESULT hr = KvCreateInstance(CLSID_ObjectArray, result);
  if (FAILED(hr)) return hr;
  if (!result) return E_FAIL;
  LONG count = 0;
  hr = source->get_Count(&count);
  for (LONG i = 0; SUCCEEDED(hr) && i < count; ++i) {
    ComPtr<IUnknown> element;
    hr = source->get_Element(i, element.put());
    if (FAILED(hr)) break;
    ComPtr<IClone> clone;
    if (const auto cloneable = element.Query<IClone>(); cloneable && SUCCEEDED(cloneable->Clone(clone.put())))
      element = clone.Query<IUnknown>();
    hr = result->Add(element.get());
  }
  // The copy is handed out only once every element is in it; after a failure the caller's pointer
  // stays null.
  return FAILED(hr) ? hr : result.CopyTo(copy);
}

// Compares position by position, so the same elements in another order are unequal. A difference
// is answered with S_OK and FALSE; failure codes are kept for calls that fail.
HRESULT DataElement::IsEqualArray(IArray* a, IArray* b, VARIANT_BOOL* equal) {
  if (!equal) return E_POINTER;
  *equal = VARIANT_FALSE;
  // Two null arrays are equal, but a null array and an empty one are not.
  if (!a || !b) {
    *equal = (!a && !b) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  LONG count_a = 0;
  LONG count_b = 0;
  if (const HRESULT hr = a->get_Count(&count_a); FAILED(hr)) return hr;
  if (const HRESULT hr = b->get_Count(&count_b); FAILED(hr)) return hr;
  if (count_a != count_b) return S_OK;
  for (LONG i = 0; i < count_a; ++i) {
    ComPtr<IUnknown> x;
    ComPtr<IUnknown> y;
    if (const HRESULT hr = a->get_Element(i, x.put()); FAILED(hr)) return hr;
    if (const HRESULT hr = b->get_Element(i, y.put()); FAILED(hr)) return hr;
    // Identity is tested before IClone is asked for, so an element without IClone that CloneArray
    // shared between both arrays still compares equal.
    if (SameObject(x.get(), y.get())) continue;
    const auto x_clone = x.Query<IClone>();
    const auto y_clone = y.Query<IClone>();
    VARIANT_BOOL same = VARIANT_FALSE;
    // Distinct objects can be compared only through IClone; if either lacks it, the arrays count
    // as different.
    if (!x_clone || !y_clone) return S_OK;
    if (const HRESULT hr = x_clone->IsEqual(y_clone.get(), &same); FAILED(hr)) return hr;
    if (!same) return S_OK;
  }
  *equal = VARIANT_TRUE;
  return S_OK;
}

}  // namespace tald
