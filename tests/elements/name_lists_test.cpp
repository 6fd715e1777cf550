// The lists of class names that networks, topologies and relationship classes hold: a document that holds none
// where a list belongs leaves the element an empty list, which still takes names.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "client_xml.h"
#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

// Runs one scenario over three kinds of element from a table: write the element to a stub
// document, blank its name lists there, read it into a new element, then fetch, extend and put
// back each list. The table hides the differing interfaces behind get and put functions, so a
// further kind needs only another row and a small adapter.
constexpr GUID kNetwork = "{FE68BA8C-935D-4F6F-80D5-7957F8DBEFDF}"_guid;
constexpr GUID kTopology = "{ACC4637D-D5E0-47D5-ABCD-9F25AB326E6F}"_guid;
constexpr GUID kRelationshipClass = "{D41F5487-6B16-42FD-AB61-63A55B519B71}"_guid;

using GetNames = std::function<HRESULT(IUnknown*, IStringArray**)>;
using PutNames = std::function<HRESULT(IUnknown*, IStringArray*)>;

// Ties the XML element that holds a list to the accessors for the same list, so the document can
// be altered by name and the outcome read from the object.
struct NameList {
  const char16_t* element;
  GetNames get;
  PutNames put;
};

struct Kind {
  const char* name;
  GUID clsid;
  std::vector<NameList> lists;
};

// Starts at -1 so that an expected 0 has to come from the call itself.
LONG CountOf(IStringArray* names) {
  LONG count = -1;
  EXPECT_EQ(names->get_Count(&count), S_OK);
  return count;
}

TEST(NameLists, StayListsWhenADocumentHoldsNone) {
  // Turns a member pointer into a function on IUnknown. Because names is deduced, the same adapter
  // serves the getter, which takes IStringArray**, and the putter, which takes IStringArray*. The
  // queried pointer is a temporary that lives until the member call returns.
  const auto network = [](auto member) {
    return [member](IUnknown* e, auto names) { return (QueryOf<IDEGeometricNetwork2>(e).get()->*member)(names); };
  };
  const auto topology = [](auto member) {
    return [member](IUnknown* e, auto names) { return (QueryOf<IDETopology>(e).get()->*member)(names); };
  };
  const auto relationship = [](auto member) {
    return [member](IUnknown* e, auto names) { return (QueryOf<IDERelationshipClassEx3>(e).get()->*member)(names); };
  };
  const std::vector<Kind> kinds = {
      {"geometric network",
       kNetwork,
       {{u"FeatureClassNames", network(&IDEGeometricNetwork::get_FeatureClassNames),
         network(&IDEGeometricNetwork::put_FeatureClassNames)}}},
      {"topology",
       kTopology,
       {{u"FeatureClassNames", topology(&IDETopology::get_FeatureClassNames),
         topology(&IDETopology::put_FeatureClassNames)}}},
      {"relationship class",
       kRelationshipClass,
       {{u"OriginClassNames", relationship(&IDERelationshipClassEx::get_OriginClassNames),
         relationship(&IDERelationshipClassEx::put_OriginClassNames)},
        {u"DestinationClassNames", relationship(&IDERelationshipClassEx::get_DestinationClassNames),
         relationship(&IDERelationshipClassEx::put_DestinationClassNames)}}},
  };
  Apartment apartment;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    auto written = Create<IDataElement>(kind.clsid);
    ASSERT_EQ(written->put_CatalogPath(BString(u"C:\\city.gdb\\Water\\Net").get()), S_OK);
    ASSERT_EQ(written->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    auto* doc = static_cast<ClientXmlData*>(data.get());
    ASSERT_EQ(QueryOf<IXMLSerialize>(written.get())->Serialize(data.get()), S_OK);
    // Keeps the element in the document and replaces its value with a null object. Erasing the
    // element would test a different case, that of a missing element.
    for (XmlElement& e : doc->elements)
      for (const NameList& list : kind.lists)
        if (e.name == list.element) e.value = Variant(static_cast<IUnknown*>(nullptr));

    auto read = Create<IUnknown>(kind.clsid);
    ASSERT_EQ(QueryOf<IXMLSerialize>(read.get())->Deserialize(data.get()), S_OK);
    for (const NameList& list : kind.lists) {
      SCOPED_TRACE(&list - kind.lists.data());
      ComPtr<IStringArray> names;
      ASSERT_EQ(list.get(read.get(), names.put()), S_OK);
      EXPECT_EQ(CountOf(names.get()), 0);
      ASSERT_EQ(names->Add(BString(u"Mains").get()), S_OK);
      // Hands the element the list it has just given out. Putting it back mustn't lose the added
      // name, even if both are the same object, hence the count of 1 afterwards.
      EXPECT_EQ(list.put(read.get(), names.get()), S_OK);
      ASSERT_EQ(list.get(read.get(), names.put()), S_OK);
      EXPECT_EQ(CountOf(names.get()), 1);
    }
  }
}

}  // namespace
}  // namespace tald::test
