// DEMapper: the element a dataset-type code makes, the rules of its entry operations, and elements filled from
// names and from a live table, with their catalog-path monikers and children.
#include <gtest/gtest.h>

#include "gdb_doubles.h"
#include "varnholt/classes.h"
#include "varnholt/data_elements.h"
#include "varnholt/mapper.h"
#include "varnholt/persistence.h"
#include "varnholt/support.h"

namespace tald::test {
namespace {

// A helper that returns a value cannot use ASSERT, so a failed creation is recorded here and the
// null pointer still reaches the caller.
ComPtr<IWorkspaceDataElementsImpl2> Mapper() {
  ComPtr<IWorkspaceDataElementsImpl2> mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  EXPECT_TRUE(mapper);
  return mapper;
}

// Full properties decide which input the mapper takes: names are mapped with full false, live
// datasets with full true. The extended properties are on unless a test turns them off.
ComPtr<IDEBrowseOptions> Options(taldDEExpand expand, bool full, bool extended = true) {
  ComPtr<IDEBrowseOptions> options = Create<IDEBrowseOptions>(CLSID_DEBrowseOptions);
  options->put_ExpandType(expand);
  options->put_RetrieveFullProperties(full ? VARIANT_TRUE : VARIANT_FALSE);
  options->put_RetrieveExtendedProperties(extended ? VARIANT_TRUE : VARIANT_FALSE);
  return options;
}

CLSID ClassOf(IUnknown* object) {
  // The id starts as zeros, so an object without IPersist gives a zero CLSID, which matches none
  // of the classes compared here, besides the failure recorded below.
  CLSID clsid{};
  ComPtr<IPersist> persist = QueryOf<IPersist>(object);
  EXPECT_TRUE(persist);
  if (persist) persist->GetClassID(&clsid);
  return clsid;
}

std::u16string CatalogPath(IDataElement* element) {
  BString path;
  EXPECT_EQ(element->get_CatalogPath(&path), S_OK);
  return path.str();
}

std::u16string NameOf(IDataElement* element) {
  BString name;
  EXPECT_EQ(element->get_Name(&name), S_OK);
  return name.str();
}

ComPtr<GdbWorkspaceName> WorkspaceName(ComPtr<IPropertySet> connection) {
  auto name = new WorkspaceNameDouble;
  name->connection_ = std::move(connection);
  // Adopt takes over the reference the object was created with and adds none. The connection is
  // set through the raw pointer before the object is handed out as an interface.
  return ComPtr<GdbWorkspaceName>::Adopt(name);
}

// The raw pointer lets a test set parent_, subsets_ or the permission fields, which the interface
// does not offer. Its first reference belongs to nobody yet, so the result must be passed to Held
// exactly once; a second time would release it twice.
DatasetNameDouble* NewName(const char16_t* text, taldDatasetType type, GdbWorkspaceName* workspace) {
  return new DatasetNameDouble(text, type, workspace);
}

ComPtr<GdbDatasetName> Held(DatasetNameDouble* name) { return ComPtr<GdbDatasetName>::Adopt(name); }

TEST(Mapper, CreatesTheElementClassOfEachCode) {
  const std::pair<taldDatasetType, CLSID> made[] = {
      {taldDTContainer, CLSID_DEWorkspace},
      {taldDTFeatureDataset, CLSID_DEFeatureDataset},
      {taldDTFeatureClass, CLSID_DEFeatureClass},
      {taldDTGeometricNetwork, CLSID_DEGeometricNetwork},
      {taldDTTopology, CLSID_DETopology},
      {taldDTTable, CLSID_DETable},
      {taldDTRelationshipClass, CLSID_DERelationshipClass},
      {taldDTRasterDataset, CLSID_DERasterDataset},
      {taldDTRasterBand, CLSID_DERasterBand},
      {taldDTRasterCatalog, CLSID_DERasterCatalog},
  };
  auto mapper = Mapper();
  // The class is read back through IPersist, so what is checked is the object made and not just
  // the success of the call.
  for (const auto& [type, clsid] : made) {
    ComPtr<IDataElement> element;
    ASSERT_EQ(mapper->CreateDataElement(type, element.put()), S_OK) << type;
    EXPECT_TRUE(IsEqualGUID(ClassOf(element.get()), clsid)) << type;
  }
  ComPtr<IDataElement> element;
  // The code for any type is no error, but it names no class either: the answer is S_FALSE with a
  // null element. A caller that tests with SUCCEEDED alone must still check the pointer.
  EXPECT_EQ(mapper->CreateDataElement(taldDTAny, element.put()), S_FALSE);
  EXPECT_FALSE(element);
  // Codes that stand for no element, a negative one among them, answer E_FAIL and leave the out
  // pointer null.
  for (const int32_t code : {0, 3, 6, 23, 44, -1}) {
    EXPECT_EQ(mapper->CreateDataElement(static_cast<taldDatasetType>(code), element.put()), E_FAIL) << code;
    EXPECT_FALSE(element);
  }
  // Classes of other modules and providers that are not registered here fail as their creation does.
  EXPECT_TRUE(FAILED(mapper->CreateDataElement(taldDTUtilityNetwork, element.put())));
  // Just the failure is checked here and not its code, since that comes from creating a class that
  // is not registered. The text type succeeds in a later test that registers a provider for it.
  EXPECT_TRUE(FAILED(mapper->CreateDataElement(taldDTText, element.put())));
  EXPECT_FALSE(element);
  EXPECT_EQ(mapper->CreateDataElement(taldDTTable, nullptr), E_POINTER);
}

TEST(Mapper, MapDatasetRefusesInputsTheOptionsDoNotSuit) {
  auto mapper = Mapper();
  auto workspace = WorkspaceName(Connection({}));
  auto name = Held(NewName(u"roads", taldDTFeatureClass, workspace.get()));
  ComPtr<IDataElement> element;
  // A name cannot give full properties, so asking for them is refused and no element comes out.
  EXPECT_EQ(mapper->MapDataset(name.get(), Options(taldDEExpandNone, true).get(), element.put()), E_INVALIDARG);
  EXPECT_FALSE(element);
  auto live = MakeStub<WorkspaceDouble, GdbWorkspace>();
  auto table = MakeStub<TableDouble, GdbDataset>(u"pipes", live.get());
  // The reverse case: a live table, and below it a live workspace, is refused when the options do
  // not ask for full properties.
  EXPECT_EQ(mapper->MapDataset(table.get(), Options(taldDEExpandNone, false).get(), element.put()), E_INVALIDARG);
  EXPECT_EQ(mapper->MapDataset(live.get(), Options(taldDEExpandNone, false).get(), element.put()), E_INVALIDARG);
  EXPECT_EQ(mapper->MapDataset(nullptr, Options(taldDEExpandNone, false).get(), element.put()), E_POINTER);
  // Null options are refused as a null pointer, like the null dataset above, and not as an
  // unsuitable argument.
  EXPECT_EQ(mapper->MapDatasetEx(name.get(), nullptr, element.put()), E_POINTER);
  EXPECT_FALSE(element);
}

ComPtr<IPropertySet> NumberedVersion() {
  ComPtr<IPropertySet> connection = Connection({});
  // Connection writes text values only, so the integer version is added afterwards. The mapper has
  // to turn 7 into the text of "/V=7".
  connection->SetProperty(BString(u"Version").get(), Variant(int32_t{7}).get());
  return connection;
}

TEST(Mapper, NamesGiveMonikersWithVersionAndParent) {
  // One case is a connection, whether the class lies in the feature dataset transport, and the
  // path expected. The first case gives "/V=main", then "/FD=transport", then "/FC=roads". When
  // both Version and Branch are present, Version wins, and when neither is, the component is left
  // out.
  struct Case {
    ComPtr<IPropertySet> connection;
    bool in_feature_dataset;
    const char16_t* path;
  };
  const Case cases[] = {
      {Connection({{u"Version", u"main"}}), true, u"/V=main/FD=transport/FC=roads"},
      {Connection({{u"Branch", u"edits"}}), false, u"/V=edits/FC=roads"},
      {Connection({{u"Version", u"main"}, {u"Branch", u"edits"}}), false, u"/V=main/FC=roads"},
      {Connection({}), false, u"/FC=roads"},
      {NumberedVersion(), false, u"/V=7/FC=roads"},  // a version that is no text is written as text
  };
  auto mapper = Mapper();
  for (const Case& c : cases) {
    auto workspace = WorkspaceName(c.connection);
    DatasetNameDouble* roads = NewName(u"roads", taldDTFeatureClass, workspace.get());
    auto held = Held(roads);
    // The parent is set after Held has taken the name, which works because both pointers refer to
    // the same object.
    if (c.in_feature_dataset) roads->parent_ = Held(NewName(u"transport", taldDTFeatureDataset, workspace.get()));
    ComPtr<IDataElement> element;
    ASSERT_EQ(mapper->MapDataset(held.get(), Options(taldDEExpandNone, false).get(), element.put()), S_OK);
    EXPECT_EQ(CatalogPath(element.get()), c.path);
    EXPECT_EQ(NameOf(element.get()), u"roads");
    ComPtr<IDEFeatureClass> feature_class = element.Query<IDEFeatureClass>();
    // The start value differs from the polyline the name answers, so a getter that leaves its
    // argument alone fails the comparison. The flag below starts at VARIANT_TRUE for the same
    // reason.
    taldGeometryType shape = taldGeometryNull;
    feature_class->get_ShapeType(&shape);
    EXPECT_EQ(shape, taldGeometryPolyline);
    VARIANT_BOOL full = VARIANT_TRUE;
    element->get_FullPropsRetrieved(&full);
    EXPECT_EQ(full, VARIANT_FALSE);
  }
}

TEST(Mapper, RasterBandsAndKindsWithoutMonikerFromNames) {
  auto mapper = Mapper();
  auto workspace = WorkspaceName(Connection({}));
  DatasetNameDouble* band = NewName(u"Band_1", taldDTRasterBand, workspace.get());
  auto held = Held(band);
  // The raster dataset's name is the band's parent, which gives the "/RD=elev" component in front
  // of "/RB=Band_1".
  band->parent_ = Held(NewName(u"elev", taldDTRasterDataset, workspace.get()));
  ComPtr<IDataElement> element;
  ASSERT_EQ(mapper->CreateDataElement(taldDTRasterBand, element.put()), S_OK);
  // InitFromName fills an element the caller has already made, while MapDataset makes its own.
  ASSERT_EQ(mapper->InitFromName(held.Query<IName>().get(), Options(taldDEExpandNone, false).get(), element.get()),
            S_OK);
  EXPECT_EQ(CatalogPath(element.get()), u"/RD=elev/RB=Band_1");

  // A band without its raster dataset has no moniker at all.
  band->parent_ = nullptr;
  EXPECT_EQ(mapper->InitFromName(held.Query<IName>().get(), Options(taldDEExpandNone, false).get(), element.get()),
            E_FAIL);

  // A kind without prefix keeps "/" and the version component.
  auto versioned = WorkspaceName(Connection({{u"Version", u"v1"}}));
  auto mosaic = Held(NewName(u"ortho", taldDTMosaicDataset, versioned.get()));
  // The element is a table although the name is a mosaic dataset's: InitFromName takes the pair,
  // and the path follows the name. The text "ortho" does not appear in it, since this type has no
  // prefix to put before it.
  ASSERT_EQ(mapper->CreateDataElement(taldDTTable, element.put()), S_OK);
  ASSERT_EQ(mapper->InitFromName(mosaic.Query<IName>().get(), Options(taldDEExpandNone, false).get(), element.get()),
            S_OK);
  EXPECT_EQ(CatalogPath(element.get()), u"/V=v1/");

  // A workspace name is no dataset name for a dataset element.
  EXPECT_EQ(mapper->InitFromName(versioned.Query<IName>().get(), Options(taldDEExpandNone, false).get(), element.get()),
            E_INVALIDARG);
}

TEST(Mapper, ExpandsNameChildrenAndLeavesOutHiddenOnes) {
  auto workspace = WorkspaceName(Connection({}));
  DatasetNameDouble* transport = NewName(u"transport", taldDTFeatureDataset, workspace.get());
  auto held = Held(transport);
  DatasetNameDouble* roads = NewName(u"roads", taldDTFeatureClass, workspace.get());
  // The child refers to its parent and the parent lists the child, as in a real tree. This makes a
  // reference loop that the last line of the test has to open.
  roads->parent_ = held;
  transport->subsets_ = {Held(roads), Held(NewName(u"hidden", taldDTFeatureDataset, workspace.get()))};
  // The cast back to the double is valid because NewName made the object. The raw pointer stays
  // usable while subsets_ holds it.
  DatasetNameDouble* hidden = static_cast<DatasetNameDouble*>(transport->subsets_[1].get());
  hidden->permissions_ = true;
  hidden->flags_ = 2;  // bit 0 clear: the caller may not browse it

  auto mapper = Mapper();
  ComPtr<IDataElement> element;
  ASSERT_EQ(mapper->MapDataset(held.get(), Options(taldDEExpandNone, false).get(), element.put()), S_OK);
  VARIANT_BOOL expanded = VARIANT_TRUE;
  element->get_ChildrenExpanded(&expanded);
  EXPECT_EQ(expanded, VARIANT_FALSE);
  ComPtr<IArray> children;
  element->get_Children(children.put());
  // The count starts at -1 and is read only when there is an array, so the check accepts both no
  // array at all and an empty one.
  LONG count = -1;
  if (children) children->get_Count(&count);
  EXPECT_LE(count, 0);

  ASSERT_EQ(mapper->MapDataset(held.get(), Options(taldDEExpandChildren, false).get(), element.put()), S_OK);
  element->get_ChildrenExpanded(&expanded);
  EXPECT_EQ(expanded, VARIANT_TRUE);
  ASSERT_EQ(element->get_Children(children.put()), S_OK);
  ASSERT_TRUE(children);
  children->get_Count(&count);
  // Two names are listed but one child arrives: the flags of "hidden" are 2, so bit 0 is clear and
  // it is left out. "roads" has no permissions interface and counts as visible.
  ASSERT_EQ(count, 1);
  ComPtr<IUnknown> first;
  children->get_Element(0, first.put());
  ComPtr<IDataElement> child = first.Query<IDataElement>();
  EXPECT_EQ(CatalogPath(child.get()), u"/FD=transport/FC=roads");

  // A permission failure hides the dataset; any other failure ends the expansion with it.
  hidden->permission_result_ = static_cast<HRESULT>(0x8004151C);
  // The flags now allow browsing, so the failing result alone decides what happens. The first
  // failure drops the dataset and the map succeeds, while E_ACCESSDENIED ends it with that code
  // and a null element.
  hidden->flags_ = 1;
  EXPECT_EQ(mapper->MapDataset(held.get(), Options(taldDEExpandChildren, false).get(), element.put()), S_OK);
  hidden->permission_result_ = E_ACCESSDENIED;
  EXPECT_EQ(mapper->MapDataset(held.get(), Options(taldDEExpandChildren, false).get(), element.put()), E_ACCESSDENIED);
  EXPECT_FALSE(element);
  transport->subsets_.clear();  // roads holds its parent: let go of the loop
}

// A workspace that keeps metadata documents by file name, and remembers the name it was asked for.
class DocumentedWorkspace : public WorkspaceDouble, public WorkspaceMetadataSource {
 public:
  // The metadata interface is not among those given to Stub, so its id is answered here. The other
  // ids go to WorkspaceDouble.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (out && IsEqualGUID(riid, iid_of<WorkspaceMetadataSource>)) {
      *out = static_cast<WorkspaceMetadataSource*>(this);
      AddRef();
      return S_OK;
    }
    return WorkspaceDouble::QueryInterface(riid, out);
  }
  // Both bases declare AddRef and Release. Sending them to WorkspaceDouble gives the object a
  // single count, whichever interface the caller holds.
  ULONG STDMETHODCALLTYPE AddRef() override { return WorkspaceDouble::AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return WorkspaceDouble::Release(); }
  HRESULT STDMETHODCALLTYPE GetMetadata(LONG, BSTR file_name, IPropertySet** metadata) override {
    // The name is recorded before a null document is returned with S_OK. The test can then check
    // what was asked for, and also that an answer without a document still counts as metadata
    // retrieved.
    asked_ = View(file_name);
    *metadata = nullptr;
    return S_OK;
  }
  std::u16string asked_;
};

class FactoryDouble : public Stub<GdbWorkspaceFactory> {
 public:
  // The connection and the window argument are ignored: whatever is opened, the workspace set by
  // the test comes back.
  HRESULT STDMETHODCALLTYPE Open(IPropertySet*, LONG, IUnknown** workspace) override {
    return workspace_.CopyTo(workspace);
  }
  TALD_DOUBLE_RESERVED(4)
  TALD_DOUBLE_RESERVED(5)
  TALD_DOUBLE_RESERVED(6)
  TALD_DOUBLE_RESERVED(7)
  HRESULT STDMETHODCALLTYPE GetClassID(IUID**) override { return E_NOTIMPL; }
  ComPtr<IUnknown> workspace_;
};

class OpeningWorkspaceName : public WorkspaceNameDouble {
 public:
  // The base class answers E_NOTIMPL here. With a factory the mapper can get from a workspace name
  // to the live workspace that keeps the documents.
  HRESULT STDMETHODCALLTYPE get_WorkspaceFactory(IUnknown** factory) override { return factory_.CopyTo(factory); }
  ComPtr<IUnknown> factory_;
};

// A workspace name's metadata are the documents its workspace keeps under the file of the workspace's own path,
// which the name may reach by another.
TEST(Mapper, AWorkspaceNamesMetadataAreFoundByTheWorkspacesOwnPath) {
  auto workspace = MakeStub<DocumentedWorkspace, GdbWorkspace>();
  // The reference stays valid as long as "workspace" holds the object. It reaches asked_ and
  // connection_, which the interface does not show.
  auto& documents = *static_cast<DocumentedWorkspace*>(workspace.get());
  documents.connection_ = Connection({});
  auto factory = MakeStub<FactoryDouble, GdbWorkspaceFactory>();
  static_cast<FactoryDouble*>(factory.get())->workspace_ = workspace.Query<IUnknown>();
  auto* name = new OpeningWorkspaceName;
  auto held = ComPtr<GdbWorkspaceName>::Adopt(name);
  // The link's path differs from the path the workspace gives for itself, "town.gdb". The element
  // is named after the link, but the document is asked for by the workspace's own path.
  name->path_ = u"C:\\links\\town_link.gdb";
  name->connection_ = Connection({});
  name->factory_ = factory.Query<IUnknown>();

  auto mapper = Mapper();
  ComPtr<IDataElement> element;
  ASSERT_EQ(mapper->CreateDataElement(taldDTContainer, element.put()), S_OK);
  auto options = Options(taldDEExpandNone, false);
  options->put_RetrieveMetadata(VARIANT_TRUE);
  ASSERT_EQ(mapper->InitFromName(held.Query<IName>().get(), options.get(), element.get()), S_OK);
  EXPECT_EQ(documents.asked_, u"town.gdb");
  EXPECT_EQ(NameOf(element.get()), u"town_link.gdb");
  VARIANT_BOOL retrieved = VARIANT_FALSE;
  element->get_MetadataRetrieved(&retrieved);
  EXPECT_EQ(retrieved, VARIANT_TRUE);
}

TEST(Mapper, LiveTableWithAndWithoutExtendedProperties) {
  auto live = MakeStub<WorkspaceDouble, GdbWorkspace>();
  static_cast<WorkspaceDouble*>(live.get())->connection_ = Connection({{u"Version", u"main"}});
  TableDouble* pipes = new TableDouble(u"pipes", live.get());
  auto held = ComPtr<GdbDataset>::Adopt(pipes);
  pipes->fields_ = Create<IFields>(CLSID_Fields);
  auto mapper = Mapper();

  // The table is mapped twice and differs only in the extended flag. Path, name and OBJECTID field
  // must come out the same; the fields and the versioning model appear only with extended
  // properties.
  for (const bool extended : {true, false}) {
    ComPtr<IDataElement> element;
    ASSERT_EQ(mapper->MapDataset(held.get(), Options(taldDEExpandNone, true, extended).get(), element.put()), S_OK);
    EXPECT_EQ(CatalogPath(element.get()), u"/V=main/OC=pipes");
    EXPECT_EQ(NameOf(element.get()), u"pipes");
    ComPtr<IDEGdbTable> table = element.Query<IDEGdbTable>();
    BString oid;
    table->get_OIDFieldName(&oid);
    EXPECT_EQ(oid, u"OBJECTID");
    ComPtr<IFields> fields;
    table->get_Fields(fields.put());
    EXPECT_EQ(fields.get() != nullptr, extended);
    ComPtr<IDEDataset3> dataset = element.Query<IDEDataset3>();
    // The start value -1 is no model the test expects, so an untouched argument cannot pass for
    // the 2 wanted with extended properties.
    taldVersioningModel model = static_cast<taldVersioningModel>(-1);
    dataset->get_VersioningModel(&model);
    EXPECT_EQ(model == static_cast<taldVersioningModel>(2), extended);
    VARIANT_BOOL full = VARIANT_FALSE;
    element->get_FullPropsRetrieved(&full);
    EXPECT_EQ(full, VARIANT_TRUE);
  }
}

// Stands in for the provider class of text files: it makes a table element and remembers each code asked for.
class TextFileProviderDouble : public Stub<DataElementProvider> {
 public:
  // The list is borrowed and belongs to the class object, which must outlive each provider it
  // makes. One list thus collects the codes asked of all of them.
  explicit TextFileProviderDouble(std::vector<taldDatasetType>* asked) : asked_(asked) {}
  HRESULT STDMETHODCALLTYPE CreateDataElement(taldDatasetType type, IDataElement** element) override {
    asked_->push_back(type);
    return Create<IDataElement>(CLSID_DETable).CopyTo(element);
  }
  HRESULT STDMETHODCALLTYPE RetrieveFullProperties(taldDatasetType, IUnknown*, IDataElement*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SupportsDatasetType(taldDatasetType, VARIANT_BOOL*) override { return E_NOTIMPL; }
  TALD_DOUBLE_RESERVED(6)
  TALD_DOUBLE_RESERVED(7)
  HRESULT STDMETHODCALLTYPE MakeDatasetName(IDataElement*, IName**) override { return E_NOTIMPL; }

 private:
  std::vector<taldDatasetType>* asked_;
};

class TextFileProviderClass : public Stub<IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
    // Aggregation is refused, as the provider has no support for an outer object.
    if (outer) return CLASS_E_NOAGGREGATION;
    // The temporary pointer drops its reference at the end of the statement, so the provider lives
    // on by the reference QueryInterface gave the caller. If the query fails, the provider is
    // destroyed here.
    return MakeStub<TextFileProviderDouble, DataElementProvider>(&asked)->QueryInterface(riid, out);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

  std::vector<taldDatasetType> asked;
};

TEST(Mapper, ATableNamedAsATextFileIsMadeByTheTextFileProvider) {
  auto factory = MakeStub<TextFileProviderClass, IClassFactory>();
  auto* provider = static_cast<TextFileProviderClass*>(factory.get());
  DWORD cookie = 0;
  // The class object is registered for this process under the provider's class id, so that
  // creating the class reaches the factory above and needs no installed component.
  ASSERT_EQ(::CoRegisterClassObject("{f0c2aa3e-b2f1-4208-9843-6a3c70a4680a}"_guid, factory.get(), CLSCTX_INPROC_SERVER,
                                    REGCLS_MULTIPLEUSE, &cookie),
            S_OK);
  // The guard revokes the registration also when an ASSERT leaves the test early. It is declared
  // after the factory and so runs before the factory pointer is released.
  const struct Revoke {
    DWORD cookie;
    ~Revoke() { ::CoRevokeClassObject(cookie); }
  } revoke{cookie};
  auto live = MakeStub<WorkspaceDouble, GdbWorkspace>();
  static_cast<WorkspaceDouble*>(live.get())->connection_ = Connection({});
  auto mapper = Mapper();
  // The extension decides, in any case; a name without one, or one that only looks like one, stays a table.
  const std::pair<const char16_t*, bool> tables[] = {
      {u"points.CSV", true},  {u"grid.asc", true}, {u"notes.Txt", true}, {u"cells.tab", true},
      {u"points.dbf", false}, {u"points", false},  {u"csv", false},
  };
  for (size_t i = 0; i < std::size(tables); ++i) {
    const auto& [name, text_file] = tables[i];
    SCOPED_TRACE(i);
    // The list is shared by all rows, so it is emptied before each one; otherwise a code from an
    // earlier row would count for this one.
    provider->asked.clear();
    TableDouble* table = new TableDouble(name, live.get());
    auto held = ComPtr<GdbDataset>::Adopt(table);
    table->fields_ = Create<IFields>(CLSID_Fields);
    ComPtr<IDataElement> element;
    ASSERT_EQ(mapper->MapDataset(held.get(), Options(taldDEExpandNone, true).get(), element.put()), S_OK);
    // Both ways end in a DETable element, so the class cannot tell who made it. The recorded codes
    // can: "points.CSV" must give one taldDTText, while "csv", which has no dot, must give an
    // empty list.
    EXPECT_EQ(provider->asked, text_file ? std::vector{taldDTText} : std::vector<taldDatasetType>{});
    EXPECT_TRUE(IsEqualGUID(ClassOf(element.get()), CLSID_DETable));
    EXPECT_EQ(NameOf(element.get()), name);
  }
}

TEST(Mapper, AFailingReadIsTheAnswerAndTheMapperServesTheNextCall) {
  auto live = MakeStub<WorkspaceDouble, GdbWorkspace>();
  static_cast<WorkspaceDouble*>(live.get())->connection_ = Connection({});
  TableDouble* pipes = new TableDouble(u"pipes", live.get());
  auto held = ComPtr<GdbDataset>::Adopt(pipes);
  auto mapper = Mapper();
  // The failure is set on one read of the table. Its code must come out of MapDataset unchanged,
  // with no element.
  pipes->has_oid_result_ = E_ABORT;
  ComPtr<IDataElement> element;
  EXPECT_EQ(mapper->MapDataset(held.get(), Options(taldDEExpandNone, true).get(), element.put()), E_ABORT);
  EXPECT_FALSE(element);
  pipes->has_oid_result_ = S_OK;
  // The same mapper is used again, so state left behind by the failed call would show here. This
  // table has no fields_, and the call goes without extended properties.
  ASSERT_EQ(mapper->MapDataset(held.get(), Options(taldDEExpandNone, true, false).get(), element.put()), S_OK);
  EXPECT_EQ(CatalogPath(element.get()), u"/OC=pipes");
}

}  // namespace
}  // namespace tald::test
