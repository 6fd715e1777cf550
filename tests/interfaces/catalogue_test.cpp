// The interface catalogue: every header compiles on its own terms, identifiers have the bytes their texts say, and
// an interface is nothing but its table pointer.
#include <gtest/gtest.h>

#include <cstring>

#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/enums.h"
#include "varnholt/frame.h"
#include "varnholt/geodatabase.h"
#include "varnholt/geometry.h"
#include "varnholt/persistence.h"
#include "varnholt/replication.h"

namespace {

using tald::iid_of;

template <class... I>
constexpr bool AllOnePointer() {
  return ((sizeof(I) == sizeof(void*)) && ...);
}

static_assert(AllOnePointer<IClone, IStringArray, IEnvelope, ISpatialReference, IField, IFields, IRowBuffer,
                            IDEGeoDataset, IDataElementHelper, IDataElementHelperImpl, IClassID, ISingleton,
                            IGPPreplannedMapAreaInfo, IGPPreplannedMapAreaUpdateInfo>());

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
}

TEST(Catalogue, EnumerationsAreThirtyTwoBitsWithTheirDocumentValues) {
  static_assert(sizeof(taldDatasetType) == 4 && sizeof(taldFieldType) == 4);
  EXPECT_EQ(taldDTFeatureClass, 5);
  EXPECT_EQ(taldDTPresentation, 48);
  EXPECT_EQ(taldFieldTypeBigInteger, 13);
  EXPECT_EQ(taldGeometrySphere, 21);
}

}  // namespace
