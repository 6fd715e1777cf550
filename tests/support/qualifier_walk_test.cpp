// DEQualifier's walks: a data element tree stripped down to last parts, and requalified in a workspace whose SQL
// syntax separates owner and table by another character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/schema.h"
#include "varnholt/support.h"

namespace tald::test {
namespace {

// A workspace whose SQL syntax writes owner and table with `delimiter` between them.
class SyntaxWorkspace : public Stub<GdbSQLSyntax, GdbWorkspace> {
 public:
  // The two values decide whether QualifyDataElement rewrites anything, so each test picks the
  // pair it needs.
  SyntaxWorkspace(char16_t delimiter, taldWorkspaceType type) : delimiter_(delimiter), type_(type) {}

  HRESULT STDMETHODCALLTYPE QualifyTableName(BSTR, BSTR owner, BSTR table, BSTR* full_name) override {
    // The database argument is ignored. With ':' as delimiter, owner o and table mains give
    // "o:mains"; an empty owner leaves the delimiter out and gives just the table.
    return BString(View(owner).empty() ? std::u16string(View(table))
                                       : std::u16string(View(owner)) + delimiter_ + std::u16string(View(table)))
        .CopyTo(full_name);
  }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ParseTableName(BSTR full_name, BSTR* database, BSTR* owner, BSTR* table) override {
    // The order of the outs matters: Parse fills them from the right, so the table must come last
    // here and the column last in ParseColumnName.
    return Parse(full_name, {database, owner, table});
  }
  HRESULT STDMETHODCALLTYPE ParseColumnName(BSTR full_name, BSTR* database, BSTR* owner, BSTR* table,
                                            BSTR* column) override {
    return Parse(full_name, {database, owner, table, column});
  }
  HRESULT STDMETHODCALLTYPE get_ConnectionProperties(IPropertySet**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_WorkspaceFactory(IUnknown**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_DatasetNames(taldDatasetType, GdbEnumDatasetName**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_PathName(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Type(taldWorkspaceType* type) override {
    *type = type_;
    return S_OK;
  }

 private:
  // The parts fill the outs from the right: the last part is the table (or column).
  HRESULT Parse(BSTR full_name, std::vector<BSTR*> outs) const {
    // Starting with one empty part means that an empty name still has a part, and that a delimiter
    // at the end leaves an empty last one: "o:t:" becomes o, t and "".
    std::vector<std::u16string> parts(1);
    for (const char16_t c : View(full_name)) {
      // A dot separates as well as the delimiter does, so a name that already has dots comes apart
      // in the same way.
      if (c == delimiter_ || c == u'.') {
        parts.emplace_back();
      } else {
        parts.back() += c;
      }
    }
    // Too many parts fail before any out is written, for example four parts given to
    // ParseTableName, which has three outs.
    if (parts.size() > outs.size()) return E_FAIL;
    // Nulling the outs first gives the parts missing on the left a defined value, because the loop
    // below fills just the right-hand ones.
    for (BSTR* out : outs) *out = nullptr;
    // With "o:t" and three outs, first is 3 - 2 = 1: the database stays null, o goes to the owner
    // and t to the table. With the four outs of a column name, the same text would give table o
    // and column t.
    const size_t first = outs.size() - parts.size();
    // Detach hands the string over to the caller, who has to free it; without it the temporary
    // would free the string at the end of the statement.
    for (size_t i = 0; i < parts.size(); ++i) *outs[first + i] = BString(std::u16string_view(parts[i])).Detach();
    return S_OK;
  }

  char16_t delimiter_;
  taldWorkspaceType type_;
};

ComPtr<IDataElement> Element(const CLSID& clsid, const char16_t* name, const char16_t* path, taldDatasetType type) {
  ComPtr<IDataElement> element = Create<IDataElement>(clsid);
  element->put_Name(BString(name).get());
  element->put_CatalogPath(BString(path).get());
  // The type is set just on elements that offer IDEDataset; for others the argument has no effect.
  if (ComPtr<IDEDataset> dataset = element.Query<IDEDataset>()) dataset->put_DatasetType(type);
  return element;
}

void Adopt(IDataElement* parent, std::initializer_list<IUnknown*> children) {
  // The new array replaces whatever children the parent had, so a second call for the same parent
  // has to list the earlier children again if they are to stay.
  ComPtr<IArray> array = Create<IArray>(CLSID_ObjectArray);
  for (IUnknown* child : children) array->Add(child);
  parent->putref_Children(array.get());
}

// Taking the getter as a member pointer lets one helper read both names and paths. The result code
// is dropped; callers compare the text.
std::u16string Get(IDataElement* element, HRESULT (STDMETHODCALLTYPE IDataElement::*get)(BSTR*)) {
  BString text;
  (element->*get)(&text);
  return text.str();
}

// The tree is root, then water, then mains and link below it. The tree holds these same objects
// rather than copies, so a test can run a walk on root and afterwards read the changes through the
// other members.
struct Town {
  ComPtr<IDataElement> root = Element(CLSID_DEWorkspace, u"town", u"/V=o.v", taldDTContainer);
  ComPtr<IDataElement> water = Element(CLSID_DEFeatureDataset, u"o.water", u"/V=o.v/FD=o.water", taldDTFeatureDataset);
  ComPtr<IDataElement> mains =
      Element(CLSID_DEFeatureClass, u"o.mains", u"/V=o.v/FD=o.water/FC=o.mains", taldDTFeatureClass);
  // This path has no slash in front, so its first component already carries a value. The others
  // start with a slash and have an empty first component.
  ComPtr<IDataElement> link =
      Element(CLSID_DERelationshipClass, u"o.links", u"FD=o.water/RC=o.links", taldDTRelationshipClass);

  // Fills in names kept outside Name and CatalogPath: a field name, an alias, the names in a
  // string array and a key's field name inside an array of objects. The walk has to reach each of
  // these through a different interface.
  Town() {
    ComPtr<IDEGdbTable2> table = mains.Query<IDEGdbTable2>();
    table->put_OIDFieldName(BString(u"o.mains.OBJECTID").get());
    table->put_AliasName(BString(u"o.Mains").get());
    ComPtr<IStringArray> origins = Create<IStringArray>(CLSID_Names);
    origins->Add(BString(u"o.valves").get());
    ComPtr<IDERelationshipClassEx> relationship = link.Query<IDERelationshipClassEx>();
    relationship->put_OriginClassNames(origins.get());
    ComPtr<IGPRelationshipClassKey> key = Create<IGPRelationshipClassKey>(CLSID_GPRelationshipClassKey);
    key->put_ObjectKeyName(BString(u"o.valves.ID").get());
    ComPtr<IArray> keys = Create<IArray>(CLSID_ObjectArray);
    keys->Add(key.get());
    relationship->put_OriginClassKeys(keys.get());
    Adopt(water.get(), {mains.get(), link.get()});
    Adopt(root.get(), {water.get()});
  }
};

ComPtr<IDEQualifier> Qualifier() { return Create<IDEQualifier>(CLSID_DEQualifier); }

TEST(QualifierWalk, StripsEveryNameOfTheTree) {
  Town town;
  // Stripping works without a workspace, so null is passed for it.
  ASSERT_EQ(Qualifier()->UnqualifyDataElement(nullptr, town.root.get()), S_OK);
  EXPECT_EQ(Get(town.root.get(), &IDataElement::get_CatalogPath), u"/V=o.v");  // the root stays as it is
  EXPECT_EQ(Get(town.water.get(), &IDataElement::get_Name), u"water");
  // Each component is cut on its own: in "/V=o.v/FD=o.water" the text up to the '=' stays and the
  // value loses what stands before its last dot. The child's V part changes even though the root's
  // own path doesn't.
  EXPECT_EQ(Get(town.water.get(), &IDataElement::get_CatalogPath), u"/V=v/FD=water");
  EXPECT_EQ(Get(town.mains.get(), &IDataElement::get_Name), u"mains");
  EXPECT_EQ(Get(town.mains.get(), &IDataElement::get_CatalogPath), u"/V=v/FD=water/FC=mains");
  ComPtr<IDEGdbTable2> table = town.mains.Query<IDEGdbTable2>();
  BString text;
  table->get_OIDFieldName(&text);
  // The stored name was "o.mains.OBJECTID": both qualifiers go, not just the first.
  EXPECT_EQ(text, u"OBJECTID");
  table->get_AliasName(&text);
  EXPECT_EQ(text, u"Mains");
  // A first component that holds a value keeps it, reduced like the others.
  EXPECT_EQ(Get(town.link.get(), &IDataElement::get_CatalogPath), u"/FD=water/RC=links");
  ComPtr<IDERelationshipClassEx> relationship = town.link.Query<IDERelationshipClassEx>();
  // The array is asked for again after the walk, so the check holds whether the walk edits the old
  // array or puts a new one in its place.
  ComPtr<IStringArray> origins;
  relationship->get_OriginClassNames(origins.put());
  origins->get_Element(0, &text);
  EXPECT_EQ(text, u"valves");
  ComPtr<IArray> keys;
  relationship->get_OriginClassKeys(keys.put());
  ComPtr<IUnknown> key;
  keys->get_Element(0, key.put());
  // The array hands out plain IUnknown pointers, so the key's own interface has to be queried
  // before its name can be read.
  QueryOf<IGPRelationshipClassKey>(key.get())->get_ObjectKeyName(&text);
  EXPECT_EQ(text, u"ID");
}

// Returns IUnknown because that is what the array's Add takes; the caller's temporary keeps the
// association alive until Add has taken it.
ComPtr<IUnknown> WeightAssociation(const char16_t* table, const char16_t* field) {
  ComPtr<GdbWeightAssociationNames> association = Create<GdbWeightAssociationNames>(CLSID_WeightAssociation);
  association->put_TableName(BString(table).get());
  association->put_FieldName(BString(field).get());
  return association.Query<IUnknown>();
}

// Joins both names with a bar so that a single comparison shows which of the two was stripped.
std::u16string Names(GdbWeightAssociationNames* association) {
  BString table, field;
  association->get_TableName(&table);
  association->get_FieldName(&field);
  return table.str() + u"|" + field.str();
}

TEST(QualifierWalk, StripKeepsTheLengthFieldOfAWeightAndPassesKindsItDoesNotKnow) {
  Town town;
  // Written in upper case while the association below says "o.mains.len": the field is kept only
  // if the two are matched without regard to case.
  town.mains.Query<IDEGdbFeatureClass>()->put_LengthFieldName(BString(u"O.MAINS.LEN").get());

  // A kind no rule names goes to the workspace's extensions; with none the walk goes on past it.
  ComPtr<IDataElement> other = Element(CLSID_DETable, u"o.streets_nd", u"/V=o.v/OC=o.streets_nd", taldDTTable);
  // Overwrites the type that Element set a moment ago. The object is still a plain table element,
  // so it is the dataset type, not the class, that makes it an unknown kind to the walk.
  other.Query<IDEDataset>()->put_DatasetType(taldDTNetworkDataset);
  ComPtr<IDataElement> network =
      Element(CLSID_DEGeometricNetwork, u"o.net", u"/V=o.v/FD=o.water/GN=o.net", taldDTGeometricNetwork);
  ComPtr<IArray> associations = Create<IArray>(CLSID_ObjectArray);
  associations->Add(WeightAssociation(u"o.mains", u"o.mains.len").get());
  // No element of the tree stands for o.valves, so no length field is known for it and both of its
  // names are stripped.
  associations->Add(WeightAssociation(u"o.valves", u"o.valves.len").get());
  network.Query<IDEGeometricNetwork>()->put_WeightAssociations(associations.get());
  // Replaces the children that Town gave to water, which is why mains and link are listed again.
  // The network comes after the unknown kind, so its stripped name proves that the walk went on.
  Adopt(town.water.get(), {town.mains.get(), town.link.get(), other.get(), network.get()});

  ASSERT_EQ(Qualifier()->UnqualifyDataElement(nullptr, town.root.get()), S_OK);
  EXPECT_EQ(Get(other.get(), &IDataElement::get_Name), u"streets_nd");
  EXPECT_EQ(Get(network.get(), &IDataElement::get_Name), u"net");
  ComPtr<IArray> stripped;
  network.Query<IDEGeometricNetwork>()->get_WeightAssociations(stripped.put());
  const char16_t* expected[] = {u"mains|o.mains.len", u"valves|len"};  // the length field of mains keeps its name
  for (LONG i = 0; i < 2; ++i) {
    ComPtr<IUnknown> association;
    stripped->get_Element(i, association.put());
    EXPECT_EQ(Names(QueryOf<GdbWeightAssociationNames>(association.get()).get()), expected[i]) << i;
  }
}

TEST(QualifierWalk, StopsAtAChildThatIsNoDataset) {
  Town town;
  ComPtr<IStringArray> stranger = Create<IStringArray>(CLSID_Names);
  // The order matters: water stands before the stranger, so it has been rewritten by the time the
  // walk fails. The walk doesn't check all children up front and doesn't undo its work.
  Adopt(town.root.get(), {town.water.get(), stranger.get()});
  EXPECT_EQ(Qualifier()->UnqualifyDataElement(nullptr, town.root.get()), E_INVALIDARG);
  EXPECT_EQ(Get(town.water.get(), &IDataElement::get_Name), u"water");  // what came before stays rewritten
  // No children at all is an empty walk.
  ComPtr<IDataElement> lone = Element(CLSID_DEWorkspace, u"lone", u"/", taldDTContainer);
  EXPECT_EQ(Qualifier()->UnqualifyDataElement(nullptr, lone.get()), S_OK);
  // Of the two arguments, the workspace may be null but the element may not.
  EXPECT_EQ(Qualifier()->UnqualifyDataElement(nullptr, nullptr), E_POINTER);
}

TEST(QualifierWalk, RequalifiesOnlyForARemoteDatabaseWithItsOwnDelimiter) {
  struct Case {
    char16_t delimiter;
    taldWorkspaceType type;
    const char16_t *name, *path;
  };
  // The input is the same in each row, "o:mains" below "o:water". Just the first row meets both
  // conditions; a local database or a '.' delimiter leaves name and path as they were, yet the
  // call still answers S_OK.
  const Case cases[] = {
      {u':', taldRemoteDatabaseWorkspace, u"o.mains", u"/FD=o.water/FC=o.mains"},
      {u':', taldLocalDatabaseWorkspace, u"o:mains", u"/FD=o:water/FC=o:mains"},
      {u'.', taldRemoteDatabaseWorkspace, u"o:mains", u"/FD=o:water/FC=o:mains"},
  };
  for (const Case& c : cases) {
    ComPtr<IDataElement> root = Element(CLSID_DEWorkspace, u"town", u"/", taldDTContainer);
    ComPtr<IDataElement> mains =
        Element(CLSID_DEFeatureClass, u"o:mains", u"/FD=o:water/FC=o:mains", taldDTFeatureClass);
    Adopt(root.get(), {mains.get()});
    // A new stub for each row, as delimiter and type are fixed at construction.
    auto workspace = MakeStub<SyntaxWorkspace, GdbSQLSyntax>(c.delimiter, c.type);
    ASSERT_EQ(Qualifier()->QualifyDataElement(workspace.get(), root.get()), S_OK);
    EXPECT_EQ(Get(mains.get(), &IDataElement::get_Name), c.name);
    EXPECT_EQ(Get(mains.get(), &IDataElement::get_CatalogPath), c.path);
  }
  ComPtr<IDataElement> root = Element(CLSID_DEWorkspace, u"town", u"/", taldDTContainer);
  ComPtr<IStringArray> no_syntax = Create<IStringArray>(CLSID_Names);
  // The missing syntax is an error even though this root has no children and there would be
  // nothing to rewrite.
  EXPECT_EQ(Qualifier()->QualifyDataElement(no_syntax.get(), root.get()), E_NOINTERFACE);
}

TEST(QualifierWalk, NamesAndFieldsThroughTheSyntax) {
  auto workspace = MakeStub<SyntaxWorkspace, GdbSQLSyntax>(u':', taldRemoteDatabaseWorkspace);
  auto q = Qualifier();
  BString out;
  // The stub parses "d:o:t" into three parts, and the result joins them with dots instead of the
  // workspace's ':'.
  EXPECT_EQ(q->QualifyName(workspace.get(), BString(u"d:o:t").get(), &out), S_OK);
  EXPECT_EQ(out, u"d.o.t");
  // S_FALSE tells that the name had no qualifier; the out still receives the name, so a caller can
  // use it either way.
  EXPECT_EQ(q->QualifyName(workspace.get(), BString(u"t").get(), &out), S_FALSE);
  EXPECT_EQ(out, u"t");
  ComPtr<IStringArray> no_syntax = Create<IStringArray>(CLSID_Names);
  EXPECT_EQ(q->QualifyName(no_syntax.get(), BString(u"t").get(), &out), E_NOINTERFACE);

  // Stripping keeps a field named after the shape field with a shape attribute ending.
  ComPtr<IFields> fields = Create<IFields>(CLSID_Fields);
  // The geometry type marks the shape field, here "Shape" once stripped. The third column's last
  // part is that name plus "_len", so it keeps its whole name, while NAME is stripped as usual.
  const std::pair<const char16_t*, taldFieldType> columns[] = {{u"o.t.Shape", taldFieldTypeGeometry},
                                                               {u"o.t.NAME", taldFieldTypeString},
                                                               {u"o.t.Shape_len", taldFieldTypeDouble}};
  for (const auto& [name, type] : columns) {
    ComPtr<IField> field = Create<IField>(CLSID_Field);
    // Name and type are written through separate interfaces of the field, neither of which is the
    // IField used for reading.
    QueryOf<GdbFieldEdit>(field.get())->put_Name(BString(name).get());
    QueryOf<GdbFieldDefinition>(field.get())->put_Type(type);
    QueryOf<GdbFieldsEdit>(fields.get())->AddField(field.get());
  }
  ASSERT_EQ(q->UnqualifyFields(fields.get()), S_OK);
  const char16_t* expected[] = {u"Shape", u"NAME", u"o.t.Shape_len"};
  for (LONG i = 0; i < 3; ++i) {
    ComPtr<IField> field;
    fields->get_Field(i, field.put());
    field->get_Name(&out);
    EXPECT_EQ(out, expected[i]) << i;
  }
  // Runs on the fields just stripped, so column 1 reaches it as the bare "NAME".
  ASSERT_EQ(q->QualifyFields(workspace.get(), fields.get()), S_OK);
  ComPtr<IField> field;
  fields->get_Field(1, field.put());
  field->get_Name(&out);
  EXPECT_EQ(out, u"NAME");  // a column without its table is left as it is

  // The parts before the column keep their '.', even before an empty column.
  for (const auto& [given, qualified] : {std::pair{u"d:o:t:c", u"d.o.t.c"}, std::pair{u"o:t:", u"o.t."}}) {
    ComPtr<IFields> one = Create<IFields>(CLSID_Fields);
    ComPtr<IField> column = Create<IField>(CLSID_Field);
    QueryOf<GdbFieldEdit>(column.get())->put_Name(BString(given).get());
    QueryOf<GdbFieldsEdit>(one.get())->AddField(column.get());
    ASSERT_EQ(q->QualifyFields(workspace.get(), one.get()), S_OK);
    // Reads the field back from the collection, so the check sees what the collection now holds
    // rather than the pointer that was added.
    one->get_Field(0, column.put());
    column->get_Name(&out);
    EXPECT_EQ(out, qualified);
  }
}

}  // namespace
}  // namespace tald::test
