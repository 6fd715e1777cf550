// The replication converters: every value has one text, and each text reads back as its value.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "storekit/replication_texts.h"

namespace tald::test {
namespace {

namespace rt = replication_texts;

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
    EXPECT_TRUE(values.insert(e.value).second) << e.value;
    EXPECT_TRUE(seen.insert(e.text).second);
    EXPECT_TRUE(e.text.starts_with(u"tald"));
    EXPECT_EQ(texts.TextOf(e.value), e.text);
    EXPECT_EQ(texts.ValueOf(e.text), e.value);
    EXPECT_EQ(texts.ValueOf(std::u16string(e.text) + u" "), std::nullopt);  // exact, blanks included
  }
  EXPECT_EQ(texts.TextOf(texts.fallback_value), texts.fallback_text);
  EXPECT_EQ(texts.TextOf(1000), std::nullopt);
}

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

TEST(ReplicationTexts, KnowTheValuesTheValuesCompareWith) {
  EXPECT_EQ(rt::kDatasetType.ValueOf(u"taldDTRelationshipClass"), 11);
  EXPECT_EQ(rt::kReplicaRole.ValueOf(u"taldReplicaRoleChild"), 1);
  EXPECT_EQ(rt::kReplicaTargetType.ValueOf(u"taldReplicaTargetClient"), 2);
  EXPECT_EQ(rt::kAttachmentsSyncDirection.ValueOf(u"taldAttachmentsSyncDirectionBidirectional"), 3);
  EXPECT_EQ(rt::kSyncDirection.TextOf(4), u"taldSyncDirectionFromReplica");
}

}  // namespace
}  // namespace tald::test
