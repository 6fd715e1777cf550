// Objects in streams: saving with the class identifier and loading by it.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "kvcore/memory_stream.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "varnholt/streams.h"

namespace tald::test {
namespace {

// Saves TestNode trees through SaveObject, compares the bytes or loads them back through
// LoadObject, and checks the result and where the stream ends up. The tests share one record
// layout: a 16-byte CLSID, a 4-byte length and the object's own form, in which a child is a nested
// record of the same kind. Loading finds the class by its CLSID, so the fixture has to register
// the class object before a test body runs.
class ObjectStreams : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(node_class_.result(), S_OK); }
  TestNodeClass node_class_;
};

// The form: CLSID, the length of the object's own form, the form (here the value, then no child).
TEST_F(ObjectStreams, SaveTheClassTheLengthAndTheForm) {
  TestStream stream(Bytes("eeee"));
  // The object starts at offset 2, so a length written at a place counted from the stream's start
  // instead of the object's would spoil the bytes compared below. The form is 24 bytes, hex 18: 4
  // for the value and 20 for the empty child record.
  stream.Seek(LARGE_INTEGER{.QuadPart = 2}, STREAM_SEEK_SET, nullptr);
  ComPtr<TestNode> node = TestNode::Make(0x11223344);
  EXPECT_EQ(SaveObject(node.get(), &stream, TRUE), S_OK);
  EXPECT_FALSE(node->dirty);
  EXPECT_EQ(stream.bytes(), Bytes("eeee 41b9d38b fa3b 9e48 ab8dd8cedc3030bf 18000000 44332211 "
                                  "00000000000000000000000000000000 00000000"));
  EXPECT_EQ(stream.position(), stream.bytes().size());

  TestStream none;
  EXPECT_EQ(SaveObject(nullptr, &none, FALSE), S_OK);
  EXPECT_EQ(none.bytes(), Bytes("00000000000000000000000000000000 00000000"));
}

TEST_F(ObjectStreams, LoadWhatWasSaved) {
  ComPtr<TestNode> tree = TestNode::Make(1, TestNode::Make(2, TestNode::Make(3)));
  ComPtr<IObjectStream> memory;
  ASSERT_EQ(CreateMemoryStream(nullptr, memory.put(), TRUE), S_OK);
  ASSERT_EQ(SaveObject(tree.get(), memory.get(), FALSE), S_OK);
  // An empty record directly behind the tree: it loads as S_FALSE below only if loading the tree
  // stopped exactly at its end.
  ASSERT_EQ(SaveObject(nullptr, memory.get(), FALSE), S_OK);
  memory->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);

  ComPtr<IPersistStream> loaded;
  ASSERT_EQ(LoadObject(loaded.put(), memory.get()), S_OK);
  auto* root = static_cast<TestNode*>(loaded.get());
  ASSERT_NE(root, tree.get());
  EXPECT_EQ(root->value, 1);
  // The child is held as IUnknown, so it is queried for IPersistStream before the downcast. The
  // queried reference goes away at the end of the statement; root->child keeps the node alive.
  auto* second = static_cast<TestNode*>(QueryOf<IPersistStream>(root->child.get()).get());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->value, 2);
  ASSERT_TRUE(second->child);

  ComPtr<IUnknown> nothing;
  EXPECT_EQ(LoadObject(reinterpret_cast<void**>(nothing.put()), iid_of<IUnknown>, memory.get(), nullptr), S_FALSE);
  EXPECT_FALSE(nothing);
}

// A class that cannot be written at the stream's version answers S_FALSE and writes nothing; the
// stream must still read, as no object, and what follows must still be found.
TEST_F(ObjectStreams, ASaveThatWritesNothingLeavesNoObject) {
  for (const bool seekable : {true, false}) {
    TestStream stream({}, 0xFFFFFFFF, seekable);
    ComPtr<TestNode> node = TestNode::Make(5);
    node->save_nothing = true;
    EXPECT_EQ(SaveObject(node.get(), &stream, TRUE), S_FALSE);
    EXPECT_EQ(KvStreamWrite(&stream, uint16_t{0xABCD}), S_OK);
    EXPECT_EQ(stream.bytes(), Bytes("00000000000000000000000000000000 00000000 cdab"));

    TestStream back(stream.bytes());
    ComPtr<IPersistStream> loaded;
    EXPECT_EQ(LoadObject(loaded.put(), &back), S_FALSE);
    EXPECT_FALSE(loaded);
    uint16_t after = 0;
    EXPECT_EQ(KvStreamRead(&back, &after), S_OK);
    EXPECT_EQ(after, 0xABCD);
  }
}

TEST_F(ObjectStreams, AStreamThatCannotSeekGetsTheSameForm) {
  ComPtr<TestNode> node = TestNode::Make(7, TestNode::Make(8));
  TestStream seekable;
  TestStream sequential({}, 0xFFFFFFFF, false);
  ASSERT_EQ(SaveObject(node.get(), &seekable, FALSE), S_OK);
  ASSERT_EQ(SaveObject(node.get(), &sequential, FALSE), S_OK);
  EXPECT_EQ(sequential.bytes(), seekable.bytes());
  // Five bytes per Read means a 16-byte CLSID takes at least four reads, so loading has to go on
  // after a short one.
  TestStream back(sequential.bytes(), 5, false);
  ComPtr<IPersistStream> loaded;
  EXPECT_EQ(LoadObject(loaded.put(), &back), S_OK);
  EXPECT_EQ(back.position(), sequential.bytes().size());
}

TEST_F(ObjectStreams, ALengthThatDisagreesWithTheFormFails) {
  // The form holds 24 bytes. A length of 28 leaves 4 bytes that the object does not read: skipped.
  // A length of 20 is read past: corrupt. A length beyond the stream fails before creating.
  const std::string clsid = "41b9d38b fa3b 9e48 ab8dd8cedc3030bf ";
  const std::string form = "01000000 00000000000000000000000000000000 00000000 ";
  struct Case {
    std::string bytes;
    HRESULT expected;
  };
  // Lengths are little-endian: 1c is 28, 14 is 20, ff is 255 and 18 is the true 24. The last case
  // has just 8 bytes, too few for a CLSID.
  const Case cases[] = {
      {clsid + "1c000000 " + form + "ffffffff 0900", S_OK},
      {clsid + "14000000 " + form + "0900", E_FAIL},
      {clsid + "ff000000 " + form, E_FAIL},
      {clsid + "18000000 0100", E_FAIL},                               // cut short
      {"00000000000000000000000000000000 04000000 00000000", E_FAIL},  // no object with a form
      {"0000000000000000", E_FAIL},
  };
  for (const Case& c : cases) {
    TestStream stream(Bytes(c.bytes.c_str()));
    ComPtr<IPersistStream> loaded;
    EXPECT_EQ(LoadObject(loaded.put(), &stream), c.expected) << c.bytes;
    EXPECT_EQ(!!loaded, c.expected == S_OK) << c.bytes;
    if (c.expected == S_OK) {
      uint16_t after = 0;
      EXPECT_EQ(KvStreamRead(&stream, &after), S_OK);
      EXPECT_EQ(after, 9);
    }
  }
}

TEST_F(ObjectStreams, NestingIsBounded) {
  auto chain = [](int depth) {
    ComPtr<TestNode> node = TestNode::Make(depth);
    // Wraps from the inside out: depth 3 gives node 3, then 2 around 3, then 1 around 2, so the
    // chain has `depth` nodes.
    for (int i = depth - 1; i > 0; --i) node = TestNode::Make(i, node);
    return node;
  };
  for (const int depth : {kMaxObjectNesting, kMaxObjectNesting + 1}) {
    ComPtr<IObjectStream> memory;
    ASSERT_EQ(CreateMemoryStream(nullptr, memory.put(), TRUE), S_OK);
    // Saving is expected to work even one level beyond the limit that loading enforces. The
    // temporary chain lives until the end of this statement.
    ASSERT_EQ(SaveObject(chain(depth).get(), memory.get(), FALSE), S_OK);
    memory->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
    ComPtr<IPersistStream> loaded;
    EXPECT_EQ(LoadObject(loaded.put(), memory.get()), depth <= kMaxObjectNesting ? S_OK : E_FAIL) << depth;
  }
}

TEST_F(ObjectStreams, UnknownClassesAndMissingArgumentsFail) {
  TestStream stream(Bytes("0102030405060708090a0b0c0d0e0f10 00000000"));
  ComPtr<IPersistStream> loaded;
  EXPECT_EQ(LoadObject(loaded.put(), &stream), REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(LoadObject(nullptr, iid_of<IUnknown>, &stream, nullptr), E_POINTER);
  // A null object is a valid empty record, as tested above, so it is the null stream that fails
  // here.
  EXPECT_EQ(SaveObject(nullptr, nullptr, FALSE), E_POINTER);
  TestStream not_persistable;
  TestStream target;
  // The interface has to be checked before the first byte goes out, which the empty target shows.
  EXPECT_EQ(SaveObject(&not_persistable, &target, FALSE), E_NOINTERFACE);
  EXPECT_TRUE(target.bytes().empty());
}

}  // namespace
}  // namespace tald::test
