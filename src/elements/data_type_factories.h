// The two data-type factories, through which a geoprocessing host finds the module's data types by name, and
// the name of a data type that opens it again through its factory.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "elementkit/gp_name.h"
#include "frame/object.h"
#include "kvcore/com_ptr.h"
#include "varnholt/classes.h"
#include "varnholt/gp.h"
#include "varnholt/host_classes.h"

namespace tald {

// One data type a factory lists: its name, its Type class and the string resources of its texts.
struct DataTypeRow {
  const char16_t* name;
  CLSID type;
  UINT display_name;
  UINT description;
  UINT category;
};

// Each thread has its own factory, so its cache of data types needs no lock.
class DataTypeFactory : public IGPDataTypeFactory {
 public:
  using Interfaces = Answers<IGPDataTypeFactory>;

  // A new identifier object holding the factory's class.
  HRESULT STDMETHODCALLTYPE get_CLSID(IUID** clsid) override;
  // The row's data type, made on first use and then kept: the same object for every call.
  HRESULT STDMETHODCALLTYPE GetDataType(BSTR name, IGPDataType** data_type) override;
  HRESULT STDMETHODCALLTYPE GetDataTypeName(BSTR name, IGPName** data_type_name) override;
  // New names of all rows, in row order; one that can't be made fails the whole list.
  HRESULT STDMETHODCALLTYPE GetDataTypeNames(IEnumGPName** names) override;

 protected:
  DataTypeFactory(const CLSID& clsid, std::span<const DataTypeRow> rows)
      : clsid_(clsid), rows_(rows), cache_(rows.size()) {}
  ~DataTypeFactory() = default;

 private:
  const DataTypeRow* Find(BSTR name) const;
  HRESULT MakeName(const DataTypeRow& row, ComPtr<IGPName>& name);

  const CLSID& clsid_;
  std::span<const DataTypeRow> rows_;
  std::vector<ComPtr<IGPDataType>> cache_;
};

inline constexpr DataTypeRow kFeatureDataTypes[] = {
    {u"DEFeatureClass", CLSID_DEFeatureClassType, 2223, 2222, 2221},
    {u"DEFeatureDataset", CLSID_DEFeatureDatasetType, 2226, 2225, 2224},
    {u"DEGeometricNetwork", CLSID_DEGeometricNetworkType, 2239, 2238, 2237},
    {u"DERelationshipClass", CLSID_DERelationshipClassType, 2254, 2253, 2252},
    {u"DETable", CLSID_DETableType, 2269, 2268, 2267},
    {u"DEWorkspace", CLSID_DEWorkspaceType, 2281, 2280, 2279},
    {u"Field", CLSID_FieldType, 2284, 2283, 2282},
    {u"Index", CLSID_IndexType, 2293, 2292, 2291},
    {u"DETopology", CLSID_DETopologyType, 2275, 2274, 2273},
    {u"DERasterCatalog", CLSID_DERasterCatalogType, 2296, 2295, 2294},
};

inline constexpr DataTypeRow kServerDataTypes[] = {
    {u"DEGeoDataServer", CLSID_DEGeoDataServerType, 2297, 2298, 2299},
    {u"DEMapServer", CLSID_DEMapServerType, 2304, 2305, 2306},
    {u"DEGlobeServer", CLSID_DEGlobeServerType, 2307, 2308, 2309},
    {u"DEGPServer", CLSID_DEGPServerType, 2313, 2314, 2315},
    {u"DEServerConnection", CLSID_DEServerConnectionType, 2319, 2320, 2321},
};

class DEFeatureDataTypeFactory : public DataTypeFactory {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEFeatureDataTypeFactory;
  static constexpr const char16_t* kClassName = u"DEFeatureDataTypeFactory";
  DEFeatureDataTypeFactory() : DataTypeFactory(kClsid, kFeatureDataTypes) {}
};

class DEServerDataTypeFactory : public DataTypeFactory {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEServerDataTypeFactory;
  static constexpr const char16_t* kClassName = u"DEServerDataTypeFactory";
  DEServerDataTypeFactory() : DataTypeFactory(kClsid, kServerDataTypes) {}
};

// Walks the names a factory made; not creatable by class.
class GPNameEnumerator : public IEnumGPName {
 public:
  using Interfaces = Answers<IEnumGPName>;
  static constexpr const char16_t* kClassName = u"ENUM_TYPE_STORAGE";

  explicit GPNameEnumerator(std::vector<ComPtr<IGPName>> names) : names_(std::move(names)) {}

  HRESULT STDMETHODCALLTYPE Next(IGPName** name) override;
  HRESULT STDMETHODCALLTYPE Reset() override;

 private:
  std::vector<ComPtr<IGPName>> names_;
  size_t cursor_ = 0;
};

// The name of one data type; it opens the type through the factory that made it.
class GPDataTypeName : public GPName, public IGPDataTypeName {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPDataTypeName;
  static constexpr const char16_t* kClassName = u"GPDataTypeName";
  using Interfaces = Answers<IGPDataTypeName, IName, IGPName, IXMLSerialize, IPersistStream, IPersist>;

  HRESULT STDMETHODCALLTYPE Open(IUnknown** object) override;
  // The identifier the factory itself hands out.
  HRESULT STDMETHODCALLTYPE RefreshFactoryCLSID() override;
  // The library's localised texts when it has them, else those the factory gave.
  HRESULT STDMETHODCALLTYPE get_DisplayName(BSTR* display_name) override;
  HRESULT STDMETHODCALLTYPE get_Description(BSTR* description) override;

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;

 private:
  void Localize();

  BString localized_display_name_;
  BString localized_description_;
};

}  // namespace tald
