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

}  // namespace tald
