// The feature dataset element and its data type.
#pragma once

#include "elementkit/dataset.h"
#include "elements/element_type.h"
#include "varnholt/classes.h"

namespace tald {

// Defines the feature dataset element and the data type that represents it to a host. The element
// adds its own XML and JSON forms to what its base provides. The data type has no code of its own:
// two constant records describe it, and the ElementType template turns them into a class.
class DEFeatureDataset : public DEFeatureDatasetBase, public IJSONObjectSerialize {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEFeatureDataset;
  static constexpr const char16_t* kClassName = u"DEFeatureDataset";
  using Interfaces = Answers<IDEFeatureDataset, IDEGeoDataset, IDEDataset, IDEDataset2, IDEDataset3, IDEDataset4,
                             IDataElement, IDataElementImpl, IMetadata, IGPValue, IGPDescribe, IXMLSerialize, IClone,
                             IPersistStream, IPersist, IGeodatabaseVersionSupportImpl, IJSONObjectSerialize>;

  // The type class named here and the element class named in kFeatureDatasetTypeInfo refer to each
  // other, so the two must be changed together.
  DEFeatureDataset()
      : DEFeatureDatasetBase(CLSID_DEFeatureDataset, CLSID_DEFeatureDatasetType, u"DEFeatureDataset",
                             taldDTFeatureDataset) {}

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  // The kind, the data element's members, and the extent and spatial reference as far as they convert.
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  // A feature dataset is not read from JSON.
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
};

// The name and the type's class also appear in the factory's row for feature datasets; GetDataType
// finds the row by that name and creates that class.
inline constexpr DataTypeInfo kFeatureDatasetTypeInfo{
    u"DEFeatureDataset",      CLSID_DEFeatureDatasetType,    CLSID_DEFeatureDataTypeFactory, CLSID_DEFeatureDataset,
    CLSID_DataElementControl, iid_of<IDEFeatureDatasetType>, iid_of<IDEFeatureDataset>};
// Holds a reference to the record above, not a copy. Resource 2226 is also the display name in the
// factory's row, so the type and its name show the same text.
inline constexpr TypeClass kFeatureDatasetType{kFeatureDatasetTypeInfo, u"DEFeatureDatasetType", 2226};

class DEFeatureDatasetType : public ElementType<kFeatureDatasetType, DEFeatureDatasetTypeBase, IDEFeatureDatasetType,
                                                IDEGeoDatasetType, IDEDatasetType> {};

}  // namespace tald
