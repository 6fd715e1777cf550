// DEGdbUtilities as other modules use it: enumeration and release texts both ways.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvcore/case_fold.h"
#include "kvcore/variant.h"

#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/data_elements.h"
#include "varnholt/collections.h"
#include "varnholt/gdb_utilities.h"
#include "varnholt/geodatabase.h"
#include "varnholt/geometry.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

using FromText = HRESULT (STDMETHODCALLTYPE IDEGdbUtilities3::*)(BSTR, LONG*);
using ToText = HRESULT (STDMETHODCALLTYPE IDEGdbUtilities3::*)(LONG, BSTR*);

// Members are built in order and destroyed in reverse, so utilities_ is created after apartment_
// and released before it goes. Keep apartment_ first.
class GdbUtilitiesTest : public ::testing::Test {
 protected:
  Apartment apartment_;
  ComPtr<IDEGdbUtilities3> utilities_ = Create<IDEGdbUtilities3>(CLSID_DEGdbUtilities);
};

// One conversion from text to value. The method is a member pointer, so a single loop can drive
// conversions that share a signature but differ in how they fail.
struct TextCase {
  const char* what;
  FromText from;
  const char16_t* text;  // null: a null BSTR
  // The value expected even when the conversion fails, since the fallback is written too.
  LONG value;
  HRESULT result;
};

// Runs each row on the same object. Both the HRESULT and the value are compared, because a
// fallback value can equal a real one: "x" as a cardinality writes 1 just as a valid text might,
// and only S_FALSE tells them apart.
TEST_F(GdbUtilitiesTest, TextsTurnIntoValuesExactly) {
  // Matching is exact in case and blanks. Unknown texts give a fallback with S_FALSE, except split
  // policies and models, which give E_INVALIDARG and still write 1. A null or empty release is 0
  // with S_OK, and an empty split policy is 1 with S_OK, yet an empty feature type is S_FALSE. Two
  // mosaic texts read as 29, and taldDTLasDataset is not read at all, though the other direction
  // writes it for 30.
  const TextCase cases[] = {
      {"dataset", &IDEGdbUtilities3::DatasetTypeFromString, u"taldDTFeatureClass", 5, S_OK},
      {"dataset alias", &IDEGdbUtilities3::DatasetTypeFromString, u"taldDTMosaicDefinition", 29, S_OK},
      {"dataset mosaic", &IDEGdbUtilities3::DatasetTypeFromString, u"taldDTMosaicDataset", 29, S_OK},
      {"dataset written only", &IDEGdbUtilities3::DatasetTypeFromString, u"taldDTLasDataset", 1, S_FALSE},
      {"dataset last", &IDEGdbUtilities3::DatasetTypeFromString, u"taldDTPresentation", 48, S_OK},
      {"dataset case", &IDEGdbUtilities3::DatasetTypeFromString, u"TaldDTTable", 1, S_FALSE},
      {"dataset lower case", &IDEGdbUtilities3::DatasetTypeFromString, u"talddttable", 1, S_FALSE},
      {"dataset blank", &IDEGdbUtilities3::DatasetTypeFromString, u"taldDTTable ", 1, S_FALSE},
      {"dataset null", &IDEGdbUtilities3::DatasetTypeFromString, nullptr, 1, S_FALSE},
      {"geometry", &IDEGdbUtilities3::GeometryTypeFromString, u"taldGeometrySphere", 21, S_OK},
      {"geometry unknown", &IDEGdbUtilities3::GeometryTypeFromString, u"taldGeometryCurve", 0, S_FALSE},
      {"feature", &IDEGdbUtilities3::FeatureTypeFromString, u"taldFTOrientedImageryDatasetItem", 16, S_OK},
      {"feature unknown", &IDEGdbUtilities3::FeatureTypeFromString, u"", 1, S_FALSE},
      {"expand none", &IDEGdbUtilities3::ExpandTypeFromString, u"taldDEExpandNone", 0, S_OK},
      {"expand children", &IDEGdbUtilities3::ExpandTypeFromString, u"taldDEExpandChildren", 1, S_OK},
      {"expand descendants", &IDEGdbUtilities3::ExpandTypeFromString, u"taldDEExpandDescendants", 2, S_OK},
      {"field", &IDEGdbUtilities3::FieldTypeFromString, u"taldFieldTypeBigInteger", 13, S_OK},
      {"field unknown", &IDEGdbUtilities3::FieldTypeFromString, u"taldFieldTypeRaster", 0, S_FALSE},
      {"workspace", &IDEGdbUtilities3::WorkspaceTypeFromString, u"taldRemoteDatabaseWorkspace", 2, S_OK},
      {"ancillary", &IDEGdbUtilities3::NetworkClassAncillaryRoleFromString, u"taldNCARSourceSink", 1, S_OK},
      {"key type", &IDEGdbUtilities3::KeyTypeFromString, u"taldRelKeyTypeDual", 1, S_OK},
      {"class key", &IDEGdbUtilities3::ClassKeyFromString, u"taldRelClassKeyClassCode", 2, S_OK},
      {"key role", &IDEGdbUtilities3::KeyRoleFromString, u"taldRelKeyRoleDestinationForeign", 3, S_OK},
      {"cardinality", &IDEGdbUtilities3::CardinalityFromString, u"taldRelCardinalityManyToMany", 3, S_OK},
      {"cardinality unknown", &IDEGdbUtilities3::CardinalityFromString, u"x", 1, S_FALSE},
      {"notification", &IDEGdbUtilities3::NotificationFromString, u"taldRelNotificationBoth", 4, S_OK},
      {"network street", &IDEGdbUtilities3::NetworkTypeFromString, u"taldNTStreetNetwork", 0, S_OK},
      {"network unknown", &IDEGdbUtilities3::NetworkTypeFromString, u"taldNTRoads", 1, S_FALSE},
      {"release", &IDEGdbUtilities3::GeodatabaseVersionFromString, u"10.2.1", 3, S_OK},
      {"release after gap", &IDEGdbUtilities3::GeodatabaseVersionFromString, u"12.3", 5, S_OK},
      {"release last", &IDEGdbUtilities3::GeodatabaseVersionFromString, u"13.4", 16, S_OK},
      {"release missing", &IDEGdbUtilities3::GeodatabaseVersionFromString, u"12.2", 0, S_FALSE},
      {"release one letter", &IDEGdbUtilities3::GeodatabaseVersionFromString, u"9", 0, S_FALSE},
      {"release empty", &IDEGdbUtilities3::GeodatabaseVersionFromString, u"", 0, S_OK},
      {"release null", &IDEGdbUtilities3::GeodatabaseVersionFromString, nullptr, 0, S_OK},
      {"split policy", &IDEGdbUtilities3::SplitPolicyFromString, u"taldRSPDuplicateRelatedObjects", 7, S_OK},
      {"split policy empty", &IDEGdbUtilities3::SplitPolicyFromString, u"", 1, S_OK},
      {"split policy unknown", &IDEGdbUtilities3::SplitPolicyFromString, u"taldRSPKeepAll", 1, E_INVALIDARG},
      {"split model", &IDEGdbUtilities3::SplitModelFromString, u"taldSMDeleteInsertInsert", 2, S_OK},
      {"split model unknown", &IDEGdbUtilities3::SplitModelFromString, u"taldSMupdateinsert", 1, E_INVALIDARG},
  };
  ASSERT_TRUE(utilities_);
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Keeps a null BSTR apart from an empty one; the table has rows for both.
    BString text = c.text ? BString(c.text) : BString();
    LONG value = -77;  // every conversion writes its out value
    // The parentheses are needed, as a call binds tighter than ->*. The raw pointer from get() is
    // what the member pointer is applied to.
    EXPECT_EQ((utilities_.get()->*c.from)(text.get(), &value), c.result);
    EXPECT_EQ(value, c.value);
  }
}

// One conversion from value to text, the counterpart of TextCase. Here a failure leaves the out
// pointer as it was, so the text column also says whether something was written.
struct ValueCase {
  const char* what;
  ToText to;
  LONG value;
  const char16_t* text;  // null: nothing written
  HRESULT result;
};

// Unknown values mostly become a default text with S_OK, so the result alone does not show that a
// value was unknown. Releases, split policies and split models refuse instead.
TEST_F(GdbUtilitiesTest, ValuesTurnIntoTextsOrFallBack) {
  // The two directions are not inverse everywhere: 29 is written only as taldDTMosaicDataset
  // though two texts read as 29, and 9 as a field type is written as taldFieldTypeString. Gaps
  // count as unknown, so dataset 23 gives taldDTAny. Release 16 is the last one the text table
  // reads, and 17 is the first refused here.
  const ValueCase cases[] = {
      {"dataset", &IDEGdbUtilities3::DatasetTypeToString, 12, u"taldDTRasterDataset", S_OK},
      {"dataset mosaic", &IDEGdbUtilities3::DatasetTypeToString, 29, u"taldDTMosaicDataset", S_OK},
      {"dataset written only", &IDEGdbUtilities3::DatasetTypeToString, 30, u"taldDTLasDataset", S_OK},
      {"dataset gap", &IDEGdbUtilities3::DatasetTypeToString, 23, u"taldDTAny", S_OK},
      {"dataset negative", &IDEGdbUtilities3::DatasetTypeToString, -1, u"taldDTAny", S_OK},
      {"geometry gap", &IDEGdbUtilities3::GeometryTypeToString, 8, u"taldGeometryNull", S_OK},
      {"feature", &IDEGdbUtilities3::FeatureTypeToString, 11, u"taldFTAnnotation", S_OK},
      {"feature unknown", &IDEGdbUtilities3::FeatureTypeToString, 2, u"taldFTSimple", S_OK},
      {"expand", &IDEGdbUtilities3::ExpandTypeToString, 2, u"taldDEExpandDescendants", S_OK},
      {"field raster", &IDEGdbUtilities3::FieldTypeToString, 9, u"taldFieldTypeString", S_OK},
      {"field small", &IDEGdbUtilities3::FieldTypeToString, 0, u"taldFieldTypeSmallInteger", S_OK},
      {"workspace unknown", &IDEGdbUtilities3::WorkspaceTypeToString, 3, u"taldFileSystemWorkspace", S_OK},
      {"ancillary unknown", &IDEGdbUtilities3::NetworkClassAncillaryRoleToString, 7, u"taldNCARNone", S_OK},
      {"key type", &IDEGdbUtilities3::KeyTypeToString, 1, u"taldRelKeyTypeDual", S_OK},
      {"class key", &IDEGdbUtilities3::ClassKeyToString, 1, u"taldRelClassKeyClassID", S_OK},
      {"key role unknown", &IDEGdbUtilities3::KeyRoleToString, 4, u"taldRelKeyRoleOriginPrimary", S_OK},
      {"cardinality", &IDEGdbUtilities3::CardinalityToString, 2, u"taldRelCardinalityOneToMany", S_OK},
      {"notification unknown", &IDEGdbUtilities3::NotificationToString, 0, u"taldRelNotificationNone", S_OK},
      {"network", &IDEGdbUtilities3::NetworkTypeToString, 0, u"taldNTStreetNetwork", S_OK},
      {"network unknown", &IDEGdbUtilities3::NetworkTypeToString, 5, u"taldNTUtilityNetwork", S_OK},
      {"release", &IDEGdbUtilities3::GeodatabaseVersionToString, 3, u"10.2.1", S_OK},
      {"release 12.1", &IDEGdbUtilities3::GeodatabaseVersionToString, 4, u"12.1", S_OK},
      {"release beyond", &IDEGdbUtilities3::GeodatabaseVersionToString, 17, nullptr, E_INVALIDARG},
      {"release negative", &IDEGdbUtilities3::GeodatabaseVersionToString, -1, nullptr, E_INVALIDARG},
      {"split policy", &IDEGdbUtilities3::SplitPolicyToString, 4, u"taldRSPPreserveOnAll", S_OK},
      {"split policy unknown", &IDEGdbUtilities3::SplitPolicyToString, 0, nullptr, E_INVALIDARG},
      {"split model", &IDEGdbUtilities3::SplitModelToString, 1, u"taldSMUpdateInsert", S_OK},
      {"split model unknown", &IDEGdbUtilities3::SplitModelToString, 0, nullptr, E_INVALIDARG},
  };
  ASSERT_TRUE(utilities_);
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts null so that a method which writes nothing can be told from one that writes an empty
    // text.
    BSTR text = nullptr;
    EXPECT_EQ((utilities_.get()->*c.to)(c.value, &text), c.result);
    // Takes ownership of the returned BSTR, which the caller has to free, before the checks that
    // read it.
    BString owned = BString::Adopt(text);
    if (c.text) {
      EXPECT_EQ(owned.view(), c.text);
    } else {
      // Looks at the raw pointer, since a view of the owned text would show null and empty alike.
      EXPECT_EQ(text, nullptr);
    }
  }
}

// A null out pointer gives E_POINTER from each method called here. The text 10.0 is no split
// policy or split model, so for those two the pointer has to be checked before the text, or the
// answer would be E_INVALIDARG.
TEST_F(GdbUtilitiesTest, RefusesNullOutPointers) {
  ASSERT_TRUE(utilities_);
  BString text(u"10.0");
  EXPECT_EQ(utilities_->GeodatabaseVersionFromString(text.get(), nullptr), E_POINTER);
  EXPECT_EQ(utilities_->SplitPolicyFromString(text.get(), nullptr), E_POINTER);
  EXPECT_EQ(utilities_->SplitModelFromString(text.get(), nullptr), E_POINTER);
  EXPECT_EQ(utilities_->SplitPolicyToString(1, nullptr), E_POINTER);
  EXPECT_EQ(utilities_->SplitModelToString(1, nullptr), E_POINTER);
  // The out pointer wins here as well: both datasets are null, yet the answer is E_POINTER.
  EXPECT_EQ(utilities_->CompareGeoProperties(nullptr, nullptr, nullptr), E_POINTER);
  EXPECT_EQ(utilities_->DatasetTypeFromString(text.get(), nullptr), E_POINTER);
  EXPECT_EQ(utilities_->DatasetTypeToString(1, nullptr), E_POINTER);
}

}  // namespace
}  // namespace tald::test

namespace tald::test {
namespace {

// Extents and spatial references that compare by a number, as their IClone says.
template <class Self>
class Compared : public Stub<Self, IClone> {
 public:
  // The number stands for the whole content: two objects are equal exactly when their numbers are.
  explicit Compared(int value) : value_(value) {}
  HRESULT STDMETHODCALLTYPE Clone(IClone**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Assign(IClone*) override { return E_NOTIMPL; }
  // Casts without asking for an interface, so other must be non-null and built on the same
  // Compared<Self>. The datasets below keep to this, as extents meet extents and references meet
  // references.
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override {
    *equal = static_cast<Compared*>(other)->value_ == value_ ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  // Writes no flag and fails, so a comparison that relied on identity in place of IsEqual would
  // not pass the equal rows.
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone*, VARIANT_BOOL*) override { return E_NOTIMPL; }

 private:
  int value_;
};

// Coordinates are not implemented, so a comparison that read them instead of asking IClone would
// get E_NOTIMPL.
class Extent : public Compared<IEnvelope> {
 public:
  using Compared::Compared;
  HRESULT STDMETHODCALLTYPE get_IsEmpty(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetEmpty() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE PutCoords(double, double, double, double) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryCoords(double*, double*, double*, double*) override { return E_NOTIMPL; }
};

// Like Extent, it can be compared only through IClone: neither the name nor the factory code can
// be read.
class Reference : public Compared<ISpatialReference> {
 public:
  using Compared::Compared;
  HRESULT STDMETHODCALLTYPE get_Name(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_FactoryCode(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_FactoryCode(LONG) override { return E_NOTIMPL; }
};

// A dataset whose properties are given as numbers; 0 is absent, -1 a getter that fails.
class GeoDataset : public Stub<IDEGeoDataset> {
 public:
  GeoDataset(int extent, int reference) : extent_(extent), reference_(reference) {}
  // Builds a new object on each call, so two datasets with extent 3 hand out different pointers,
  // and equal rows can pass only by comparing values.
  HRESULT STDMETHODCALLTYPE get_Extent(IEnvelope** out) override { return HandOut<Extent>(extent_, out); }
  HRESULT STDMETHODCALLTYPE putref_Extent(IEnvelope*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** out) override {
    return HandOut<Reference>(reference_, out);
  }
  HRESULT STDMETHODCALLTYPE putref_SpatialReference(ISpatialReference*) override { return E_NOTIMPL; }

 private:
  // T is the stub to build and J the interface it is handed out as. Detach passes the one
  // reference to the caller. So 3 gives an object and S_OK, 0 gives null and S_OK, and -1 gives
  // null and E_FAIL; the out pointer is written in each case.
  template <class T, class J>
  static HRESULT HandOut(int value, J** out) {
    *out = value > 0 ? MakeStub<T, J>(value).Detach() : nullptr;
    return value < 0 ? E_FAIL : S_OK;
  }
  int extent_;
  int reference_;
};

// Two datasets are equal when extents and references both match, where absent matches absent and
// absent against present does not. With 3, 7 against 3, 0 the extents agree and the missing
// reference decides; with 0, 7 on both sides the references are still compared.
TEST_F(GdbUtilitiesTest, ComparesExtentsThenSpatialReferences) {
  struct Case {
    const char* what;
    // The order matters, since the rows below are plain numbers: extent then reference of the
    // first dataset, then the same for the second.
    int extent_a, reference_a, extent_b, reference_b;
    VARIANT_BOOL equal;
  };
  const Case cases[] = {
      {"nothing on either side", 0, 0, 0, 0, VARIANT_TRUE},
      {"same extent and reference", 3, 7, 3, 7, VARIANT_TRUE},
      {"same extent, one reference", 3, 7, 3, 0, VARIANT_FALSE},
      {"other extent", 3, 7, 4, 7, VARIANT_FALSE},
      {"one extent", 3, 7, 0, 7, VARIANT_FALSE},
      {"other reference", 3, 7, 3, 8, VARIANT_FALSE},
      {"no extents, same reference", 0, 7, 0, 7, VARIANT_TRUE},
      {"failing getters count as absent", -1, -1, 0, 0, VARIANT_TRUE},
  };
  ASSERT_TRUE(utilities_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = MakeStub<GeoDataset, IDEGeoDataset>(c.extent_a, c.reference_a);
    auto b = MakeStub<GeoDataset, IDEGeoDataset>(c.extent_b, c.reference_b);
    // 5 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a flag left untouched fails the
    // check.
    VARIANT_BOOL equal = 5;
    EXPECT_EQ(utilities_->CompareGeoProperties(a.get(), b.get(), &equal), S_OK);
    EXPECT_EQ(equal, c.equal);
  }
  // A missing dataset is not the same as one without properties: two datasets holding nothing are
  // equal, but one of them against null is not, and that is S_OK with a false flag, no error.
  auto a = MakeStub<GeoDataset, IDEGeoDataset>(0, 0);
  VARIANT_BOOL equal = VARIANT_TRUE;
  EXPECT_EQ(utilities_->CompareGeoProperties(a.get(), nullptr, &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_FALSE);
}

}  // namespace
}  // namespace tald::test

namespace tald::test {
namespace {

// One row of a table: named, typed columns and their values.
struct Column {
  // Matched without regard to case by Row::FindField.
  std::u16string name;
  taldFieldType type;
  Variant value;
};

// Tells only its type. Its name answers E_NOTIMPL, so the evaluation has to find columns through
// IFields::FindField and not by walking the fields and comparing names.
class Field : public Stub<IField> {
 public:
  explicit Field(taldFieldType type) : type_(type) {}
  HRESULT STDMETHODCALLTYPE get_Name(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Type(taldFieldType* type) override {
    *type = type_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_HighPrecision(LONG*) override { return E_NOTIMPL; }

 private:
  taldFieldType type_;
};

// One object is both the row and its field list. Both sides read columns_, so an index from
// FindField fits get_Value and get_Field alike.
class Row : public Stub<IRowBuffer, IFields> {
 public:
  explicit Row(std::vector<Column> columns) : columns_(std::move(columns)) {}
  // at() checks the index, and a -1 from a failed FindField turns into a huge size_t and throws
  // out_of_range. Callers must test the index first.
  HRESULT STDMETHODCALLTYPE get_Value(LONG index, VARIANT* value) override {
    return columns_.at(static_cast<size_t>(index)).value.CopyTo(value);
  }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  // The field list is this same object, and QueryInterface adds the reference the caller has to
  // release.
  HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) override {
    return QueryInterface(iid_of<IFields>, reinterpret_cast<void**>(fields));
  }
  HRESULT STDMETHODCALLTYPE get_FieldCount(LONG* count) override {
    *count = static_cast<LONG>(columns_.size());
    return S_OK;
  }
  // Makes a new Field on each call and passes its only reference to the caller through Detach.
  HRESULT STDMETHODCALLTYPE get_Field(LONG index, IField** field) override {
    *field = MakeStub<Field, IField>(columns_.at(static_cast<size_t>(index)).type).Detach();
    return S_OK;
  }
  // A missing column is -1 with S_OK, so the index is what has to be checked. The loop does not
  // stop at a match: of two columns whose names differ only in case, the later one wins.
  HRESULT STDMETHODCALLTYPE FindField(BSTR name, LONG* index) override {
    *index = -1;
    for (size_t i = 0; i < columns_.size(); ++i)
      if (CompareNoCase(columns_[i].name, View(name)) == 0) *index = static_cast<LONG>(i);  // as tables do
    return S_OK;
  }

 private:
  std::vector<Column> columns_;
};

// The names list a caller hands in: it only collects.
class NameList : public Stub<IStringArray> {
 public:
  // Reading and editing the list fail on purpose of the test double, so an evaluation can do no
  // more than call Add.
  HRESULT STDMETHODCALLTYPE get_Count(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Element(LONG, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Element(LONG, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Remove(LONG) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE RemoveAll() override { return E_NOTIMPL; }
  // Copies the characters, so the list does not depend on the caller's BSTR after the call.
  HRESULT STDMETHODCALLTYPE Add(BSTR text) override {
    texts.emplace_back(View(text));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Insert(LONG, BSTR) override { return E_NOTIMPL; }
  // Public, as the interface's getters are not implemented and the test reads the result here.
  std::vector<std::u16string> texts;
};

// Evaluates clauses through a second interface of the same utilities object. The flag and the
// HRESULT agree in each row: true with S_OK, false with S_FALSE. Only missing arguments give an
// error, while a clause the row can't answer is merely false.
TEST_F(GdbUtilitiesTest, EvaluatesWhereClausesAgainstARow) {
  auto where = utilities_.Query<IGdbUtilities>();
  ASSERT_TRUE(where);
  auto row = MakeStub<Row, IRowBuffer>(std::vector<Column>{
      {u"POP", taldFieldTypeInteger, Variant(int32_t{150})},
      {u"NAME", taldFieldTypeString, Variant(u"Varn")},
      {u"BUILT", taldFieldTypeDate, Variant(43831.0, VT_DATE)},  // 2020-01-01
      {u"SHAPE", taldFieldTypeGeometry, Variant(int32_t{1})},
  });
  struct Case {
    const char16_t* clause;
    HRESULT result;
    std::vector<std::u16string> names;
  };
  // Names are collected in the clause's order and spelling, so pop stays pop though the column is
  // POP. They do not depend on the outcome: 43831 lies before 2021-01-01, which already settles
  // the OR, yet POP is listed. An unknown column adds no name and makes the clause false; a clause
  // that doesn't parse adds none and passes.
  const Case cases[] = {
      {u"POP > 100", S_OK, {u"POP"}},
      {u"pop > 100 AND name LIKE 'V%'", S_OK, {u"pop", u"name"}},
      {u"POP > 100 AND NAME = 'x'", S_FALSE, {u"POP", u"NAME"}},
      {u"BUILT < DATE '2021-01-01' OR POP IS NULL", S_OK, {u"BUILT", u"POP"}},
      {u"SHAPE IS NOT NULL", S_OK, {u"SHAPE"}},
      {u"POP = 'many'", S_FALSE, {u"POP"}},              // the row can't answer it
      {u"POP > 100 AND CITY = 'x'", S_FALSE, {u"POP"}},  // no such column: the names before it stay
      {u"POP >>> 100", S_OK, {}},                        // doesn't parse: every row passes
      {u"", S_OK, {}},
  };
  for (const Case& c : cases) {
    // Narrows each char16_t to a char for the trace; that keeps the text only because the clauses
    // are plain ASCII.
    SCOPED_TRACE(std::string(c.clause, c.clause + std::char_traits<char16_t>::length(c.clause)));
    auto names = MakeStub<NameList, IStringArray>();
    // 7 is no valid flag, so the check below fails if the method leaves it alone.
    VARIANT_BOOL passes = 7;
    EXPECT_EQ(where->EvaluateWhereClause(BString(c.clause).get(), row.get(), names.get(), &passes), c.result);
    EXPECT_EQ(passes, c.result == S_OK ? VARIANT_TRUE : VARIANT_FALSE);
    // The cast back to the stub holds because MakeStub built a NameList two lines after the trace.
    EXPECT_EQ(static_cast<NameList*>(names.get())->texts, c.names);
  }
  VARIANT_BOOL passes = VARIANT_TRUE;
  // A null clause lets no row pass, while the empty clause in the table lets every row pass. The
  // names list may be null in both directions of the outcome.
  EXPECT_EQ(where->EvaluateWhereClause(nullptr, row.get(), nullptr, &passes), S_FALSE);
  EXPECT_EQ(passes, VARIANT_FALSE);
  // Without a row or a flag the answer is E_INVALIDARG, not the E_POINTER that the conversions
  // give for a null out pointer.
  EXPECT_EQ(where->EvaluateWhereClause(BString(u"POP > 1").get(), nullptr, nullptr, &passes), E_INVALIDARG);
  EXPECT_EQ(where->EvaluateWhereClause(BString(u"POP > 1").get(), row.get(), nullptr, nullptr), E_INVALIDARG);
  // A row without columns is still a row: POP is not found, so the clause is false and not an
  // error.
  auto empty = MakeStub<Row, IRowBuffer>(std::vector<Column>{});
  EXPECT_EQ(where->EvaluateWhereClause(BString(u"POP > 1").get(), empty.get(), nullptr, &passes), S_FALSE);
}

}  // namespace
}  // namespace tald::test
