// DEGdbUtilities as other modules use it: enumeration and release texts both ways.
#include <gtest/gtest.h>

#include "com_client.h"
#include "varnholt/classes.h"
#include "varnholt/gdb_utilities.h"

namespace tald::test {
namespace {

using FromText = HRESULT (STDMETHODCALLTYPE IDEGdbUtilities3::*)(BSTR, LONG*);
using ToText = HRESULT (STDMETHODCALLTYPE IDEGdbUtilities3::*)(LONG, BSTR*);

class GdbUtilitiesTest : public ::testing::Test {
 protected:
  Apartment apartment_;
  ComPtr<IDEGdbUtilities3> utilities_ = Create<IDEGdbUtilities3>(CLSID_DEGdbUtilities);
};

struct TextCase {
  const char* what;
  FromText from;
  const char16_t* text;  // null: a null BSTR
  LONG value;
  HRESULT result;
};

TEST_F(GdbUtilitiesTest, TextsTurnIntoValuesExactly) {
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
    BString text = c.text ? BString(c.text) : BString();
    LONG value = -77;  // every conversion writes its out value
    EXPECT_EQ((utilities_.get()->*c.from)(text.get(), &value), c.result);
    EXPECT_EQ(value, c.value);
  }
}

struct ValueCase {
  const char* what;
  ToText to;
  LONG value;
  const char16_t* text;  // null: nothing written
  HRESULT result;
};

TEST_F(GdbUtilitiesTest, ValuesTurnIntoTextsOrFallBack) {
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
    BSTR text = nullptr;
    EXPECT_EQ((utilities_.get()->*c.to)(c.value, &text), c.result);
    BString owned = BString::Adopt(text);
    if (c.text) {
      EXPECT_EQ(owned.view(), c.text);
    } else {
      EXPECT_EQ(text, nullptr);
    }
  }
}

TEST_F(GdbUtilitiesTest, RefusesNullOutPointers) {
  ASSERT_TRUE(utilities_);
  BString text(u"10.0");
  EXPECT_EQ(utilities_->GeodatabaseVersionFromString(text.get(), nullptr), E_POINTER);
  EXPECT_EQ(utilities_->SplitPolicyFromString(text.get(), nullptr), E_POINTER);
  EXPECT_EQ(utilities_->SplitModelFromString(text.get(), nullptr), E_POINTER);
  EXPECT_EQ(utilities_->SplitPolicyToString(1, nullptr), E_POINTER);
  EXPECT_EQ(utilities_->SplitModelToString(1, nullptr), E_POINTER);
  EXPECT_EQ(utilities_->CompareGeoProperties(nullptr, nullptr, nullptr), E_POINTER);
  EXPECT_EQ(utilities_->DatasetTypeFromString(text.get(), nullptr), E_POINTER);
  EXPECT_EQ(utilities_->DatasetTypeToString(1, nullptr), E_POINTER);
}

}  // namespace
}  // namespace tald::test
