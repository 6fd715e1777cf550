// Small stand-ins for geodatabase objects: names and a live table in a workspace, each answering only what a
// test needs. Operations a double does not offer answer E_NOTIMPL.
#pragma once

#include <string>
#include <vector>

#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/collections.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"

// The number is pasted into the method name, so TALD_DOUBLE_RESERVED(4) defines Reserved4. Because
// of override, a number the interface does not declare fails to compile. The numbers agree with
// counting an interface's slots from 0, IUnknown's three first: in WorkspaceNameDouble
// get_PathName is slot 3 and Reserved4 comes next.
#define TALD_DOUBLE_RESERVED(n) \
  HRESULT STDMETHODCALLTYPE Reserved##n() override { return E_NOTIMPL; }

namespace tald::test {

// Each pair becomes one text property. An empty list gives a property set without entries, which
// the tests use for a connection that names no version. A value of another type has to be added to
// the returned set afterwards.
inline ComPtr<IPropertySet> Connection(std::initializer_list<std::pair<const char16_t*, const char16_t*>> values) {
  ComPtr<IPropertySet> set = Create<IPropertySet>(CLSID_PropertySet);
  for (const auto& [name, value] : values) set->SetProperty(BString(name).get(), Variant(value).get());
  return set;
}

class WorkspaceNameDouble : public Stub<GdbWorkspaceName2, IName> {
 public:
  // Stub is given GdbWorkspaceName2 and IName, so the id of the base interface GdbWorkspaceName is
  // answered here. Every other id goes on to Stub.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (out && IsEqualGUID(riid, iid_of<GdbWorkspaceName>)) {
      *out = static_cast<GdbWorkspaceName*>(this);
      // The pointer handed out carries its own reference, which the caller releases.
      AddRef();
      return S_OK;
    }
    return Stub::QueryInterface(riid, out);
  }
  HRESULT STDMETHODCALLTYPE get_PathName(BSTR* path) override { return BString(path_).CopyTo(path); }
  TALD_DOUBLE_RESERVED(4)
  HRESULT STDMETHODCALLTYPE get_WorkspaceFactoryProgID(BSTR* progid) override {
    return BString(progid_).CopyTo(progid);
  }
  HRESULT STDMETHODCALLTYPE put_WorkspaceFactoryProgID(BSTR) override { return E_NOTIMPL; }
  TALD_DOUBLE_RESERVED(7)
  TALD_DOUBLE_RESERVED(8)
  HRESULT STDMETHODCALLTYPE get_WorkspaceFactory(IUnknown**) override { return E_NOTIMPL; }
  TALD_DOUBLE_RESERVED(10)
  HRESULT STDMETHODCALLTYPE get_ConnectionProperties(IPropertySet** properties) override {
    return connection_.CopyTo(properties);
  }
  HRESULT STDMETHODCALLTYPE get_Type(taldWorkspaceType* type) override {
    *type = taldLocalDatabaseWorkspace;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_NameString(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_NameString(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Open(IUnknown**) override { return E_NOTIMPL; }

  std::u16string path_ = u"C:\\data\\town.gdb";
  std::u16string progid_ = u"Town.WorkspaceFactory";
  ComPtr<IPropertySet> connection_;
};

class EnumNamesDouble : public Stub<GdbEnumDatasetName> {
 public:
  // The out pointer is cleared first, so the caller holds null at the end of the list. With two
  // items the calls give item 0, item 1 and then S_FALSE, and they stay at S_FALSE until Reset.
  HRESULT STDMETHODCALLTYPE Next(GdbDatasetName** name) override {
    *name = nullptr;
    if (next_ >= items_.size()) return S_FALSE;
    return items_[next_++].CopyTo(name);
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  std::vector<ComPtr<GdbDatasetName>> items_;
  size_t next_ = 0;
};

// The name of a feature dataset, feature class, table or raster band, by its type.
class DatasetNameDouble
    : public Stub<GdbDatasetName, GdbFeatureClassName, GdbRasterBandName, DatasetNamePermissions, IName> {
 public:
  // The name keeps a reference to its workspace name. Several names can share one workspace name,
  // and a null one is accepted for a name that belongs nowhere.
  DatasetNameDouble(std::u16string name, taldDatasetType type, GdbWorkspaceName* workspace)
      : name_(std::move(name)), type_(type), workspace_(workspace) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    // The permissions interface exists only while permissions_ is set. Without it the query fails
    // with a null result, as for an object that knows no permissions, and the flags below are
    // never asked for.
    if (out && IsEqualGUID(riid, iid_of<DatasetNamePermissions>) && !permissions_) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    return Stub::QueryInterface(riid, out);
  }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return BString(name_).CopyTo(name); }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType* type) override {
    *type = type_;
    return S_OK;
  }
  TALD_DOUBLE_RESERVED(6)
  TALD_DOUBLE_RESERVED(7)
  HRESULT STDMETHODCALLTYPE get_WorkspaceName(GdbWorkspaceName** name) override { return workspace_.CopyTo(name); }
  HRESULT STDMETHODCALLTYPE putref_WorkspaceName(GdbWorkspaceName*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_SubsetNames(GdbEnumDatasetName** names) override {
    // Every call makes a new enumerator with its own copy of the list, so two readers do not share
    // a position and a later change of subsets_ does not reach an enumerator already handed out.
    auto subsets = MakeStub<EnumNamesDouble, GdbEnumDatasetName>();
    static_cast<EnumNamesDouble*>(subsets.get())->items_ = subsets_;
    *names = subsets.Detach();
    return S_OK;
  }
  // Feature class name.
  HRESULT STDMETHODCALLTYPE get_ShapeType(taldGeometryType* type) override {
    *type = taldGeometryPolyline;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_ShapeType(taldGeometryType) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_FeatureDatasetName(GdbDatasetName** name) override { return parent_.CopyTo(name); }
  HRESULT STDMETHODCALLTYPE putref_FeatureDatasetName(GdbDatasetName*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_FeatureType(taldFeatureType* type) override {
    *type = taldFTSimple;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_FeatureType(taldFeatureType) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ShapeFieldName(BSTR* name) override { return BString(u"Shape").CopyTo(name); }
  HRESULT STDMETHODCALLTYPE put_ShapeFieldName(BSTR) override { return E_NOTIMPL; }
  // Raster band name: its raster dataset is the parent.
  HRESULT STDMETHODCALLTYPE get_RasterDatasetName(GdbDatasetName** name) override { return parent_.CopyTo(name); }
  HRESULT STDMETHODCALLTYPE putref_RasterDatasetName(GdbDatasetName*) override { return E_NOTIMPL; }
  // The flags are written even when the result is a failure, so a test can set the two apart and
  // see which one the mapper goes by.
  HRESULT STDMETHODCALLTYPE get_Permissions(LONG* flags) override {
    *flags = flags_;
    return permission_result_;
  }
  HRESULT STDMETHODCALLTYPE put_NameString(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_NameString(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Open(IUnknown**) override { return E_NOTIMPL; }

  std::u16string name_;
  taldDatasetType type_;
  ComPtr<GdbWorkspaceName> workspace_;
  // One field serves two getters: it is the feature dataset of a feature class name and the raster
  // dataset of a band name. Null means that there is no parent.
  ComPtr<GdbDatasetName> parent_;
  // These references own the children. If a child's parent_ refers back to this name, the two keep
  // each other alive until the test clears the list.
  std::vector<ComPtr<GdbDatasetName>> subsets_;
  bool permissions_ = false;
  // Bit 0 set lets the mapper list the dataset. It matters only when permissions_ is true.
  LONG flags_ = 1;
  HRESULT permission_result_ = S_OK;
};

// A live workspace: its connection and nothing else.
class WorkspaceDouble : public Stub<GdbWorkspace> {
 public:
  HRESULT STDMETHODCALLTYPE get_ConnectionProperties(IPropertySet** properties) override {
    return connection_.CopyTo(properties);
  }
  HRESULT STDMETHODCALLTYPE get_WorkspaceFactory(IUnknown**) override { return E_NOTIMPL; }
  TALD_DOUBLE_RESERVED(5)
  HRESULT STDMETHODCALLTYPE get_DatasetNames(taldDatasetType, GdbEnumDatasetName**) override { return E_NOTIMPL; }
  // This is a bare file name, while a workspace name can carry a full and different path. The
  // metadata test tells the two apart by it.
  HRESULT STDMETHODCALLTYPE get_PathName(BSTR* path) override { return BString(u"town.gdb").CopyTo(path); }
  HRESULT STDMETHODCALLTYPE get_Type(taldWorkspaceType* type) override {
    *type = taldLocalDatabaseWorkspace;
    return S_OK;
  }
  ComPtr<IPropertySet> connection_;
};

// A live table of a workspace. Each read of the object class may be made to fail.
class TableDouble : public Stub<GdbDataset, GdbObjectClass> {
 public:
  TableDouble(std::u16string name, GdbWorkspace* workspace) : name_(std::move(name)), workspace_(workspace) {}

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return BString(name_).CopyTo(name); }
  HRESULT STDMETHODCALLTYPE get_FullName(IName**) override { return E_NOTIMPL; }
  TALD_DOUBLE_RESERVED(5)
  TALD_DOUBLE_RESERVED(6)
  HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType* type) override {
    *type = taldDTTable;
    return S_OK;
  }
  TALD_DOUBLE_RESERVED(8)
  HRESULT STDMETHODCALLTYPE get_Subsets(GdbEnumDataset**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Workspace(IUnknown** workspace) override {
    // The workspace is handed out as IUnknown, so the reader must query for the interface it
    // wants.
    return workspace_.Query<IUnknown>().CopyTo(workspace);
  }
  HRESULT STDMETHODCALLTYPE get_HasOID(VARIANT_BOOL* has_oid) override {
    *has_oid = VARIANT_TRUE;
    // The flag is written before the chosen result is returned. A failure set in has_oid_result_
    // therefore makes this one read fail while the table's other reads go on working.
    return has_oid_result_;
  }
  HRESULT STDMETHODCALLTYPE get_OIDFieldName(BSTR* name) override { return BString(u"OBJECTID").CopyTo(name); }
  HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) override { return fields_.CopyTo(fields); }
  // Success with a null collection: the table answers the question but has no indexes to give.
  HRESULT STDMETHODCALLTYPE get_Indexes(IIndexes** indexes) override {
    *indexes = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_CLSID(IUID**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_EXTCLSID(IUID**) override { return E_NOTIMPL; }

  std::u16string name_;
  ComPtr<GdbWorkspace> workspace_;
  // Null until a test sets it. A test that maps the table with extended properties gives it a
  // collection first.
  ComPtr<IFields> fields_;
  HRESULT has_oid_result_ = S_OK;
};

}  // namespace tald::test
