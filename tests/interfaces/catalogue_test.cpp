// The interface catalogue: every header compiles with the others, identifiers hold the bytes their texts say, and
// an interface is nothing but its table pointer.
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/enums.h"
#include "varnholt/error_codes.h"
#include "varnholt/errors.h"
#include "varnholt/frame.h"
#include "varnholt/geodatabase.h"
#include "varnholt/geometry.h"
#include "varnholt/gp.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/mapper.h"
#include "varnholt/messages.h"
#include "varnholt/persistence.h"
#include "varnholt/replication.h"
#include "varnholt/schema.h"
#include "varnholt/support.h"

namespace {

using tald::iid_of;
using namespace tald::literals;

template <class... I>
constexpr bool AllOnePointer() {
  return ((sizeof(I) == sizeof(void*)) && ...);
}

// One or more from each header, the deepest version chains among them.
static_assert(AllOnePointer<IClone, IXMLSerializeData64, IDocumentVersionSupportGEN, IJSONObjectEx64, IJSONArray,
                            IArray, IStringArray, IPropertySet2, IUIDGuid, IEnvelope, ISpatialReference,
                            IGeometryJSONConverter, IGPValue, IGPDataTypeFactory, IDataElement, IDEDataset4,
                            IDEGdbTable7, IDEGdbFeatureClass3, IDERelationshipClassEx3, IDEGeometricNetwork2,
                            IDEWorkspace3, IDERasterBand2, IDEServerObject, IField, IFields, IRowBuffer, GdbDataset,
                            GdbCatalogItem, IRelationshipClass, IWorkspaceDataElementsImpl2, IDEBrowseOptions,
                            IDEQualifier, IGPAttributeRule2, IGPFieldInfoEx, IEditingTemplate, IWorkspaceDefinition2,
                            IGPReplica3, IGPSyncReplica, IGPGenerateGeodatabaseParams, IGPPreplannedMapAreaInfo,
                            IGPMessages, IGPMessageManager, IXMLReader, ErrorInfoBuilder, IClassID, ISingleton>());

// A later version of a chain is the earlier one with slots appended.
static_assert(std::is_base_of_v<IDETable, IDEGdbTable7> && std::is_base_of_v<IDEDataset, IDEDataset4> &&
              std::is_base_of_v<IDEFeatureClass, IDEGdbFeatureClass3> &&
              std::is_base_of_v<IJSONObject, IJSONObjectEx64>);

TEST(Catalogue, IdentifiersHoldTheBytesOfTheirTexts) {
  // {9BFF8AEB-E415-11D0-943C-080009EEBECB}: the first three groups are numbers, the last two a byte string.
  const GUID& clone = iid_of<IClone>;
  EXPECT_EQ(clone.Data1, 0x9BFF8AEBu);
  EXPECT_EQ(clone.Data2, 0xE415u);
  EXPECT_EQ(clone.Data3, 0x11D0u);
  const uint8_t clone_tail[8] = {0x94, 0x3C, 0x08, 0x00, 0x09, 0xEE, 0xBE, 0xCB};
  EXPECT_EQ(0, memcmp(clone.Data4, clone_tail, 8));

  // {5ED64E50-A2F2-11D5-931B-0080C71A3226}, as it lies in memory on a little-endian machine.
  const uint8_t geo_dataset[16] = {0x50, 0x4E, 0xD6, 0x5E, 0xF2, 0xA2, 0xD5, 0x11,
                                   0x93, 0x1B, 0x00, 0x80, 0xC7, 0x1A, 0x32, 0x26};
  EXPECT_EQ(0, memcmp(&iid_of<IDEGeoDataset>, geo_dataset, 16));

  // The second and third dataset versions differ in one byte only; lower-case texts read the same as upper-case.
  EXPECT_FALSE(tald::SameGuid(iid_of<IDEDataset2>, iid_of<IDEDataset3>));
  EXPECT_EQ(iid_of<IDEDataset2>.Data4[3], 0x2C);
  EXPECT_EQ(iid_of<IDEDataset3>.Data4[3], 0x20);
  EXPECT_TRUE(tald::SameGuid(tald::CLSID_RasterValidationType, "{31c46933-b2cf-4226-a708-b798da44ea51}"_guid));
}

TEST(Catalogue, EnumerationsAreThirtyTwoBitsWithTheirDocumentValues) {
  static_assert(sizeof(taldDatasetType) == 4 && sizeof(taldFieldType) == 4 && sizeof(taldMorvelVersion) == 4);
  EXPECT_EQ(taldDTFeatureClass, 5);
  EXPECT_EQ(taldDTPresentation, 48);
  EXPECT_EQ(taldFieldTypeBigInteger, 13);
  EXPECT_EQ(taldGeometrySphere, 21);
  EXPECT_EQ(taldRasterTableInvalid, 99);
  EXPECT_EQ(taldGDB13_4, 16);
  EXPECT_EQ(GPMessageTypeAbort, 200);
}

TEST(Catalogue, ErrorCodesAreInterfaceFailures) {
  EXPECT_EQ(static_cast<uint32_t>(tald::kIdAlreadySet), 0x80040203u);
  EXPECT_EQ(static_cast<uint32_t>(tald::kJsonMemberMissing), 0x8004326Bu);
  EXPECT_EQ(static_cast<uint32_t>(tald::kTemplateBadStatus), 0x80044206u);
  EXPECT_TRUE(FAILED(tald::kXmlElementMissing));
}

}  // namespace
