// Many threads at once, each in its own apartment. First, objects of every class created, used and released,
// singletons among them, while another thread keeps asking the module whether it can unload; once they end, each
// having let go of its own singletons, the module can unload. Then the real work on eight threads: filled objects
// of every persistable class saved and read back in all three forms and cloned, the sample workspace mapped and
// messages reported, with host objects that only read shared between them. Each thread's results equal those of
// the same work done on one thread, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "class_list.h"
#include "client_stream.h"
#include "com_client.h"
#include "filled_objects.h"
#include "kvcore/string.h"
#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/errors.h"
#include "varnholt/geodatabase.h"
#include "varnholt/geometry.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/mapper.h"
#include "varnholt/messages.h"
#include "varnholt/persistence.h"
#include "varnholt/replication.h"
#include "varnholt/support.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

constexpr int kWorkers = 8;
constexpr int kRounds = 3;

using Entry = HRESULT(STDAPICALLTYPE*)();

// A thread that keeps asking the module whether it can unload, until stopped.
class UnloadAsker {
 public:
  explicit UnloadAsker(Entry can_unload)
      : thread_([this, can_unload] {
          while (!done_) {
            can_unload();
            ++asked_;
          }
        }) {}
  ~UnloadAsker() { Stop(); }
  UnloadAsker(const UnloadAsker&) = delete;
  UnloadAsker& operator=(const UnloadAsker&) = delete;

  // How many times it asked.
  int Stop() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
    return asked_;
  }

 private:
  std::atomic<bool> done_{false};
  std::atomic<int> asked_{0};
  std::thread thread_;  // last, so that it starts once the counters are there
};

// Creates, saves and clones what it can; answers the calls that failed.
int UseEveryClass(int offset) {
  int failures = 0;
  const size_t count = std::size(kVarnholtClasses);
  for (size_t i = 0; i < count; ++i) {
    const ExpectedClass& type = kVarnholtClasses[(i + static_cast<size_t>(offset)) % count];
    ComPtr<IUnknown> object = Create<IUnknown>(type.clsid);
    if (!object) {
      ++failures;
      continue;
    }
    if (auto persist = object.Query<IPersistStream>()) {
      ComPtr<IStream> stream = NewClientStream();
      if (FAILED(persist->Save(stream.get(), FALSE))) ++failures;
      ComPtr<IPersistStream> copy = Create<IPersistStream>(type.clsid);
      static_cast<ClientStream*>(stream.get())->Rewind();
      if (!copy || FAILED(copy->Load(stream.get()))) ++failures;
    }
    if (auto clone = object.Query<IClone>(); clone && !type.Has(kFormsNotImplemented)) {
      ComPtr<IClone> copy;
      if (FAILED(clone->Clone(copy.put()))) ++failures;
    }
  }
  return failures;
}

TEST(Threads, CreateUseAndReleaseWhileAnotherAsksToUnload) {
  Library module(u"Varnholt");
  auto can_unload = reinterpret_cast<Entry>(module.Proc("DllCanUnloadNow"));
  ASSERT_NE(can_unload, nullptr);

  UnloadAsker asker(can_unload);
  std::atomic<int> failures{0};
  std::vector<std::thread> workers;
  workers.reserve(kWorkers);
  for (int worker = 0; worker < kWorkers; ++worker) {
    workers.emplace_back([&failures, can_unload, worker] {
      Apartment apartment;
      if (FAILED(apartment.result())) {
        ++failures;
        return;
      }
      for (int round = 0; round < kRounds; ++round) failures += UseEveryClass(worker * 11 + round);
      can_unload();  // as a thread does before it ends: the singletons the module keeps for it go
    });
  }
  for (std::thread& worker : workers) worker.join();
  const int asked = asker.Stop();

  EXPECT_EQ(failures.load(), 0);
  EXPECT_GT(asked, 0);
  EXPECT_EQ(can_unload(), S_OK) << "an object or lock of the module outlived its thread";
}

// ---- Real work on eight threads ------------------------------------------------------------------------------------

constexpr int kWorkRounds = 2;

// Host objects that every thread reads and none changes: what reading them calls (their gets, a save that keeps
// the changed mark, their XML and JSON, a comparison) changes nothing in them, so they may be read from many
// threads at once. The property set is the filled objects' metadata and extension properties; the options and
// the connection are passed to every write, read and open.
struct SharedObjects {
  SharedObjects() {
    reference->put_Name(BString(u"Shared / Lisbon grid").get());
    reference->put_FactoryCode(20790);
    extent->PutCoords(-9.5, 38.625, -9.0, 38.875);
    properties->SetProperty(BString(u"Steward").get(), Variant(u"water works").get());
    properties->SetProperty(BString(u"Revision").get(), Variant(int32_t{11}).get());
    names->Add(BString(u"MainsHaveValves").get());
    ids->Add(31);
    ids->Add(-4);
    std::string path = std::string(VARNHOLT_EXAMPLES_DIR) + "/water_network.json";
#ifdef _WIN32
    path = "Z:" + path;  // the build machine's root under Wine
#endif
    connection->SetProperty(BString(u"DATABASE").get(), Variant(std::u16string(path.begin(), path.end())).get());
  }

  ComPtr<ISpatialReference> reference = Create<ISpatialReference>(CLSID_SpatialReference);
  ComPtr<IEnvelope> extent = Create<IEnvelope>(CLSID_Envelope);
  ComPtr<IPropertySet> properties = Create<IPropertySet>(CLSID_PropertySet);
  ComPtr<IStringArray> names = Create<IStringArray>(CLSID_StringList);
  ComPtr<ILongArray> ids = Create<ILongArray>(CLSID_IntegerList);
  ComPtr<IPropertySet> options = Create<IPropertySet>(CLSID_PropertySet);
  ComPtr<IPropertySet> connection = Create<IPropertySet>(CLSID_PropertySet);
};

// A filled object of the class, holding the shared objects where it takes them.
ComPtr<IUnknown> FilledSharing(const CLSID& clsid, const SharedObjects& shared) {
  ComPtr<IUnknown> object = FilledObject(clsid);
  if (auto metadata = QueryOf<IMetadata>(object.get())) metadata->put_Metadata(shared.properties.get());
  if (auto table = QueryOf<IDEGdbTable4>(object.get())) {
    table->putref_ExtensionProperties(shared.properties.get());
    table->putref_RelationshipClassNames(shared.names.get());
  }
  if (auto geographic = QueryOf<IDEGeoDataset>(object.get())) {
    geographic->putref_SpatialReference(shared.reference.get());
    geographic->putref_Extent(shared.extent.get());
  }
  if (auto replica = QueryOf<IGPSyncReplica>(object.get())) replica->putref_SpatialReference(shared.reference.get());
  if (auto dataset = QueryOf<IGPReplicaDataset>(object.get())) dataset->putref_SelectionIDs(shared.ids.get());
  return object;
}

// One step of the work: its answer and what it produced (a stream's bytes one to a character).
struct Outcome {
  std::string what;
  HRESULT hr = E_UNEXPECTED;
  std::u16string form;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};
using Outcomes = std::vector<Outcome>;

BString Text(std::u16string_view text) { return BString(text); }

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

std::u16string Saved(IPersistStream* object, HRESULT& hr) {
  ComPtr<IStream> stream = NewClientStream();
  hr = object->Save(stream.get(), FALSE);
  const std::vector<uint8_t>& bytes = static_cast<ClientStream*>(stream.get())->data();
  return std::u16string(bytes.begin(), bytes.end());
}

std::u16string XmlOf(IUnknown* object, HRESULT& hr) {
  BString text;
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  hr = writer ? writer->WriteObject(object, &text) : E_FAIL;
  return text.str();
}

// A JSON document of the object, or of a collection as the member "items".
std::u16string JsonOf(IUnknown* object, const SharedObjects& shared, HRESULT& hr) {
  auto document = Create<IJSONObjectEx>(CLSID_JSONObject);
  hr = E_FAIL;
  if (auto json = QueryOf<IJSONObjectSerialize>(object)) {
    hr = json->SerializeJSONObject(shared.options.get(), document.get());
  } else if (auto items = QueryOf<IJSONArraySerialize>(object)) {
    hr = document->AddSerializableArray(shared.options.get(), BString(u"items").get(), items.get());
  }
  BString text;
  if (SUCCEEDED(hr)) hr = document->ToText(&text);
  return text.str();
}

HRESULT ReadJson(IUnknown* object, const std::u16string& text, const SharedObjects& shared) {
  auto document = Create<IJSONObjectEx>(CLSID_JSONObject);
  if (const HRESULT hr = document->FromText(Text(text).get()); FAILED(hr)) return hr;
  if (auto json = QueryOf<IJSONObjectSerialize>(object)) {
    return json->DeserializeJSONObject(shared.options.get(), document.get());
  }
  VARIANT_BOOL found = VARIANT_FALSE;
  auto items = QueryOf<IJSONArraySerialize>(object);
  const HRESULT hr =
      document->ReadSerializableArray(shared.options.get(), BString(u"items").get(), items.get(), &found);
  return FAILED(hr) ? hr : found ? S_OK : E_FAIL;
}

// Every form of a filled object of the class: saved and read back as a stream, as XML and as JSON (each read
// written again), and cloned (the clone equal to it, and its stream).
Outcomes FormsOf(const ExpectedClass& type, const SharedObjects& shared) {
  Outcomes out;
  out.reserve(7);  // the steps below hold references into it
  const std::string name = Narrow(type.name);
  const ComPtr<IUnknown> object = FilledSharing(type.clsid, shared);
  if (!object) return {{name + ": creation", E_FAIL, {}}};
  if (auto persist = object.Query<IPersistStream>()) {
    Outcome& saved = out.emplace_back(Outcome{name + ": stream save"});
    saved.form = Saved(persist.get(), saved.hr);
    Outcome& loaded = out.emplace_back(Outcome{name + ": stream load"});
    const std::vector<uint8_t> bytes(saved.form.begin(), saved.form.end());
    ComPtr<IStream> stream = NewClientStream(bytes);
    auto copy = Create<IPersistStream>(type.clsid);
    loaded.hr = copy ? copy->Load(stream.get()) : E_FAIL;
    if (SUCCEEDED(loaded.hr)) loaded.form = Saved(copy.get(), loaded.hr);
  }
  if (object.Query<IXMLSerialize>()) {
    Outcome& written = out.emplace_back(Outcome{name + ": XML write"});
    written.form = XmlOf(object.get(), written.hr);
    Outcome& read = out.emplace_back(Outcome{name + ": XML read"});
    auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
    ComPtr<IUnknown> copy;
    read.hr = reader ? reader->ReadObject(Text(written.form).get(), nullptr, nullptr, copy.put()) : E_FAIL;
    if (SUCCEEDED(read.hr)) read.form = XmlOf(copy.get(), read.hr);
  }
  const bool forms = !type.Has(kFormsNotImplemented);
  if (forms && (object.Query<IJSONObjectSerialize>() || object.Query<IJSONArraySerialize>())) {
    Outcome& written = out.emplace_back(Outcome{name + ": JSON write"});
    written.form = JsonOf(object.get(), shared, written.hr);
    if (written.hr != E_NOTIMPL) {  // a topology without an objective has no JSON
      Outcome& read = out.emplace_back(Outcome{name + ": JSON read"});
      ComPtr<IUnknown> copy = Create<IUnknown>(type.clsid);
      read.hr = copy ? ReadJson(copy.get(), written.form, shared) : E_FAIL;
      if (SUCCEEDED(read.hr)) read.form = JsonOf(copy.get(), shared, read.hr);
    }
  }
  if (auto clone = object.Query<IClone>(); clone && forms) {
    Outcome& cloned = out.emplace_back(Outcome{name + ": clone"});
    ComPtr<IClone> copy;
    cloned.hr = clone->Clone(copy.put());
    VARIANT_BOOL equal = VARIANT_FALSE;
    if (SUCCEEDED(cloned.hr)) cloned.hr = clone->IsEqual(copy.get(), &equal);
    cloned.form = equal ? u"equal" : u"different";
    if (auto persist = copy.Query<IPersistStream>(); persist && SUCCEEDED(cloned.hr)) {
      cloned.form += Saved(persist.get(), cloned.hr);
    }
  }
  return out;
}

// One line per element of a mapped tree, indented by depth: its type, name and catalog path.
void Describe(IDataElement* element, int depth, std::u16string& out) {
  BString type, name, path;
  element->get_Type(&type);
  element->get_Name(&name);
  element->get_CatalogPath(&path);
  out +=
      std::u16string(static_cast<size_t>(depth) * 2, u' ') + type.str() + u' ' + name.str() + u' ' + path.str() + u'\n';
  ComPtr<IArray> children;
  LONG count = 0;
  if (SUCCEEDED(element->get_Children(children.put())) && children) children->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> child;
    children->get_Element(i, child.put());
    if (auto child_element = QueryOf<IDataElement>(child.get())) Describe(child_element.get(), depth + 1, out);
  }
}

// The sample workspace, opened through the shared connection and mapped whole as the example does: the tree,
// and its XML and JSON.
Outcomes MapSample(const SharedObjects& shared) {
  Outcome mapped{"map"};
  auto factory = Create<GdbWorkspaceFactory>(CLSID_InMemoryWorkspaceFactory);
  ComPtr<IUnknown> workspace;
  mapped.hr = factory ? factory->Open(shared.connection.get(), 0, workspace.put()) : E_FAIL;
  auto options = Create<IDEBrowseOptions>(CLSID_DEBrowseOptions);
  auto mapper = Create<IWorkspaceDataElementsImpl>(CLSID_DEMapper);
  ComPtr<IDataElement> tree;
  if (SUCCEEDED(mapped.hr)) {
    options->put_ExpandType(taldDEExpandDescendants);
    options->put_RetrieveFullProperties(VARIANT_TRUE);
    options->put_RetrieveMetadata(VARIANT_TRUE);
    mapped.hr = mapper->MapWorkspace(workspace.get(), options.get(), tree.put());
  }
  if (FAILED(mapped.hr)) return {mapped};
  Describe(tree.get(), 0, mapped.form);
  Outcome xml{"map: XML"}, json{"map: JSON"};
  xml.form = XmlOf(tree.get(), xml.hr);
  json.form = JsonOf(tree.get(), shared, json.hr);
  return {mapped, xml, json};
}

// The tree of the sample workspace, as its schema file describes it.
constexpr char16_t kSampleTree[] =
    u"DEWorkspace water_network.gdb /V=dbo.DEFAULT/\n"
    u"  DEFeatureDataset distribution /V=dbo.DEFAULT/FD=distribution\n"
    u"    DEFeatureClass mains /V=dbo.DEFAULT/FD=distribution/FC=mains\n"
    u"    DEFeatureClass valves /V=dbo.DEFAULT/FD=distribution/FC=valves\n"
    u"    DEFeatureClass hydrants /V=dbo.DEFAULT/FD=distribution/FC=hydrants\n"
    u"    DEFeatureClass service_lines /V=dbo.DEFAULT/FD=distribution/FC=service_lines\n"
    u"    DETopology distribution_topology /V=dbo.DEFAULT/FD=distribution/TOPO=distribution_topology\n"
    u"    DEGeometricNetwork distribution_net /V=dbo.DEFAULT/FD=distribution/GN=distribution_net\n"
    u"    DERelationshipClass hydrants_valves /V=dbo.DEFAULT/FD=distribution/RC=hydrants_valves\n"
    u"  DETable inspections /V=dbo.DEFAULT/OC=inspections\n"
    u"  DETable customers /V=dbo.DEFAULT/OC=customers\n"
    u"  DERelationshipClass mains_inspections /V=dbo.DEFAULT/RC=mains_inspections\n"
    u"  DERasterDataset elevation /V=dbo.DEFAULT/RD=elevation\n"
    u"    DERasterBand Band_1 /V=dbo.DEFAULT/RD=elevation/RB=Band_1\n"
    u"    DERasterBand Band_2 /V=dbo.DEFAULT/RD=elevation/RB=Band_2\n"
    u"    DERasterBand Band_3 /V=dbo.DEFAULT/RD=elevation/RB=Band_3\n"
    u"  DERasterCatalog aerial_photos /V=dbo.DEFAULT/RCAT=aerial_photos\n";

// Messages reported through the calling thread's manager into a list: a failed HRESULT with the thread's error
// object, a catalogue message, one queued and flushed, and a message that fills itself from the catalogue. The
// texts name the worker, so a message that reached another thread's manager, list or error object shows.
Outcomes ReportMessages(const std::u16string& worker) {
  Outcome reported{"messages"};
  auto manager = Create<IGPMessageManager>(CLSID_GPMessageManager);
  auto list = Create<IGPMessages>(CLSID_GPMessages);
  auto message = Create<IGPMessage2>(CLSID_GPMessage);
  auto errors = Create<ErrorInfoBuilder>(CLSID_ErrorInfoBuilder);
  if (!manager || !list || !message || !errors) return {{"messages: creation", E_FAIL, {}}};
  const HRESULT posted = errors->PostError(E_FAIL, 0, Text(u"test").get(), nullptr, Text(worker).get());
  const HRESULT steps[] = {
      posted,
      manager->ReportHResult(E_ACCESSDENIED, list.get(), VARIANT_TRUE) == E_ACCESSDENIED ? S_OK : E_FAIL,
      ::SetErrorInfo(0, nullptr),  // reporting puts it back
      manager->AddCatalogMessage(100, 160927, list.get()),
      manager->QueueMessageText(50, 2, Text(worker).get()),
      manager->FlushQueue(list.get()),
      message->SetCatalogMessage1(100, 3441, Text(worker).get()),
      list->Add(message.Query<IGPMessage>().get()),
  };
  reported.hr = S_OK;
  for (const HRESULT hr : steps) {
    if (FAILED(hr)) reported.hr = hr;
  }
  LONG count = 0;
  list->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IGPMessage> listed;
    LONG type = 0, code = 0;
    BString text;
    if (FAILED(list->get_Message(i, listed.put()))) break;
    listed->get_MessageType(&type);
    listed->get_MessageCode(&code);
    listed->get_Description(&text);
    reported.form += FromUtf8(std::to_string(type) + " " + std::to_string(code) + " ") + text.str() + u'\n';
  }
  return {reported};
}

std::u16string ExpectedMessages(const std::u16string& worker) {
  return u"100 198 ERROR 000198: Access was denied.\n"
         u"100 -2147024891 " +
         worker +
         u"\n"
         u"100 160927 ERROR 160927: The coded value domain has a code with this value already.\n"
         u"50 2 WARNING 000002: " +
         worker +
         u"\n"
         u"100 3441 ERROR 003441: The operation ended with the unexpected status " +
         worker + u".\n";
}

// The classes with a stored form or a clone, singletons aside.
std::vector<ExpectedClass> Persistable() {
  std::vector<ExpectedClass> classes;
  for (const ExpectedClass& type : kVarnholtClasses) {
    if (type.Has(kSingleton)) continue;
    for (const GUID& iid : type.interfaces) {
      if (IsEqualGUID(iid, iids::kPersistStream) || IsEqualGUID(iid, iids::kXmlSerialize) ||
          IsEqualGUID(iid, iids::kJsonObjectSerialize) || IsEqualGUID(iid, iids::kJsonArraySerialize) ||
          IsEqualGUID(iid, iids::kClone)) {
        classes.push_back(type);
        break;
      }
    }
  }
  return classes;
}

// What differs between a thread's outcomes and the single-threaded ones, a line per step.
void Compare(const Outcomes& got, const Outcomes& expected, const std::string& where, std::vector<std::string>& out) {
  if (got.size() != expected.size()) {
    out.push_back(where + ": " + std::to_string(got.size()) + " steps instead of " + std::to_string(expected.size()));
    return;
  }
  for (size_t i = 0; i < got.size(); ++i) {
    if (got[i] != expected[i]) out.push_back(where + ": " + expected[i].what + " differs");
  }
}

TEST(Threads, EightThreadsPersistMapAndReportAsOneDoes) {
  Library module(u"Varnholt");
  auto can_unload = reinterpret_cast<Entry>(module.Proc("DllCanUnloadNow"));
  ASSERT_NE(can_unload, nullptr);

  const SharedObjects shared;
  ASSERT_TRUE(shared.reference && shared.extent && shared.properties && shared.names && shared.ids && shared.options &&
              shared.connection);
  const std::vector<ExpectedClass> classes = Persistable();

  // The work done once on this thread first: every step succeeds, and the shared objects are in the forms.
  std::vector<Outcomes> expected;
  for (const ExpectedClass& type : classes) {
    expected.push_back(FormsOf(type, shared));
    for (const Outcome& outcome : expected.back()) {
      // Some classes write or read no JSON, as their contract says.
      if (outcome.hr == E_NOTIMPL && outcome.what.find(": JSON") != std::string::npos) continue;
      EXPECT_EQ(outcome.hr, S_OK) << outcome.what;
      EXPECT_FALSE(outcome.form.empty()) << outcome.what;
    }
  }
  const auto feature_class = std::find_if(classes.begin(), classes.end(), [](const ExpectedClass& type) {
    return IsEqualGUID(type.clsid, CLSID_DEFeatureClass);
  });
  ASSERT_NE(feature_class, classes.end());
  const Outcomes& feature_forms = expected[static_cast<size_t>(feature_class - classes.begin())];
  const auto xml = std::find_if(feature_forms.begin(), feature_forms.end(),
                                [](const Outcome& outcome) { return outcome.what == "DEFeatureClass: XML write"; });
  ASSERT_NE(xml, feature_forms.end());
  for (const char16_t* held : {u"Shared / Lisbon grid", u"water works", u"MainsHaveValves", u"38.875"}) {
    EXPECT_NE(xml->form.find(held), std::u16string::npos) << Narrow(held);
  }
  const Outcomes expected_map = MapSample(shared);
  ASSERT_EQ(expected_map.size(), 3u);
  EXPECT_EQ(Narrow(expected_map[0].form), Narrow(kSampleTree));
  for (const Outcome& outcome : expected_map) EXPECT_EQ(outcome.hr, S_OK) << outcome.what;
  {
    const Outcomes reported = ReportMessages(u"alone");
    EXPECT_EQ(reported[0].hr, S_OK);
    EXPECT_EQ(Narrow(reported[0].form), Narrow(ExpectedMessages(u"alone")));
  }

  UnloadAsker asker(can_unload);
  std::vector<std::vector<std::string>> differences(kWorkers);
  std::atomic<int> waiting{kWorkers};
  std::vector<std::thread> workers;
  workers.reserve(kWorkers);
  for (int worker = 0; worker < kWorkers; ++worker) {
    workers.emplace_back([&, worker] {
      std::vector<std::string>& found = differences[static_cast<size_t>(worker)];
      Apartment apartment;
      waiting.fetch_sub(1);  // all start together, so that they overlap from the first class
      while (waiting.load() > 0) std::this_thread::yield();
      if (FAILED(apartment.result())) {
        found.push_back("no apartment");
        return;
      }
      const std::u16string name = u"worker " + FromUtf8(std::to_string(worker));
      for (int round = 0; round < kWorkRounds; ++round) {
        // Each thread starts at its own class, so that different classes run side by side.
        for (size_t i = 0; i < classes.size(); ++i) {
          const size_t at = (i + static_cast<size_t>(worker) * 7 + static_cast<size_t>(round)) % classes.size();
          Compare(FormsOf(classes[at], shared), expected[at], Narrow(name), found);
          if (i == classes.size() / 2) Compare(MapSample(shared), expected_map, Narrow(name), found);
        }
        const Outcomes reported = ReportMessages(name);
        Compare(reported, {{"messages", S_OK, ExpectedMessages(name)}}, Narrow(name), found);
      }
      can_unload();  // as a thread does before it ends: the singletons the module keeps for it go
    });
  }
  for (std::thread& worker : workers) worker.join();
  const int asked = asker.Stop();

  for (const std::vector<std::string>& found : differences) {
    for (const std::string& difference : found) ADD_FAILURE() << difference;
  }
  EXPECT_GT(asked, 0);
  EXPECT_EQ(can_unload(), S_OK) << "an object or lock of the module outlived its thread";
}

}  // namespace
}  // namespace tald::test
