// The replication converters: every value has one text, and each text reads back as its value.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "storekit/replication_texts.h"

namespace tald::test {
namespace {

namespace rt = replication_texts;

// Proves that each conversion table works in both directions. A parameterized test walks the
// entries of one table at a time and compares both lookups, by value and by text, with the entry
// itself. Two plain tests then pin chosen numbers and texts, which the walk alone would not notice
// changing together.
struct Table {
  const char* name;
  const EnumTexts& texts;
};

class ReplicationTexts : public ::testing::TestWithParam<Table> {};

TEST_P(ReplicationTexts, EveryValueHasOneTextThatReadsBack) {
  const EnumTexts& texts = GetParam().texts;
  std::set<int32_t> values;
  std::set<std::u16string_view> seen;
  for (const EnumText& e : texts.entries) {
    // Inserting reports false for a value already in the set, so a duplicate entry fails here.
    EXPECT_TRUE(values.insert(e.value).second) << e.value;
    EXPECT_TRUE(seen.insert(e.text).second);
    EXPECT_TRUE(e.text.starts_with(u"tald"));
    EXPECT_EQ(texts.TextOf(e.value), e.text);
    EXPECT_EQ(texts.ValueOf(e.text), e.value);
    EXPECT_EQ(texts.ValueOf(std::u16string(e.text) + u" "), std::nullopt);  // exact, blanks included
  }
  EXPECT_EQ(texts.TextOf(texts.fallback_value), texts.fallback_text);
  // A value outside the table gives no text at all, not the fallback text.
  EXPECT_EQ(texts.TextOf(1000), std::nullopt);
}

// The lambda turns each name into a test name suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Converters, ReplicationTexts,
    ::testing::Values(Table{"role", rt::kReplicaRole}, Table{"access", rt::kReplicaAccessType},
                      Table{"model", rt::kReplicaModelType}, Table{"state", rt::kReplicaState},
                      Table{"sync_model", rt::kSyncModel}, Table{"sync_direction", rt::kSyncDirection},
                      Table{"spatial_relation", rt::kSpatialRelation},
                      Table{"attachments", rt::kAttachmentsSyncDirection}, Table{"target", rt::kReplicaTargetType},
                      Table{"extract", rt::kRelExtractDirection}, Table{"rows", rt::kRowsType},
                      Table{"dataset", rt::kDatasetType}, Table{"reconcile", rt::kReconcilePolicy}),
    [](const auto& info) { return std::string(info.param.name); });

// A replica may carry a dataset of any kind; one written under another kind's text would read back as that kind.
TEST(ReplicationTexts, EveryDatasetKindReadsBackAsItself) {
  // The numbers have gaps, such as 23, 24 and 32, so the kinds are listed one by one.
  for (int32_t kind : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                       20, 21, 22, 25, 26, 27, 28, 29, 30, 31, 33, 34, 38, 39, 40, 41, 42, 43, 48}) {
    const auto text = rt::kDatasetType.TextOf(kind);
    // Stops the test on an empty result, because the next line dereferences it.
    ASSERT_TRUE(text) << kind;
    EXPECT_EQ(rt::kDatasetType.ValueOf(*text), kind);
  }
  EXPECT_EQ(rt::kDatasetType.TextOf(taldDTUtilityNetwork), u"taldDTUtilityNetwork");
  EXPECT_EQ(rt::kDatasetType.TextOf(taldDTLasDataset), u"taldDTLasDataset");
}

TEST(ReplicationTexts, KnowTheValuesTheValuesCompareWith) {
  EXPECT_EQ(rt::kDatasetType.ValueOf(u"taldDTRelationshipClass"), 11);
  EXPECT_EQ(rt::kReplicaRole.ValueOf(u"taldReplicaRoleChild"), 1);
  EXPECT_EQ(rt::kReplicaTargetType.ValueOf(u"taldReplicaTargetClient"), 2);
  EXPECT_EQ(rt::kAttachmentsSyncDirection.ValueOf(u"taldAttachmentsSyncDirectionBidirectional"), 3);
  EXPECT_EQ(rt::kSyncDirection.TextOf(4), u"taldSyncDirectionFromReplica");
}

}  // namespace
}  // namespace tald::test
