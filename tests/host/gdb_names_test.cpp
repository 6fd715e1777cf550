// The geodatabase's name objects: what a name keeps, how it finds its workspace, and how it opens a workspace
// through the factory its ProgID names and a dataset through that workspace.
#include <gtest/gtest.h>

#include <vector>

#include "host_client.h"
#include "kvcore/variant.h"
#include "varnholt/collections.h"
#include "varnholt/geodatabase.h"
#include "varnholt/gp.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

// The fixture registers its class object under this identifier and writes the same identifier, as
// text, where a workspace name keeps its factory's ProgID. Opening a name therefore has to turn
// that text back into a class and activate it through COM.
constexpr CLSID kFactoryClass = "{5C1E0B7A-2F43-4D8E-9A61-3B7C2D9E4F10}"_guid;

// A dataset: its full name and the datasets it holds.
class Dataset final : public Stub<GdbDataset, GdbEnumDataset> {
 public:
  explicit Dataset(ComPtr<IName> full_name, std::vector<ComPtr<GdbDataset>> subsets = {})
      : full_name_(std::move(full_name)), subsets_(std::move(subsets)) {}
  HRESULT STDMETHODCALLTYPE get_Name(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_FullName(IName** name) override { return full_name_.CopyTo(name); }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  // The dataset is its own enumerator, so callers who ask for the subsets share the one position
  // in at_, and asking again doesn't start over; Reset does.
  HRESULT STDMETHODCALLTYPE get_Subsets(GdbEnumDataset** subsets) override {
    *subsets = this;
    // The caller will release the pointer it gets. Without this the release would take a reference
    // that someone else holds, such as calls_.answer.
    AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Workspace(IUnknown**) override { return E_NOTIMPL; }
  // Past the end the answer is S_FALSE with a null dataset, and at_ stays where it is. With one
  // subset the first call gives S_OK and the second S_FALSE.
  HRESULT STDMETHODCALLTYPE Next(GdbDataset** dataset) override {
    *dataset = nullptr;
    return at_ < subsets_.size() ? subsets_[at_++].CopyTo(dataset) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    at_ = 0;
    return S_OK;
  }

 private:
  ComPtr<IName> full_name_;
  std::vector<ComPtr<GdbDataset>> subsets_;
  size_t at_ = 0;
};

// What the factory and the workspace it opened were asked.
struct Calls {
  ComPtr<IPropertySet> connection;
  taldDatasetType type = taldDTAny;
  std::u16string name;
  ComPtr<GdbDataset> answer;  // null: the workspace holds no such dataset
};

// Writes down what it was asked and answers with whatever dataset the test put into the shared
// Calls, so a test sets calls_.answer before it opens a name and reads the type and name
// afterwards.
class Workspace final : public Stub<GdbDatasetOpener> {
 public:
  explicit Workspace(Calls& calls) : calls_(calls) {}
  HRESULT STDMETHODCALLTYPE OpenDataset(taldDatasetType type, BSTR name, IUnknown** dataset) override {
    calls_.type = type;
    // Copied, because the BSTR belongs to the caller and the test looks at the name after the call
    // has returned.
    calls_.name = std::u16string(View(name));
    *dataset = nullptr;
    // S_FALSE is a success code, so the name that called has to notice the null dataset itself;
    // the first test expects its Open to turn this into E_FAIL.
    return calls_.answer ? calls_.answer->QueryInterface(iid_of<IUnknown>, reinterpret_cast<void**>(dataset)) : S_FALSE;
  }

 private:
  Calls& calls_;
};

class WorkspaceFactory final : public Stub<GdbWorkspaceFactory> {
 public:
  explicit WorkspaceFactory(Calls& calls) : calls_(calls) {}
  HRESULT STDMETHODCALLTYPE Open(IPropertySet* connection, LONG, IUnknown** workspace) override {
    // Holds a reference to the very property set it was given, so that a test can compare
    // pointers.
    calls_.connection = connection;
    *workspace = new Workspace(calls_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetClassID(IUID**) override { return E_NOTIMPL; }

 private:
  Calls& calls_;
};

class FactoryClass final : public Stub<IClassFactory> {
 public:
  explicit FactoryClass(Calls& calls) : calls_(calls) {}
  // The local pointer lets go of the factory on return, so what the caller receives is the
  // reference QueryInterface adds. The outer object isn't looked at.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID iid, void** out) override {
    auto factory = MakeStub<WorkspaceFactory, GdbWorkspaceFactory>(calls_);
    return factory->QueryInterface(iid, out);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  Calls& calls_;
};

// Puts a workspace factory of the tests' own behind COM activation. The chain runs from a name
// through the registered class object to the factory, then the workspace, then the dataset in
// calls_.answer, and the stubs along it share the one calls_.
class GdbNames : public ::testing::Test {
 protected:
  void SetUp() override {
    // REGCLS_MULTIPLEUSE lets the one registration serve repeated activations, as when a test
    // opens names more than once.
    ASSERT_EQ(::CoRegisterClassObject(kFactoryClass, class_.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_),
              S_OK);
  }
  // Runs before the fixture's members are destroyed, so the class object is withdrawn while
  // class_, calls_ and the apartment still exist.
  void TearDown() override { ::CoRevokeClassObject(cookie_); }

  // A workspace name whose factory is the test's, and a feature dataset name in it.
  ComPtr<GdbWorkspaceName> Workspace() {
    auto name = Create<GdbWorkspaceName>(CLSID_WorkspaceName);
    EXPECT_EQ(name->put_WorkspaceFactoryProgID(B(GuidText(kFactoryClass)).get()), S_OK);
    EXPECT_EQ(name.Query<GdbWorkspaceNameDefinition>()->putref_ConnectionProperties(connection_.get()), S_OK);
    EXPECT_EQ(name.Query<GdbWorkspaceNameDefinition>()->put_PathName(B(u"C:/data/town.gdb").get()), S_OK);
    return name;
  }
  ComPtr<GdbDatasetName> Named(const CLSID& clsid, const char16_t* text) {
    auto name = Create<GdbDatasetName>(clsid);
    EXPECT_EQ(name->put_Name(B(text).get()), S_OK);
    return name;
  }
  // Makes a new dataset name and a new workspace name at each call; what two such names share is
  // connection_.
  ComPtr<GdbDatasetName> Transport() {
    auto dataset = Named(CLSID_FeatureDatasetName, u"transport");
    // The temporary workspace name is released at the end of this statement, so the dataset name
    // must hold a reference of its own.
    EXPECT_EQ(dataset->putref_WorkspaceName(Workspace().get()), S_OK);
    return dataset;
  }

  // Declared first and so destroyed last, after the interface pointers below have been released.
  Apartment apartment_;
  // Must stand before class_, whose initialiser passes a reference to it on to the stubs.
  Calls calls_;
  ComPtr<IClassFactory> class_ = MakeStub<FactoryClass, IClassFactory>(calls_);
  DWORD cookie_ = 0;
  ComPtr<IPropertySet> connection_ = Create<IPropertySet>(kPropertySetClass);
};

TEST_F(GdbNames, ANameInAFeatureDatasetFindsItsWorkspaceAndOpensItsDataset) {
  auto roads = Named(CLSID_FeatureClassName, u"roads");
  // The feature class name is given no workspace directly, so the workspace found below can come
  // only through its feature dataset name.
  ASSERT_EQ(roads.Query<GdbFeatureClassName>()->putref_FeatureDatasetName(Transport().get()), S_OK);
  taldDatasetType type = taldDTAny;
  EXPECT_EQ(roads->get_Type(&type), S_OK);
  EXPECT_EQ(type, taldDTFeatureClass);
  ComPtr<GdbWorkspaceName> workspace;
  ASSERT_EQ(roads->get_WorkspaceName(workspace.put()), S_OK);
  BString path;
  ASSERT_TRUE(workspace);
  EXPECT_EQ(workspace->get_PathName(&path), S_OK);
  EXPECT_EQ(path.view(), u"C:/data/town.gdb");

  calls_.answer = MakeStub<Dataset, GdbDataset>(roads.Query<IName>());
  ComPtr<IUnknown> opened;
  ASSERT_EQ(roads.Query<IName>()->Open(opened.put()), S_OK);
  EXPECT_TRUE(SameObject(opened.get(), calls_.answer.get()));
  EXPECT_EQ(calls_.type, taldDTFeatureClass);
  EXPECT_EQ(calls_.name, u"roads");
  // The connection properties arrive as the same object the workspace name was given, not as a
  // copy.
  EXPECT_EQ(calls_.connection.get(), connection_.get());

  // A dataset the workspace doesn't hold, and a name that knows no workspace, open nothing.
  calls_.answer = nullptr;
  EXPECT_EQ(roads.Query<IName>()->Open(opened.put()), E_FAIL);
  EXPECT_FALSE(opened);
  // Having no workspace to ask gives E_UNEXPECTED, apart from the E_FAIL of a workspace that was
  // asked and had nothing.
  EXPECT_EQ(Named(CLSID_TableName, u"loose").Query<IName>()->Open(opened.put()), E_UNEXPECTED);

  // Two names given to each other as parents find no workspace, and say so.
  auto a = Named(CLSID_FeatureClassName, u"a");
  auto band = Named(CLSID_RasterBandName, u"band");
  ASSERT_EQ(a.Query<GdbFeatureClassName>()->putref_FeatureDatasetName(band.get()), S_OK);
  // Closes the ring: a's parent is band and band's parent is a. A search that just followed
  // parents would go round for good, so it has to stop and fail.
  ASSERT_EQ(band.Query<GdbRasterBandName>()->putref_RasterDatasetName(a.get()), S_OK);
  EXPECT_EQ(a->get_WorkspaceName(workspace.put()), E_FAIL);
  ASSERT_EQ(a.Query<GdbFeatureClassName>()->putref_FeatureDatasetName(nullptr), S_OK);  // so that both can go
}

TEST_F(GdbNames, SubsetNamesAreTheFullNamesOfTheOpenedDatasetsSubsets) {
  auto roads = Named(CLSID_FeatureClassName, u"roads");
  auto transport = Transport();
  // The opened feature dataset holds one dataset, whose full name is the roads object itself. The
  // subset names must come from get_FullName, since the stub's get_Name isn't implemented.
  calls_.answer = MakeStub<Dataset, GdbDataset>(
      transport.Query<IName>(), std::vector<ComPtr<GdbDataset>>{MakeStub<Dataset, GdbDataset>(roads.Query<IName>())});
  ComPtr<GdbEnumDatasetName> names;
  ASSERT_EQ(transport->get_SubsetNames(names.put()), S_OK);
  ComPtr<GdbDatasetName> first;
  ASSERT_EQ(names->Next(first.put()), S_OK);
  // Pointer equality: the enumerator hands on the name object the subset gave, not one rebuilt
  // from its text.
  EXPECT_EQ(first.get(), roads.get());
  EXPECT_EQ(names->Next(first.put()), S_FALSE);
  // Shows that the names were found by opening the dataset through the workspace.
  EXPECT_EQ(calls_.type, taldDTFeatureDataset);
}

TEST_F(GdbNames, NamesComeBackFromXmlWithTheirParentsAndKindProperties) {
  auto band = Named(CLSID_RasterBandName, u"Band_1");
  auto elevation = Named(CLSID_RasterDatasetName, u"elev");
  ASSERT_EQ(elevation->putref_WorkspaceName(Workspace().get()), S_OK);
  ASSERT_EQ(band.Query<GdbRasterBandName>()->putref_RasterDatasetName(elevation.get()), S_OK);
  auto relation = Named(CLSID_RelationshipClassName, u"MainsHaveValves");
  auto rel = relation.Query<GdbRelationshipClassName>();
  ASSERT_EQ(rel->putref_FeatureDatasetName(Transport().get()), S_OK);
  ASSERT_EQ(rel->put_Cardinality(taldRelCardinalityManyToMany), S_OK);
  ASSERT_EQ(rel->put_IsAttributed(VARIANT_TRUE), S_OK);
  ASSERT_EQ(relation.Query<GdbDatasetNameDefinition>()->put_Notification(taldRelNotificationBackward), S_OK);

  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  // The band reaches its workspace through a raster dataset name and the relationship class
  // through a feature dataset name, so both kinds of parent go through the XML.
  for (const auto& [name, type] : {std::pair{band, u"RasterBandName"}, std::pair{relation, u"RelationshipClassName"}}) {
    SCOPED_TRACE(std::string(type, type + std::char_traits<char16_t>::length(type)));
    BString text;
    ASSERT_EQ(writer->WriteObject(name.get(), &text), S_OK);
    ComPtr<IUnknown> back;
    ASSERT_EQ(reader->ReadObject(text.get(), nullptr, B(type).get(), back.put()), S_OK);
    // Starts as false, so a comparison that leaves its result unset fails the test.
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(QueryOf<IClone>(back.get())->IsEqual(QueryOf<IClone>(name.get()).get(), &equal), S_OK);
    EXPECT_EQ(equal, VARIANT_TRUE);
  }
  // Each kind answers its own interfaces only.
  EXPECT_FALSE(band.Query<GdbRelationshipClassName>());
  EXPECT_FALSE(Transport().Query<GdbFeatureClassName>());
  EXPECT_TRUE(Named(CLSID_AlternateTableName, u"t").Query<ITableName>());
}

}  // namespace
}  // namespace tald::test
