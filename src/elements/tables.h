// The table and feature class elements with their Info variants, and their data types. The elements add to
// their base only the XML elements they write themselves, the feature class's split model in JSON and their
// document-version support.
#pragma once

#include "elementkit/table.h"
#include "elements/element_type.h"
#include "support/version_support.h"
#include "varnholt/classes.h"

namespace tald {

// A table element; the Info variant carries field infos, no contingent values, and is saved from 10.0 on.
template <bool kInfo>
class TableKind : public DETableBase,
                  public DocumentVersionSupportGEN<kInfo ? taldMorvelVersion10 : taldMorvelVersion90> {
 public:
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 protected:
  explicit TableKind(const CLSID& clsid)
      : DETableBase(clsid, CLSID_DETableType, u"DETable", taldDTTable, 1, kInfo ? 1 : 0) {}
};

class DETable : public TableKind<false> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DETable;
  static constexpr const char16_t* kClassName = u"DETable";
  using Interfaces =
      Answers<IDETable, IDETableInfo, IDEDelayLoadIndex, IDEGdbTable, IDEGdbTable2, IDEGdbTable3, IDEGdbTable4,
              IDEGdbTable5, IDEGdbTable6, IDEGdbTable7, IDEEditorTracking, IDEDataset, IDEDataset2, IDEDataset3,
              IDEDataset4, IDataElement, IDataElementImpl, IDEFieldFiltering, IMetadata, IGPValue, IGPDescribe,
              IXMLSerialize, IClone, IPersistStream, IPersist, IGeodatabaseVersionSupportImpl,
              IDocumentVersionSupportGEN, IJSONObjectSerialize, IDETableContingentValues>;

  DETable() : TableKind(CLSID_DETable) {}

  // The base's pair; any success is S_OK.
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
};

class DETableInfo : public TableKind<true> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DETableInfo;
  static constexpr const char16_t* kClassName = u"DETableInfo";
  using Interfaces =
      Answers<IDETable, IDETableInfo, IDEGdbTable, IDEGdbTable2, IDEGdbTable3, IDEGdbTable4, IDEGdbTable5, IDEGdbTable6,
              IDEGdbTable7, IDEEditorTracking, IDEDataset, IDEDataset2, IDEDataset3, IDEDataset4, IDataElement,
              IDataElementImpl, IDEFieldFiltering, IMetadata, IGPValue, IGPDescribe, IXMLSerialize, IClone,
              IPersistStream, IPersist, IGeodatabaseVersionSupportImpl, IDocumentVersionSupportGEN>;

  DETableInfo() : TableKind(CLSID_DETableInfo) {}
};

// A feature class element; the Info variant writes its elements in another order and has no contingent values.
template <bool kInfo>
class FeatureClassKind : public DEFeatureClassBase {
 public:
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  // "SplitModel" as its symbolic text; every other name is the base's.
  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;

 protected:
  explicit FeatureClassKind(const CLSID& clsid)
      : DEFeatureClassBase(clsid, CLSID_DEFeatureClassType, u"DEFeatureClass", kInfo ? 1 : 0) {}
};

class DEFeatureClass : public FeatureClassKind<false> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEFeatureClass;
  static constexpr const char16_t* kClassName = u"DEFeatureClass";
  using Interfaces =
      Answers<IDEFeatureClass, IDEGdbFeatureClass, IDEGdbFeatureClass2, IDEGdbFeatureClass3, IDEGeoDataset, IDETable,
              IDETableInfo, IDEDelayLoadIndex, IDEGdbTable, IDEGdbTable2, IDEGdbTable3, IDEGdbTable4, IDEGdbTable5,
              IDEGdbTable6, IDEGdbTable7, IDEEditorTracking, IDEDataset, IDEDataset2, IDEDataset3, IDEDataset4,
              IDataElement, IDataElementImpl, IDEFieldFiltering, IMetadata, IGPValue, IGPDescribe, IXMLSerialize,
              IClone, IPersistStream, IPersist, IGeodatabaseVersionSupportImpl, IJSONObjectSerialize,
              IDETableContingentValues, IDEFeatureClassBaseImpl>;

  DEFeatureClass() : FeatureClassKind(CLSID_DEFeatureClass) {}

  // The base's pair and the split model as its text.
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
};

class DEFeatureClassInfo : public FeatureClassKind<true>, public DocumentVersionSupportGEN<taldMorvelVersion10> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEFeatureClassInfo;
  static constexpr const char16_t* kClassName = u"DEFeatureClassInfo";
  using Interfaces =
      Answers<IDEFeatureClass, IDEGdbFeatureClass, IDEGdbFeatureClass2, IDEGdbFeatureClass3, IDEGeoDataset, IDETable,
              IDETableInfo, IDEGdbTable, IDEGdbTable2, IDEGdbTable3, IDEGdbTable4, IDEGdbTable5, IDEGdbTable6,
              IDEGdbTable7, IDEEditorTracking, IDEDataset, IDEDataset2, IDEDataset3, IDEDataset4, IDataElement,
              IDataElementImpl, IDEFieldFiltering, IMetadata, IGPValue, IGPDescribe, IXMLSerialize, IClone,
              IPersistStream, IPersist, IGeodatabaseVersionSupportImpl, IDocumentVersionSupportGEN,
              IJSONObjectSerialize, IDEFeatureClassBaseImpl>;

  DEFeatureClassInfo() : FeatureClassKind(CLSID_DEFeatureClassInfo) {}
};

inline constexpr DataTypeInfo kTableTypeInfo{u"DETable",      CLSID_DETableType,        CLSID_DEFeatureDataTypeFactory,
                                             CLSID_DETable,   CLSID_DataElementControl, iid_of<IDETableType>,
                                             iid_of<IDETable>};
inline constexpr TypeClass kTableType{kTableTypeInfo, u"DETableType", 2269};
inline constexpr DataTypeInfo kFeatureClassTypeInfo{
    u"DEFeatureClass",        CLSID_DEFeatureClassType,    CLSID_DEFeatureDataTypeFactory, CLSID_DEFeatureClass,
    CLSID_DataElementControl, iid_of<IDEFeatureClassType>, iid_of<IDEFeatureClass>};
inline constexpr TypeClass kFeatureClassType{kFeatureClassTypeInfo, u"DEFeatureClassType", 2223};

class DETableType : public ElementType<kTableType, DETableTypeBase, IDETableType, IDEDatasetType> {};

// Never a feature class element for a shapefile: its output is the base's answer without an element.
class DEFeatureClassType : public ElementType<kFeatureClassType, DEFeatureClassTypeBase, IDEFeatureClassType,
                                              IDEGeoDatasetType, IDETableType, IDEDatasetType> {
 public:
  HRESULT STDMETHODCALLTYPE CreateOutputDataElement(BSTR catalog_path, BSTR name, IDataElement** element) override;
};

}  // namespace tald
