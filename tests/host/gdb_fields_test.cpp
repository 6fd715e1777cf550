// The geodatabase's fields and indexes as a table's client builds, reads, copies and stores them.
#include <gtest/gtest.h>

#include <cstring>

#include "host_client.h"
#include "kvcore/variant.h"
#include "varnholt/geodatabase.h"
#include "varnholt/gp.h"
#include "varnholt/host_classes.h"
#include "varnholt/messages.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

constexpr char16_t kRoot[] =
    u" xmlns=\"urn:varnholt:schema:12.3\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

ComPtr<IField> NewField(const char16_t* name, taldFieldType type, LONG length = 0) {
  auto field = Create<GdbFieldDefinition>(CLSID_Field);
  EXPECT_TRUE(field);
  EXPECT_EQ(field.Query<GdbFieldEdit>()->put_Name(B(name).get()), S_OK);
  EXPECT_EQ(field->put_Type(type), S_OK);
  EXPECT_EQ(field->put_Length(length), S_OK);
  return field.Query<IField>();
}

ComPtr<IFields> FieldsOf(std::initializer_list<ComPtr<IField>> items) {
  auto fields = Create<GdbFieldsEdit>(CLSID_Fields);
  for (const auto& item : items) EXPECT_EQ(fields->AddField(item.get()), S_OK);
  return fields.Query<IFields>();
}

// A unique, descending index over a text field with an alias and a default.
ComPtr<IIndex> NameIndex() {
  ComPtr<IField> name = NewField(u"NAME", taldFieldTypeString, 50);
  auto definition = name.Query<GdbFieldDefinition>();
  EXPECT_EQ(definition->put_AliasName(B(u"Name").get()), S_OK);
  EXPECT_EQ(definition->put_DefaultValue(Variant(u"none").get()), S_OK);
  auto index = Create<GdbIndexDefinition>(CLSID_Index);
  EXPECT_EQ(index->put_Name(B(u"ByName").get()), S_OK);
  EXPECT_EQ(index->put_IsUnique(VARIANT_TRUE), S_OK);
  EXPECT_EQ(index->put_IsAscending(VARIANT_FALSE), S_OK);
  EXPECT_EQ(index.Query<GdbIndexEdit>()->putref_Fields(FieldsOf({name}).get()), S_OK);
  return index.Query<IIndex>();
}

bool Equal(IUnknown* a, IUnknown* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);
  return equal == VARIANT_TRUE;
}

void AppendText(std::vector<uint8_t>& bytes, std::u16string_view text) {
  const auto count = static_cast<uint32_t>(text.size());
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(count >> shift));
  for (char16_t unit : text) {
    bytes.push_back(static_cast<uint8_t>(unit));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
}
void AppendInteger(std::vector<uint8_t>& bytes, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void AppendClass(std::vector<uint8_t>& bytes, const CLSID& clsid) {
  uint8_t raw[sizeof(CLSID)];
  std::memcpy(raw, &clsid, sizeof raw);
  bytes.insert(bytes.end(), raw, raw + sizeof raw);
}

TEST(GdbFields, FindByNameIgnoringCaseAndRefuseWhatIsNoField) {
  ComPtr<IFields> fields = FieldsOf({NewField(u"OBJECTID", taldFieldTypeOID), NewField(u"Name", taldFieldTypeString)});
  LONG count = 0, index = 7;
  EXPECT_EQ(fields->get_FieldCount(&count), S_OK);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(fields->FindField(B(u"name").get(), &index), S_OK);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(fields->FindField(B(u"Shape").get(), &index), S_OK);
  EXPECT_EQ(index, -1);
  ComPtr<IField> field;
  EXPECT_EQ(fields->get_Field(2, field.put()), E_INVALIDARG);
  EXPECT_EQ(fields->get_Field(-1, field.put()), E_INVALIDARG);
  ASSERT_EQ(fields->get_Field(0, field.put()), S_OK);
  taldFieldType type = taldFieldTypeBlob;
  EXPECT_EQ(field->get_Type(&type), S_OK);
  EXPECT_EQ(type, taldFieldTypeOID);

  auto edit = fields.Query<GdbFieldsEdit>();
  EXPECT_EQ(edit->AddField(nullptr), E_POINTER);
  EXPECT_EQ(edit->DeleteField(2), E_INVALIDARG);
  EXPECT_EQ(edit->DeleteField(0), S_OK);
  EXPECT_EQ(fields->FindField(B(u"NAME").get(), &index), S_OK);
  EXPECT_EQ(index, 0);

  // A saved list whose item is another kind of object does not load.
  std::vector<uint8_t> bytes = {1, 0, 1, 0, 0, 0};
  AppendClass(bytes, CLSID_Fields);
  AppendInteger(bytes, 6, 4);
  bytes.insert(bytes.end(), {1, 0, 0, 0, 0, 0});
  ComPtr<IPersistStream> loaded = Create<IPersistStream>(CLSID_Fields);
  EXPECT_EQ(loaded->Load(StreamOf(bytes).get()), E_FAIL);
}

TEST(GdbFields, IndexStreamsItsMembersAndItsFieldsInOrder) {
  auto index = Create<GdbIndexDefinition>(CLSID_Index);
  ASSERT_EQ(index->put_Name(B(u"Ix").get()), S_OK);
  ASSERT_EQ(index->put_IsUnique(VARIANT_TRUE), S_OK);
  ComPtr<IFields> fields;
  ASSERT_EQ(index.Query<IIndex>()->get_Fields(fields.put()), S_OK);
  ASSERT_TRUE(fields);  // a new index has an empty list

  std::vector<uint8_t> expected = {1, 0};
  AppendText(expected, u"Ix");
  expected.insert(expected.end(), {0xFF, 0xFF, 0xFF, 0xFF});  // unique, ascending
  AppendClass(expected, CLSID_Fields);
  AppendInteger(expected, 6, 4);
  expected.insert(expected.end(), {1, 0, 0, 0, 0, 0});

  ComPtr<IStream> stream = StreamOf();
  ASSERT_EQ(index.Query<IPersistStream>()->Save(stream.get(), TRUE), S_OK);
  EXPECT_EQ(BytesOf(stream), expected);
  EXPECT_EQ(index.Query<IPersistStream>()->IsDirty(), S_FALSE);

  ComPtr<IPersistStream> back = Create<IPersistStream>(CLSID_Index);
  ASSERT_EQ(back->Load(StreamOf(expected).get()), S_OK);
  EXPECT_TRUE(Equal(back.get(), index.get()));
  // Every shorter stream fails, and a newer version is refused.
  for (size_t size = 0; size < expected.size(); ++size) {
    std::vector<uint8_t> cut(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_TRUE(FAILED(Create<IPersistStream>(CLSID_Index)->Load(StreamOf(cut).get()))) << size;
  }
  expected[0] = 2;
  EXPECT_EQ(back->Load(StreamOf(expected).get()), E_FAIL);
}

TEST(GdbFields, IndexWritesEveryMemberAsXmlAndReadsItBack) {
  ComPtr<IIndex> index = NameIndex();
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  BString text;
  ASSERT_EQ(writer->WriteObject(index.get(), &text), S_OK);
  EXPECT_EQ(text.view(),
            std::u16string(u"<Index xsi:type=\"Index\"") + kRoot +
                u" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><Name>ByName</Name><IsUnique>true</IsUnique>"
                u"<IsAscending>false</IsAscending><Fields xsi:type=\"Fields\"><Field xsi:type=\"Field\">"
                u"<Name>NAME</Name><AliasName>Name</AliasName><Type>4</Type><Length>50</Length>"
                u"<Precision>0</Precision><Scale>0</Scale><IsNullable>true</IsNullable><Editable>true</Editable>"
                u"<Required>false</Required><HighPrecision>0</HighPrecision>"
                u"<DefaultValue xsi:type=\"xs:string\">none</DefaultValue><Domain xsi:nil=\"true\"/></Field>"
                u"</Fields></Index>");
  auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  ComPtr<IUnknown> back;
  ASSERT_EQ(reader->ReadObject(text.get(), nullptr, B(u"Index").get(), back.put()), S_OK);
  EXPECT_TRUE(Equal(back.get(), index.get()));

  // The copy is a copy: changing it leaves the original as it was.
  ComPtr<IClone> copy;
  ASSERT_EQ(QueryOf<IClone>(index.get())->Clone(copy.put()), S_OK);
  EXPECT_TRUE(Equal(copy.get(), index.get()));
  ASSERT_EQ(copy.Query<GdbIndexDefinition>()->put_IsAscending(VARIANT_TRUE), S_OK);
  EXPECT_FALSE(Equal(copy.get(), index.get()));
}

TEST(GdbFields, ListsTravelAsJsonWithTheirItemsClasses) {
  ComPtr<IFields> fields = FieldsOf({NewField(u"CODE", taldFieldTypeSmallInteger)});
  auto json = Create<IJSONObjectEx>(kJsonObjectClass);
  ASSERT_EQ(QueryOf<IJSONObjectSerialize>(fields.get())->SerializeJSONObject(nullptr, json.get()), S_OK);
  BString text;
  ASSERT_EQ(json->ToText(&text), S_OK);
  EXPECT_EQ(text.view(), u"{\"fields\":[{\"objectClass\":\"" + GuidText(CLSID_Field) +
                             u"\",\"value\":{\"name\":\"CODE\",\"alias\":\"\",\"type\":0,\"length\":0,"
                             u"\"precision\":0,\"scale\":0,\"nullable\":true,\"editable\":true,\"required\":false,"
                             u"\"highPrecision\":0,\"defaultValue\":{\"$type\":\"empty\"}}}]}");
  auto back = Create<IJSONObjectSerialize>(CLSID_Fields);
  ASSERT_EQ(back->DeserializeJSONObject(nullptr, json.get()), S_OK);
  EXPECT_TRUE(Equal(back.get(), fields.get()));
}

TEST(GdbFields, FieldAndIndexTypesMakeAndCheckTheirValuesAndNameThemselves) {
  auto field_type = Create<IGPDataType>(CLSID_FieldType);
  auto index_type = Create<IGPDataType>(CLSID_IndexType);
  ComPtr<IGPValue> field, index;
  ASSERT_EQ(field_type->CreateValue(B(u"PIPE_ID").get(), field.put()), S_OK);
  ASSERT_EQ(index_type->CreateValue(B(u"ByPipe").get(), index.put()), S_OK);
  BString text;
  EXPECT_EQ(field->GetAsText(&text), S_OK);
  EXPECT_EQ(text.view(), u"PIPE_ID");
  EXPECT_EQ(index.Query<GdbIndexDefinition>()->get_Name(&text), S_OK);
  EXPECT_EQ(text.view(), u"ByPipe");
  ComPtr<IGPMessage> message;
  EXPECT_EQ(field_type->ValidateValue(field.get(), nullptr, message.put()), S_OK);
  EXPECT_EQ(field_type->ValidateValue(index.get(), nullptr, message.put()), E_INVALIDARG);
  EXPECT_EQ(index_type->ValidateDataType(field_type.get(), message.put()), E_INVALIDARG);
  EXPECT_EQ(field_type->ValidateDataType(field_type.get(), message.put()), S_OK);

  VARIANT_BOOL empty = VARIANT_TRUE;
  EXPECT_EQ(field->IsEmpty(&empty), S_OK);
  EXPECT_EQ(empty, VARIANT_FALSE);
  EXPECT_EQ(field->Empty(), S_OK);
  EXPECT_EQ(field->IsEmpty(&empty), S_OK);
  EXPECT_EQ(empty, VARIANT_TRUE);

  // The type's name opens the same type again through the feature data-type factory.
  ComPtr<IName> name;
  ASSERT_EQ(index_type->get_FullName(name.put()), S_OK);
  ComPtr<IUnknown> opened;
  ASSERT_EQ(name->Open(opened.put()), S_OK);
  ASSERT_TRUE(QueryOf<IGPDataType>(opened.get()));
  EXPECT_EQ(QueryOf<IGPDataType>(opened.get())->get_Name(&text), S_OK);
  EXPECT_EQ(text.view(), u"Index");
  ComPtr<IGPDataType> of_value;
  ASSERT_EQ(index->get_DataType(of_value.put()), S_OK);
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(of_value.get())->IsEqual(QueryOf<IClone>(index_type.get()).get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);
}

}  // namespace
}  // namespace tald::test
