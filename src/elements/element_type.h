// The data types of the element kinds: each is a row of data (its DataTypeInfo, its class-name text and the
// string resource of its display name) on one of ElementKit's type bases, answering its markers.
#pragma once

#include "elementkit/data_type.h"
#include "frame/module.h"
#include "frame/object.h"
#include "varnholt/host_classes.h"

namespace tald {

struct TypeClass {
  const DataTypeInfo& info;
  const char16_t* class_name;
  UINT display_name;
};

// Markers from the most derived down to IDEDatasetType, as far as the kind has them.
template <const TypeClass& kType, class Base, class... Markers>
class ElementType : public Base {
 public:
  static constexpr const CLSID& kClsid = kType.info.clsid;
  static constexpr const char16_t* kClassName = kType.class_name;
  using Interfaces = Answers<Markers..., IDataElementType, IGxFilterInfo, IGPDataType, IClone>;

  ElementType() : Base(kType.info, BString(kType.display_name, ResourceModule())) {}
};

// A type base that also answers its kind's marker interface.
template <class Base, class Marker>
class MarkedTypeBase : public Base, public Marker {
 protected:
  using Base::Base;
  ~MarkedTypeBase() = default;
};

// The browsing filters of a data type: a new array with one filter of the class, or null when the catalog's filter
// can't be had.
HRESULT FilterArray(REFCLSID filter_class, IArray** filters);

// A kind whose catalog offers a browsing filter of its own, for opening and saving alike.
template <const TypeClass& kType, const CLSID& kFilter, class Base, class... Markers>
class FilteredElementType : public ElementType<kType, Base, Markers...> {
 public:
  HRESULT STDMETHODCALLTYPE get_OpenGxObjectFilters(IArray** filters) override { return FilterArray(kFilter, filters); }
  HRESULT STDMETHODCALLTYPE get_SaveGxObjectFilters(IArray** filters) override { return FilterArray(kFilter, filters); }
};

}  // namespace tald
