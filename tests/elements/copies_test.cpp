// What each element kind's Assign takes from its source and what its IsEqual weighs, property by property, as the
// kinds' contracts list them: the properties a copy leaves out stay the target's own, and those a comparison leaves
// out make no difference.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

// One property of one kind. `set` gives an element the first (0) or the second (1) of two different values;
// `get` shows the element's value as a text.
struct Property {
  // Names the row in the trace of a failure, since one test body runs the whole table.
  const char* what;
  CLSID clsid;
  std::function<void(IUnknown*, int)> set;
  std::function<std::u16string(IUnknown*)> get;
  bool copied;    // Assign takes it from the source
  // This speaks of the row's two values, not of the property as such. Realm has FALSE here because
  // Town and TOWN count as equal, which doesn't say that its comparison ignores other differences.
  bool compared;  // a difference in it makes IsEqual answer FALSE
};

// Taking the sign from signbit gives -0.0 the text "-0.000000" and 0.0 the text "0.000000", though
// the two numbers compare equal. The row for zero's other sign needs that. The text has six
// decimals, so a row's two values must differ within them.
std::u16string Text(double value) {
  const std::string text = std::signbit(value) ? "-" + std::to_string(-value) : std::to_string(value);
  return std::u16string(text.begin(), text.end());
}
// A double holds any 32-bit value exactly, so nothing is lost on the way; 7 becomes "7.000000".
std::u16string Text(LONG value) { return Text(static_cast<double>(value)); }
std::u16string Text(const BString& value) { return std::u16string(value.view()); }

// The property set of a topology or raster dataset as its names.
std::u16string Names(IPropertySet* set) {
  // A missing set gets a text of its own, so it can't be mistaken for an empty set, which gives an
  // empty text.
  if (!set) return u"(none)";
  LONG count = 0;
  EXPECT_EQ(set->get_Count(&count), S_OK);
  std::u16string names;
  for (LONG i = 0; i < count; ++i) {
    BString name;
    EXPECT_EQ(set->get_Name(i, &name), S_OK);
    names += std::u16string(name.view()) + u";";
  }
  return names;
}

// The two sets hold the same value under different names, because Names shows the names and not
// the values.
ComPtr<IPropertySet> PropertySet(int which) {
  auto set = Create<IPropertySet>(CLSID_PropertySet);
  EXPECT_EQ(set->SetProperty(BString(which == 0 ? u"Owner" : u"Kept").get(), Variant(u"value").get()), S_OK);
  return set;
}

// Index 0 gives a list with Parcels and 1 a list with Lines, which ListText shows as "Parcels;"
// and "Lines;".
ComPtr<IStringArray> NameList(int which) {
  auto names = Create<IStringArray>(CLSID_Names);
  EXPECT_EQ(names->Add(BString(which == 0 ? u"Parcels" : u"Lines").get()), S_OK);
  return names;
}

// Joins the names in list order and ends each with a semicolon, so a change in order or number
// shows in the text as well.
std::u16string ListText(IStringArray* names) {
  LONG count = 0;
  EXPECT_EQ(names->get_Count(&count), S_OK);
  std::u16string text;
  for (LONG i = 0; i < count; ++i) {
    BString name;
    EXPECT_EQ(names->get_Element(i, &name), S_OK);
    text += std::u16string(name.view()) + u";";
  }
  return text;
}

// The interface a property's accessor belongs to.
template <class M>
struct OwnerOf;
// Matches a pointer to a COM method and picks out its class. The type of such a pointer names the
// interface that declares the method, even if the expression named a derived one, so that is the
// interface queried. The general template has no body, so a pointer of another shape fails to
// compile.
template <class C, class... A>
struct OwnerOf<HRESULT (STDMETHODCALLTYPE C::*)(A...)> {
  using type = C;
};
template <class M>
using Owner = typename OwnerOf<M>::type;

// A scalar property with the two values given.
template <class Put, class GetFn, class T>
Property Scalar(const char* what, const CLSID& clsid, Put put, GetFn get, T first, T second, bool copied,
                bool compared) {
  // The lambdas capture by value because they are stored in the returned row and run long after
  // this call has ended. T is deduced from both values, so they need the same type, and it must
  // also fit the getter's out parameter. That is why callers write LONG{200} and not 200.
  return {what,
          clsid,
          [=](IUnknown* e, int which) {
            // The setter and getter may belong to different interfaces, as with MajorVersion, so
            // each lambda queries for its own. The temporary smart pointer lives to the end of the
            // full expression and so keeps the interface alive during the call.
            ASSERT_EQ((QueryOf<Owner<Put>>(e).get()->*put)(which == 0 ? first : second), S_OK);
          },
          [=](IUnknown* e) {
            T value{};
            // An ASSERT would not compile here: it returns without a value, and this lambda has to
            // return a text.
            EXPECT_EQ((QueryOf<Owner<GetFn>>(e).get()->*get)(&value), S_OK);
            // The cast lets one path serve doubles, LONGs, enums and VARIANT_BOOLs. VARIANT_TRUE
            // is -1 and appears as "-1.000000".
            return Text(static_cast<double>(value));
          },
          copied,
          compared};
}

template <class Put, class GetFn>
Property TextProperty(const char* what, const CLSID& clsid, Put put, GetFn get, const char16_t* first,
                      const char16_t* second, bool copied, bool compared) {
  // The two texts are captured as pointers, not copied, so callers must pass strings that outlive
  // the row, such as the literals in the table.
  return {what,
          clsid,
          [=](IUnknown* e, int which) {
            ASSERT_EQ((QueryOf<Owner<Put>>(e).get()->*put)(BString(which == 0 ? first : second).get()), S_OK);
          },
          [=](IUnknown* e) {
            BString value;
            EXPECT_EQ((QueryOf<Owner<GetFn>>(e).get()->*get)(&value), S_OK);
            // The text keeps its case, so Town and TOWN still count as two values when a copy is
            // checked, even where IsEqual treats them as the same.
            return Text(value);
          },
          copied,
          compared};
}

// Builds the table that both the copy test and the comparison test walk. A row's first value goes
// to the source of the copy, or to the element that is asked for equality; the second goes to the
// target, or to the element passed in. Swapping a row's values can therefore change its result.
std::vector<Property> Properties() {
  const CLSID& topology = CLSID_DETopology;
  const CLSID& workspace = CLSID_DEWorkspace;
  const CLSID& raster = CLSID_DERasterDataset;
  const CLSID& band = CLSID_DERasterBand;
  const CLSID& network = CLSID_DEGeometricNetwork;
  const CLSID& relationship = CLSID_DERelationshipClass;
  const CLSID& connection = CLSID_DEServerConnection;
  return {
      // The topology: its identifier, time zone flag and property set are its own; the editor tracking settings
      // and the layer identifiers are copied but not compared.
      Scalar("topology ClusterTolerance", topology, &IDETopology::put_ClusterTolerance,
             &IDETopology::get_ClusterTolerance, 0.5, 0.25, true, true),
      Scalar("topology MaxGeneratedErrorCount", topology, &IDETopology::put_MaxGeneratedErrorCount,
             &IDETopology::get_MaxGeneratedErrorCount, LONG{200}, LONG{10}, true, true),
      {"topology FeatureClassNames", topology,
       [](IUnknown* e, int which) {
         ASSERT_EQ(QueryOf<IDETopology>(e)->put_FeatureClassNames(NameList(which).get()), S_OK);
       },
       [](IUnknown* e) {
         ComPtr<IStringArray> names;
         EXPECT_EQ(QueryOf<IDETopology>(e)->get_FeatureClassNames(names.put()), S_OK);
         return ListText(names.get());
       },
       true, true},
      Scalar("topology ParcelDatasetID", topology, &IDETopologyImpl::put_ParcelDatasetID,
             &IDETopologyImpl::get_ParcelDatasetID, LONG{12}, LONG{14}, true, true),
      Scalar("topology TopologyID", topology, &IDETopologyImpl::put_TopologyID, &IDETopologyImpl::get_TopologyID,
             LONG{7}, LONG{9}, false, false),
      Scalar("topology IsTimeInUTC", topology, &IDEEditorTracking::put_IsTimeInUTC, &IDEEditorTracking::get_IsTimeInUTC,
             VARIANT_FALSE, VARIANT_TRUE, false, false),
      {"topology Properties", topology,
       [](IUnknown* e, int which) {
         ASSERT_EQ(QueryOf<IDETopologyImpl>(e)->putref_Properties(PropertySet(which).get()), S_OK);
       },
       [](IUnknown* e) {
         ComPtr<IPropertySet> set;
         EXPECT_EQ(QueryOf<IDETopologyImpl>(e)->get_Properties(set.put()), S_OK);
         return Names(set.get());
       },
       false, false},
      {"topology LayerIDs", topology,
       [](IUnknown* e, int which) {
         // A list with the single identifier 3 or 9 is enough, since the getter below looks at the
         // first element alone.
         auto ids = Create<ILongArray>(CLSID_IntegerList);
         ASSERT_EQ(ids->Add(which == 0 ? 3 : 9), S_OK);
         ASSERT_EQ(QueryOf<IDETopologyImpl>(e)->putref_LayerIDs(ids.get()), S_OK);
       },
       [](IUnknown* e) {
         ComPtr<ILongArray> ids;
         EXPECT_EQ(QueryOf<IDETopologyImpl>(e)->get_LayerIDs(ids.put()), S_OK);
         // Stands for a missing list. Neither row value is -1, so a list lost in the copy would
         // fail the test.
         LONG first = -1;
         if (ids) {
           EXPECT_EQ(ids->get_Element(0, &first), S_OK);
         }
         return Text(first);
       },
       true, false},
      Scalar("topology EditorTrackingEnabled", topology, &IDEEditorTracking::put_EditorTrackingEnabled,
             &IDEEditorTracking::get_EditorTrackingEnabled, VARIANT_TRUE, VARIANT_FALSE, true, false),
      TextProperty("topology CreatorFieldName", topology, &IDEEditorTracking::put_CreatorFieldName,
                   &IDEEditorTracking::get_CreatorFieldName, u"made_by", u"author", true, false),
      TextProperty("topology EditorFieldName", topology, &IDEEditorTracking::put_EditorFieldName,
                   &IDEEditorTracking::get_EditorFieldName, u"edited_by", u"editor", true, false),

      // The workspace: the user and the current-release flag are its own; the kind and connection are copied but
      // not compared.
      Scalar("workspace WorkspaceType", workspace, &IDEWorkspace::put_WorkspaceType, &IDEWorkspace::get_WorkspaceType,
             taldRemoteDatabaseWorkspace, taldFileSystemWorkspace, true, false),
      TextProperty("workspace ConnectionString", workspace, &IDEWorkspace::put_ConnectionString,
                   &IDEWorkspace::get_ConnectionString, u"SERVER=gis", u"SERVER=maps", true, false),
      Scalar("workspace MajorVersion", workspace, &IDEWorkspaceImpl::put_MajorVersion, &IDEWorkspace2::get_MajorVersion,
             LONG{3}, LONG{2}, true, true),
      TextProperty("workspace Realm in another case", workspace, &IDEWorkspace3::put_Realm, &IDEWorkspace3::get_Realm,
                   u"Town", u"TOWN", true, false),
      Scalar("workspace MaxAttributeRuleID", workspace, &IDEWorkspaceImpl::put_MaxAttributeRuleID,
             &IDEWorkspaceImpl::get_MaxAttributeRuleID, LONG{5}, LONG{8}, true, true),
      TextProperty("workspace User", workspace, &IDEWorkspaceImpl::put_User, &IDEWorkspaceImpl::get_User, u"alice",
                   u"bob", false, false),
      Scalar("workspace CurrentRelease", workspace, &IDEWorkspaceImpl::put_CurrentRelease,
             &IDEWorkspace2::get_CurrentRelease, VARIANT_FALSE, VARIANT_TRUE, false, false),

      // The raster dataset: the delegated validation text is its own.
      TextProperty("raster dataset Format in another case", raster, &IDERasterDataset::put_Format,
                   &IDERasterDataset::get_Format, u"TIFF", u"tiff", true, false),
      Scalar("raster dataset BandCount", raster, &IDERasterDataset::put_BandCount, &IDERasterDataset::get_BandCount,
             LONG{3}, LONG{1}, true, true),
      TextProperty("raster dataset DelegatedValidationText", raster, &IDERasterDataset2::put_DelegatedValidationText,
                   &IDERasterDataset2::get_DelegatedValidationText, u"checked", u"mine", false, false),

      // The raster band compares its numbers by value: the same number of another type or sign is no difference.
      Scalar("raster band Height", band, &IDERasterBand::put_Height, &IDERasterBand::get_Height, LONG{512}, LONG{256},
             true, true),
      Scalar("raster band MeanCellHeight of zero's other sign", band, &IDERasterBand::put_MeanCellHeight,
             &IDERasterBand::get_MeanCellHeight, -0.0, 0.0, true, false),
      {"raster band NoDataValue of another integer type", band,
       [](IUnknown* e, int which) {
         // Both variants hold the number 255 and differ in their integer type alone.
         const Variant value = which == 0 ? Variant(int32_t{255}) : Variant(int16_t{255});
         ASSERT_EQ(QueryOf<IDERasterBand>(e)->put_NoDataValue(value.get()), S_OK);
       },
       [](IUnknown* e) {
         Variant value;
         EXPECT_EQ(QueryOf<IDERasterBand>(e)->get_NoDataValue(value.Out()), S_OK);
         // Shows the type tag, because the numbers are equal and would give the same text. A copy
         // must bring the source's type along although the comparison ignores it.
         return Text(LONG{value.get().vt});
       },
       true, false},
      {"raster band NoDataValue", band,
       [](IUnknown* e, int which) {
         // Here the type stays the same and the number changes from 255 to 0, the counterpart of
         // the row above: this difference must count.
         ASSERT_EQ(QueryOf<IDERasterBand>(e)->put_NoDataValue(Variant(int32_t{which == 0 ? 255 : 0}).get()), S_OK);
       },
       [](IUnknown* e) {
         Variant value;
         EXPECT_EQ(QueryOf<IDERasterBand>(e)->get_NoDataValue(value.Out()), S_OK);
         // Reading lVal is right because the row stores 32-bit integers.
         return Text(LONG{value.get().lVal});
       },
       true, true},

      // The geometric network: an empty orphan junction class of the element asked matches any.
      Scalar("network NetworkType", network, &IDEGeometricNetwork::put_NetworkType,
             &IDEGeometricNetwork::get_NetworkType, taldNTStreetNetwork, taldNTUtilityNetwork, true, true),
      TextProperty("network empty OrphanJunctionFeatureClassName", network,
                   &IDEGeometricNetwork::put_OrphanJunctionFeatureClassName,
                   &IDEGeometricNetwork::get_OrphanJunctionFeatureClassName, u"", u"Orphans", true, false),
      Scalar("network LogicalNetworkID", network, &IGPLogicalNetworkImpl::put_LogicalNetworkID,
             &IGPLogicalNetworkImpl::get_LogicalNetworkID, LONG{4}, LONG{6}, true, true),
      Scalar("network FormatNumber", network, &IGPLogicalNetworkImpl::put_FormatNumber,
             &IGPLogicalNetworkImpl::get_FormatNumber, LONG{2}, LONG{3}, true, true),

      // The relationship class compares its labels without regard to case.
      TextProperty("relationship ForwardPathLabel in another case", relationship,
                   &IDERelationshipClassEx::put_ForwardPathLabel, &IDERelationshipClassEx::get_ForwardPathLabel,
                   u"Feeds", u"FEEDS", true, false),
      Scalar("relationship KeyType", relationship, &IDERelationshipClassEx::put_KeyType,
             &IDERelationshipClassEx::get_KeyType, taldRelKeyTypeDual, taldRelKeyTypeSingle, true, true),
      Scalar("relationship SplitPolicy", relationship, &IDERelationshipClassEx3::put_SplitPolicy,
             &IDERelationshipClassEx3::get_SplitPolicy, taldRSP{5}, taldRSP{2}, true, true),

      // The server connection compares its name and address without regard to case.
      TextProperty("connection Name in another case", connection, &IDEServerConnection::put_Name,
                   &IDEServerConnection::get_Name, u"Maps", u"MAPS", true, false),
      TextProperty("connection URL", connection, &IDEServerConnection::put_URL, &IDEServerConnection::get_URL,
                   u"https://a.example", u"https://b.example", true, true),
  };
}

class Copies : public ::testing::Test {
 protected:
  // As a fixture member it is constructed before a test's body runs and destroyed after the body's
  // local COM pointers have been released.
  Apartment apartment_;
};

// Gives source and target different values, assigns, and looks at what the target then holds. For
// ClusterTolerance the source has 0.5 and the target 0.25, and the target must end with 0.5. For
// TopologyID they have 7 and 9, and the target must keep its 9.
TEST_F(Copies, TakeWhatTheKindCopiesAndLeaveTheRestAsItWas) {
  for (const Property& p : Properties()) {
    SCOPED_TRACE(p.what);
    auto source = Create<IUnknown>(p.clsid);
    // Both objects are new for each row, so a value set for one property can't influence the check
    // of another.
    auto target = Create<IUnknown>(p.clsid);
    ASSERT_TRUE(source && target);
    p.set(source.get(), 0);
    p.set(target.get(), 1);
    // Both texts are taken before Assign, while the target still has its own value.
    const std::u16string own = p.get(target.get());
    const std::u16string given = p.get(source.get());
    // With equal texts the final check would pass whether or not the property was copied. This
    // also catches a setter that succeeds without storing its value.
    ASSERT_NE(own, given) << "the two values must differ";
    ASSERT_EQ(QueryOf<IClone>(target.get())->Assign(QueryOf<IClone>(source.get()).get()), S_OK);
    EXPECT_EQ(p.get(target.get()), p.copied ? given : own);
  }
}

// Sets one property differently on two otherwise new elements, so that property decides the
// answer. A BandCount of 3 against 1 must give FALSE, while a Format of TIFF against tiff must
// give TRUE.
TEST_F(Copies, CompareOnlyWhatTheKindCompares) {
  for (const Property& p : Properties()) {
    SCOPED_TRACE(p.what);
    auto first = Create<IUnknown>(p.clsid);
    auto second = Create<IUnknown>(p.clsid);
    p.set(first.get(), 0);
    p.set(second.get(), 1);
    VARIANT_BOOL equal = VARIANT_FALSE;
    // The direction matters for the orphan junction row: the element asked has the empty name,
    // which matches the other's Orphans. Asking the second element instead would be a different
    // test.
    ASSERT_EQ(QueryOf<IClone>(first.get())->IsEqual(QueryOf<IClone>(second.get()).get(), &equal), S_OK);
    // The sense is reversed: a difference that counts makes the elements unequal.
    EXPECT_EQ(equal, p.compared ? VARIANT_FALSE : VARIANT_TRUE);
  }
}

// The raster kinds copy without marking themselves changed; the kinds that take arrays through their own setters
// are marked by them.
TEST_F(Copies, MarkTheTargetChangedAsTheKindSays) {
  struct Case {
    const char* what;
    CLSID clsid;
    // The answer expected from IsDirty after the copy: S_OK means changed and S_FALSE means
    // unchanged. Both are success codes, so a check with SUCCEEDED couldn't tell them apart.
    HRESULT dirty;
  };
  for (const Case& c :
       {Case{"raster band", CLSID_DERasterBand, S_FALSE}, Case{"raster dataset", CLSID_DERasterDataset, S_FALSE},
        Case{"topology", CLSID_DETopology, S_OK}, Case{"network", CLSID_DEGeometricNetwork, S_OK},
        Case{"relationship class", CLSID_DERelationshipClass, S_OK}, Case{"workspace", CLSID_DEWorkspace, S_OK}}) {
    SCOPED_TRACE(c.what);
    // No property is set on either object, so a raised flag can come from Assign alone. It also
    // shows that the marking kinds are marked even when the copy brings in nothing but a new
    // object's defaults.
    auto source = Create<IClone>(c.clsid);
    auto target = Create<IClone>(c.clsid);
    // The target has to start unmarked, or the S_OK expected later would prove nothing about the
    // copy.
    ASSERT_EQ(QueryOf<IPersistStream>(target.get())->IsDirty(), S_FALSE);
    ASSERT_EQ(target->Assign(source.get()), S_OK);
    EXPECT_EQ(QueryOf<IPersistStream>(target.get())->IsDirty(), c.dirty);
  }
}

}  // namespace
}  // namespace tald::test
