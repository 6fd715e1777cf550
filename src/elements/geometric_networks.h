// The geometric network element and its data type. A geometric network joins feature classes through
// connectivity rules, weighs its edges and junctions, and snaps within its tolerances.
//
// Stream form: a 16-bit version (3, or 6 from the newest documents on), the geographic dataset's base part, then
// NetworkType, OrphanJunctionFeatureClassName and FeatureClassNames; the rules, weights and weight associations
// (a 32-bit count, then each object as SaveObject writes it); from version 4 UseZsForConnectivity and the two
// tolerances, from 5 LogicalNetworkID and FormatNumber, from 6 ReduceNetworkConflicts.
#pragma once

#include <vector>

#include "elementkit/dataset.h"
#include "elements/element_type.h"
#include "support/version_support.h"
#include "varnholt/classes.h"
#include "varnholt/geodatabase.h"

namespace tald {

// The logical network's name slots, kept apart from the element's own name operations, which mark it modified.
class LogicalNetworkNameSlots : public IGPLogicalNetworkImpl {
 public:
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) final { return GetLogicalName(name); }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) final { return PutLogicalName(name); }

 protected:
  ~LogicalNetworkNameSlots() = default;
  virtual HRESULT GetLogicalName(BSTR* name) = 0;
  virtual HRESULT PutLogicalName(BSTR name) = 0;
};

class DEGeometricNetwork : public DEGeoDataset,
                           public IDEGeometricNetwork2,
                           public LogicalNetworkNameSlots,
                           public DocumentVersionSupportGEN<taldMorvelVersion90> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEGeometricNetwork;
  static constexpr const char16_t* kClassName = u"DEGeometricNetwork";
  using Interfaces =
      Answers<IDEGeometricNetwork, IDEGeometricNetwork2, IGPLogicalNetworkImpl, IDEGeoDataset, IDEDataset, IDEDataset2,
              IDEDataset3, IDataElement, IDataElementImpl, IMetadata, IGPValue, IGPDescribe, IXMLSerialize, IClone,
              IPersistStream, IPersist, IDocumentVersionSupportGEN, IGeodatabaseVersionSupportImpl>;

  DEGeometricNetwork();

  // IDEGeometricNetwork2. The array getters hand out new arrays of the objects held; the name getter a copy.
  HRESULT STDMETHODCALLTYPE get_ConnectivityRules(IArray** rules) override;
  HRESULT STDMETHODCALLTYPE put_ConnectivityRules(IArray* rules) override;
  HRESULT STDMETHODCALLTYPE get_NetworkType(taldNetworkType* type) override;
  HRESULT STDMETHODCALLTYPE put_NetworkType(taldNetworkType type) override;
  HRESULT STDMETHODCALLTYPE get_OrphanJunctionFeatureClassName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_OrphanJunctionFeatureClassName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_FeatureClassNames(IStringArray** names) override;
  HRESULT STDMETHODCALLTYPE put_FeatureClassNames(IStringArray* names) override;
  HRESULT STDMETHODCALLTYPE get_NetworkWeights(IArray** weights) override;
  HRESULT STDMETHODCALLTYPE put_NetworkWeights(IArray* weights) override;
  HRESULT STDMETHODCALLTYPE get_WeightAssociations(IArray** associations) override;
  HRESULT STDMETHODCALLTYPE put_WeightAssociations(IArray* associations) override;
  HRESULT STDMETHODCALLTYPE put_UseZsForConnectivity(VARIANT_BOOL use_zs) override;
  HRESULT STDMETHODCALLTYPE get_UseZsForConnectivity(VARIANT_BOOL* use_zs) override;
  HRESULT STDMETHODCALLTYPE put_XYSnapTolerance(double tolerance) override;
  HRESULT STDMETHODCALLTYPE get_XYSnapTolerance(double* tolerance) override;
  HRESULT STDMETHODCALLTYPE put_ZSnapTolerance(double tolerance) override;
  HRESULT STDMETHODCALLTYPE get_ZSnapTolerance(double* tolerance) override;
  HRESULT STDMETHODCALLTYPE put_ReduceNetworkConflicts(VARIANT_BOOL reduce) override;
  HRESULT STDMETHODCALLTYPE get_ReduceNetworkConflicts(VARIANT_BOOL* reduce) override;

  // IGPLogicalNetworkImpl: its own setters leave the modified mark alone; the name is the element's.
  HRESULT STDMETHODCALLTYPE get_LogicalNetworkID(LONG* id) override;
  HRESULT STDMETHODCALLTYPE put_LogicalNetworkID(LONG id) override;
  HRESULT STDMETHODCALLTYPE get_FormatNumber(LONG* format) override;
  HRESULT STDMETHODCALLTYPE put_FormatNumber(LONG format) override;
  HRESULT STDMETHODCALLTYPE get_Option1(VARIANT_BOOL* value) override;
  HRESULT STDMETHODCALLTYPE put_Option1(VARIANT_BOOL value) override;
  HRESULT STDMETHODCALLTYPE get_Option2(VARIANT_BOOL* value) override;
  HRESULT STDMETHODCALLTYPE put_Option2(VARIANT_BOOL value) override;
  HRESULT STDMETHODCALLTYPE get_Option3(VARIANT_BOOL* value) override;
  HRESULT STDMETHODCALLTYPE put_Option3(VARIANT_BOOL value) override;

  // The release held, not raised by what the network holds.
  HRESULT STDMETHODCALLTYPE get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) override;

  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 private:
  HRESULT GetLogicalName(BSTR* name) override;
  HRESULT PutLogicalName(BSTR name) override;
  HRESULT SaveOwn(IStream* stream, uint16_t version, BOOL clear_dirty);
  HRESULT LoadOwn(IStream* stream, uint16_t version);
  HRESULT SerializeOwn(IXMLSerializeData* data);
  HRESULT DeserializeOwn(IXMLSerializeData* data);

  LONG logical_network_id_ = -1;
  LONG format_number_ = 1;
  taldNetworkType network_type_ = taldNTUtilityNetwork;
  BString orphan_junction_feature_class_name_;
  ComPtr<IStringArray> feature_class_names_;
  VARIANT_BOOL use_zs_for_connectivity_ = VARIANT_FALSE;
  VARIANT_BOOL reduce_network_conflicts_ = VARIANT_FALSE;
  double xy_snap_tolerance_ = 0.0;
  double z_snap_tolerance_ = 0.0;
  std::vector<ComPtr<GdbConnectivityRule>> connectivity_rules_;
  std::vector<ComPtr<GdbNetworkWeight>> network_weights_;
  std::vector<ComPtr<GdbWeightAssociation>> weight_associations_;
};

inline constexpr DataTypeInfo kGeometricNetworkTypeInfo{
    u"DEGeometricNetwork",    CLSID_DEGeometricNetworkType,    CLSID_DEFeatureDataTypeFactory, CLSID_DEGeometricNetwork,
    CLSID_DataElementControl, iid_of<IDEGeometricNetworkType>, iid_of<IDEGeometricNetwork>};
inline constexpr TypeClass kGeometricNetworkType{kGeometricNetworkTypeInfo, u"DEGeometricNetworkType", 2239};

class DEGeometricNetworkType : public FilteredElementType<kGeometricNetworkType, CLSID_GeometricNetworkFilter,
                                                          MarkedTypeBase<DEGeoDatasetType, IDEGeometricNetworkType>,
                                                          IDEGeometricNetworkType, IDEGeoDatasetType, IDEDatasetType> {
};

}  // namespace tald
