// Every persistable class of the module and the host, filled, with the n-th allocation of the process failing,
// for each n: the fill itself (every creation and put), the stream save and load, the XML write and read, the JSON
// write and read, and the mapper over the sample workspace. Each run answers a failure code or gives the whole
// result, exactly as a run without failures gives it; leaves no object, lock or leaked block behind; and leaves
// objects that still work.
//
// A sweep tries the first allocations of an operation one by one and then a sample spread evenly over the rest,
// ending with the run past the last one. VARNHOLT_FAILURE_SWEEP=full tries every allocation.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "class_list.h"
#include "client_stream.h"
#include "com_client.h"
#include "failing_allocation.h"
#include "filled_objects.h"
#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/mapper.h"
#include "varnholt/persistence.h"
#include "varnholt/support.h"
#include "varnholt/xml.h"

#if defined(__SANITIZE_ADDRESS__)
#define TALD_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALD_LEAK_CHECK 1
#endif
#endif
#ifdef TALD_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace tald::test {
namespace {

enum class Form { kFill, kStreamSave, kStreamLoad, kXmlWrite, kXmlRead, kJsonWrite, kJsonRead, kMap, kCount };
constexpr const char* kFormNames[] = {"fill",     "stream save", "stream load", "XML write",
                                      "XML read", "JSON write",  "JSON read",   "map"};

// Runs, and wrong successes among them, per form: printed at the end of the program.
struct Figures {
  size_t sweeps = 0;
  size_t runs = 0;
  size_t failed = 0;  // runs that answered a failure code
  size_t wrong = 0;   // runs that answered success with something missing
};
Figures g_figures[static_cast<size_t>(Form::kCount)];

bool FullSweep() {
  const char* sweep = std::getenv("VARNHOLT_FAILURE_SWEEP");
  return sweep && std::string_view(sweep) == "full";
}

// The allocations a sampled sweep fails: the first ones one by one, then evenly spread, then the run past the end.
std::vector<size_t> Sample(size_t allocations) {
  constexpr size_t kFirst = 12;
  constexpr size_t kSpread = 20;
  std::vector<size_t> sample;
  for (size_t n = 0; n < allocations && n < kFirst; ++n) sample.push_back(n);
  if (allocations > kFirst) {
    const size_t rest = allocations - kFirst;
    const size_t step = rest <= kSpread ? 1 : (rest + kSpread - 1) / kSpread;
    for (size_t n = kFirst + step / 2; n < allocations; n += step) sample.push_back(n);
  }
  sample.push_back(allocations);
  return sample;
}

// What one run gave.
struct Outcome {
  HRESULT hr = S_OK;
  bool failed = false;  // the allocation meant to fail did
  bool whole = true;    // a success gave what a run without failures gives
};

// The allocations an operation made when it ran without failure; set by Armed.
size_t g_counted = 0;

// Calls `operation` with the allocation after `n` more failing (with none failing when `n` is empty, counting).
template <class Operation>
std::pair<HRESULT, bool> Armed(std::optional<size_t> n, Operation&& operation) {
  const size_t before = AllocationCount();
  if (n) FailAllocationAfter(*n);
  const HRESULT hr = operation();
  const bool failed = AllocationFailed();
  if (!n) g_counted = AllocationCount() - before;
  return {hr, failed};
}

// Nothing of a finished run is alive: no object or lock in either library. Under LeakSanitizer no block is left
// unreachable either; its search of the heap takes a tenth of a second, so a sampled sweep has it searched once
// at its end and a full one after every run.
void NothingLeft(bool search_heap = FullSweep()) {
  ::SetErrorInfo(0, nullptr);  // the thread's last error object is held by design
  for (const char16_t* name : {u"Varnholt", u"VarnholtHost"}) {
    const Library library(name);
    EXPECT_EQ(library.Call("DllCanUnloadNow"), S_OK) << "an object or lock of a library is still alive";
  }
#ifdef TALD_LEAK_CHECK
  if (search_heap) {
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "a block leaked";
  }
#else
  (void)search_heap;
#endif
}

// The checks that failed so far in the running test.
int Parts() {
  const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int failed = 0;
  for (int i = 0; i < result->total_part_count(); ++i) failed += result->GetTestPartResult(i).failed() ? 1 : 0;
  return failed;
}

// Sweeps one operation: `run(n)` performs it with allocation n failing (none when empty), checks that its objects
// still work afterwards, and releases all it made.
void SweepRuns(Form form, const std::function<Outcome(std::optional<size_t>)>& run) {
  Figures& figures = g_figures[static_cast<size_t>(form)];
  ++figures.sweeps;
  const Outcome plain = run(std::nullopt);
  ASSERT_EQ(plain.hr, S_OK) << "the " << kFormNames[static_cast<size_t>(form)] << " fails without a failure";
  ASSERT_TRUE(plain.whole) << "two runs without failures give different results";
  const size_t allocations = g_counted;
  NothingLeft();
  const bool full = FullSweep();
  const std::vector<size_t> sample = full ? std::vector<size_t>{} : Sample(allocations);
  for (size_t i = 0;; ++i) {
    const size_t n = full ? i : sample[i];
    SCOPED_TRACE(testing::Message() << kFormNames[static_cast<size_t>(form)] << ", allocation " << n << " of "
                                    << allocations << " fails");
    const int parts = Parts();
    const Outcome outcome = run(n);
    ++figures.runs;
    if (FAILED(outcome.hr)) ++figures.failed;
    if (outcome.failed) {
      if (SUCCEEDED(outcome.hr) && !outcome.whole) {
        ++figures.wrong;
        ADD_FAILURE() << "success with something missing (0x" << std::hex << outcome.hr << ")";
        if (std::getenv("VARNHOLT_FAILURE_STACK")) PrintFailedAllocation();
      }
    } else {
      EXPECT_EQ(outcome.hr, S_OK) << "a run without a failure failed";
      EXPECT_TRUE(outcome.whole) << "a run without a failure gave another result";
    }
    NothingLeft();
    // A wrong success is counted and the sweep goes on; anything else ends it.
    const bool other = Parts() - parts > (SUCCEEDED(outcome.hr) && !outcome.whole && outcome.failed ? 1 : 0);
    if (other || (full ? !outcome.failed : i + 1 == sample.size())) break;
  }
  if (!full) NothingLeft(true);
}

// The sweeps known to find a fault not mended yet: a wrong success, or an object that no longer works after a
// failure. Each listed sweep must still find one (remove it when it is mended), and every other sweep must find
// none.
struct KnownMiss {
  const char16_t* type;
  Form form;
  const char* fault;
  bool full_only = false;  // met only by the sweep of every allocation
};
constexpr KnownMiss kKnownMisses[] = {
    // The element's constructor takes a names list that could not be created (NewNames) for an empty one: the
    // creation succeeds, and the element saves what doesn't load back alike.
    {u"DEGeometricNetwork", Form::kFill, "created without its names list"},
    {u"DETopology", Form::kFill, "created without its names list"},
    {u"DERelationshipClass", Form::kFill, "created without its names lists"},
    {u"DERelationshipClassInfo", Form::kFill, "created without its names lists"},
    // The same for the lists and property sets that an attribute rule and a field group create for themselves.
    {u"DETableInfo", Form::kFill, "a rule or group created without its own lists", true},
    {u"DEGeometricNetwork", Form::kXmlWrite, "success from a held object created without its own lists", true},
    // The mapper takes some failures of the in-memory geodatabase's views (an index list, a dataset enumeration
    // that stops early) for what the workspace holds: a tree with parts missing.
    {u"DEMapper", Form::kMap, "success with parts of the tree missing"},
};

const KnownMiss* KnownMissOf(std::u16string_view type, Form form) {
  for (const KnownMiss& miss : kKnownMisses) {
    if (miss.form == form && type == miss.type) return &miss;
  }
  return nullptr;
}

// Sweeps one operation of the class `type` and holds what it finds against the known misses.
void Sweep(std::u16string_view type, Form form, const std::function<Outcome(std::optional<size_t>)>& run) {
  ::testing::TestPartResultArray found;
  {
    const ::testing::ScopedFakeTestPartResultReporter catching(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &found);
    SweepRuns(form, run);
  }
  // Where only the test program's own allocations fail, the module's misses can't be met.
  const KnownMiss* known = FailsProcessAllocator() ? KnownMissOf(type, form) : nullptr;
  if (known && known->full_only && !FullSweep()) known = nullptr;
  int failures = 0;
  for (int i = 0; i < found.size(); ++i) {
    const ::testing::TestPartResult& part = found.GetTestPartResult(i);
    if (!part.failed()) continue;
    ++failures;
    if (!known) {
      ADD_FAILURE_AT(part.file_name() ? part.file_name() : "", part.line_number()) << part.message();
    }
  }
  if (known) {
    EXPECT_GT(failures, 0) << "the known miss (" << known->fault << ") is mended: remove it from kKnownMisses";
  }
}

// ---- the stored forms of one object, taken without failures ----------------------------------------------------

std::optional<std::vector<uint8_t>> StreamOf(IUnknown* object) {
  ComPtr<IPersistStream> persist = QueryOf<IPersistStream>(object);
  if (!persist) return std::nullopt;
  ComPtr<IStream> stream = NewClientStream();
  if (persist->Save(stream.get(), FALSE) != S_OK) return std::nullopt;
  return static_cast<ClientStream*>(stream.get())->data();
}

std::optional<std::u16string> XmlOf(IUnknown* object) {
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  BString text;
  if (!writer || !QueryOf<IXMLSerialize>(object) || writer->WriteObject(object, &text) != S_OK) return std::nullopt;
  return text.str();
}

ComPtr<IPropertySet> JsonOptions() { return Create<IPropertySet>(CLSID_PropertySet); }

std::optional<std::u16string> JsonOf(IUnknown* object) {
  ComPtr<IJSONObjectSerialize> serialize = QueryOf<IJSONObjectSerialize>(object);
  auto json = Create<IJSONObjectEx>(CLSID_JSONObject);
  BString text;
  if (!serialize || !json || serialize->SerializeJSONObject(JsonOptions().get(), json.get()) != S_OK ||
      json->ToText(&text) != S_OK) {
    return std::nullopt;
  }
  return text.str();
}

// All three, for comparing two objects.
struct Forms {
  std::optional<std::vector<uint8_t>> stream;
  std::optional<std::u16string> xml;
  std::optional<std::u16string> json;
  friend bool operator==(const Forms&, const Forms&) = default;
};
Forms FormsOf(IUnknown* object) { return {StreamOf(object), XmlOf(object), JsonOf(object)}; }

// An object that works: it saves, and what it saves loads into a new object that saves the same bytes.
void StillWorks(IUnknown* object, const CLSID& clsid) {
  const std::optional<std::vector<uint8_t>> saved = StreamOf(object);
  ASSERT_TRUE(saved) << "the object no longer saves";
  ComPtr<IPersistStream> copy = Create<IPersistStream>(clsid);
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->Load(NewClientStream(*saved).get()), S_OK);
  EXPECT_EQ(StreamOf(copy.get()), saved);
}

// The root element's xsi:type and namespace of a written document, for reading it back.
std::u16string AttributeOf(std::u16string_view document, std::u16string_view name) {
  const std::u16string_view tag = document.substr(0, document.find(u'>'));
  const std::u16string start = u" " + std::u16string(name) + u"=\"";
  const size_t at = tag.find(start);
  if (at == std::u16string_view::npos) return {};
  const size_t from = at + start.size();
  return std::u16string(tag.substr(from, tag.find(u'"', from) - from));
}

std::vector<ExpectedClass> Persistable() {
  std::vector<ExpectedClass> classes;
  for (const auto& table :
       {std::span<const ExpectedClass>(kVarnholtClasses), std::span<const ExpectedClass>(kHostGeodatabaseClasses)}) {
    for (const ExpectedClass& type : table) {
      for (const GUID& iid : type.interfaces) {
        if (IsEqualGUID(iid, iids::kPersistStream)) classes.push_back(type);
      }
    }
  }
  return classes;
}

class FailingAllocation : public ::testing::TestWithParam<ExpectedClass> {
 protected:
  void SetUp() override {
    ComPtr<IUnknown> filled = FilledObject(clsid());
    ASSERT_TRUE(filled);
    reference_ = FormsOf(filled.get());
    ASSERT_TRUE(reference_.stream);
    filled = nullptr;
    NothingLeft();
  }
  const CLSID& clsid() const { return GetParam().clsid; }
  ComPtr<IUnknown> Filled() const {
    ComPtr<IUnknown> object = FilledObject(clsid());
    EXPECT_TRUE(object);
    return object;
  }

  Forms reference_;
  Apartment apartment_;
};

// A fill makes many calls and answers none itself: it failed when some creation or put answered otherwise than in
// a fill without failures, and otherwise it must have made the whole object.
TEST_P(FailingAllocation, FillsWholeOrAnswersTheFailure) {
  uint64_t plain_answers = 0;
  Sweep(GetParam().name, Form::kFill, [&](std::optional<size_t> n) {
    ComPtr<IUnknown> object;
    uint64_t answers = 0;
    const auto [hr, failed] = Armed(n, [&] {
      object = FilledObject(clsid(), &answers);
      if (!n) plain_answers = answers;
      return answers == plain_answers ? S_OK : E_FAIL;
    });
    Outcome outcome{hr, failed, object && FormsOf(object.get()) == reference_};
    if (object) StillWorks(object.get(), clsid());
    return outcome;
  });
}

TEST_P(FailingAllocation, SavesWholeOrAnswersTheFailure) {
  Sweep(GetParam().name, Form::kStreamSave, [&](std::optional<size_t> n) {
    ComPtr<IPersistStream> object = Filled().Query<IPersistStream>();
    ComPtr<IStream> stream = NewClientStream();
    const auto [hr, failed] = Armed(n, [&] { return object->Save(stream.get(), FALSE); });
    Outcome outcome{hr, failed, static_cast<ClientStream*>(stream.get())->data() == *reference_.stream};
    EXPECT_EQ(StreamOf(object.get()), reference_.stream) << "the object changed";
    StillWorks(object.get(), clsid());
    return outcome;
  });
}

TEST_P(FailingAllocation, LoadsWholeOrAnswersTheFailure) {
  Sweep(GetParam().name, Form::kStreamLoad, [&](std::optional<size_t> n) {
    ComPtr<IPersistStream> reader = Create<IPersistStream>(clsid());
    ComPtr<IStream> stream = NewClientStream(*reference_.stream);
    const auto [hr, failed] = Armed(n, [&] { return reader->Load(stream.get()); });
    Outcome outcome{hr, failed, StreamOf(reader.get()) == reference_.stream};
    if (FAILED(hr)) {
      EXPECT_EQ(reader->Load(NewClientStream(*reference_.stream).get()), S_OK) << "the object no longer loads";
      EXPECT_EQ(StreamOf(reader.get()), reference_.stream);
    }
    StillWorks(reader.get(), clsid());
    return outcome;
  });
}

TEST_P(FailingAllocation, WritesWholeXmlOrAnswersTheFailure) {
  if (!reference_.xml) return;  // the class has no XML form
  Sweep(GetParam().name, Form::kXmlWrite, [&](std::optional<size_t> n) {
    ComPtr<IUnknown> object = Filled();
    auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
    BString text;
    const auto [hr, failed] = Armed(n, [&] { return writer->WriteObject(object.get(), &text); });
    Outcome outcome{hr, failed, text.view() == *reference_.xml};
    EXPECT_EQ(XmlOf(object.get()), reference_.xml) << "the object no longer writes its document";
    return outcome;
  });
}

TEST_P(FailingAllocation, ReadsWholeXmlOrAnswersTheFailure) {
  if (!reference_.xml) return;
  const BString document(*reference_.xml);
  const BString type(AttributeOf(*reference_.xml, u"xsi:type"));
  const BString name_space(AttributeOf(*reference_.xml, u"xmlns"));
  ASSERT_FALSE(type.empty());
  std::optional<Forms> expected;  // what a read without failures gives
  Sweep(GetParam().name, Form::kXmlRead, [&](std::optional<size_t> n) {
    auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
    ComPtr<IUnknown> read;
    const auto [hr, failed] =
        Armed(n, [&] { return reader->ReadObject(document.get(), name_space.get(), type.get(), read.put()); });
    Outcome outcome{hr, failed, true};
    if (SUCCEEDED(hr)) {
      const Forms forms = read ? FormsOf(read.get()) : Forms{};
      if (!expected) expected = forms;
      outcome.whole = read && forms == *expected;
    } else {
      ComPtr<IUnknown> again;
      EXPECT_EQ(reader->ReadObject(document.get(), name_space.get(), type.get(), again.put()), S_OK);
      EXPECT_TRUE(again && FormsOf(again.get()) == *expected) << "the reader no longer reads the document";
    }
    return outcome;
  });
}

// The JSON sweeps and the mapper's spare the host's own allocations (the module's, the BSTRs' and the runtime's
// still fail): failing them under AddressSanitizer reaches a std::variant left without a value in a JSON read.
class SparingTheHost {
 public:
  SparingTheHost() : host_(u"VarnholtHost") { SpareAllocationsOf(host_.Proc("DllCanUnloadNow")); }
  ~SparingTheHost() { SpareAllocationsOf(nullptr); }
  SparingTheHost(const SparingTheHost&) = delete;
  SparingTheHost& operator=(const SparingTheHost&) = delete;

 private:
  Library host_;
};

TEST_P(FailingAllocation, WritesWholeJsonOrAnswersTheFailure) {
  if (!reference_.json) return;  // the class has no JSON form, or not for what it holds
  const SparingTheHost sparing;
  Sweep(GetParam().name, Form::kJsonWrite, [&](std::optional<size_t> n) {
    ComPtr<IUnknown> object = Filled();
    ComPtr<IJSONObjectSerialize> serialize = object.Query<IJSONObjectSerialize>();
    auto json = Create<IJSONObjectEx>(CLSID_JSONObject);
    ComPtr<IPropertySet> options = JsonOptions();
    BString text;
    EXPECT_TRUE(json && options);
    if (!json || !options) return Outcome{};
    const auto [hr, failed] = Armed(n, [&] {
      const HRESULT written = serialize->SerializeJSONObject(options.get(), json.get());
      return FAILED(written) ? written : json->ToText(&text);
    });
    Outcome outcome{hr, failed, text.view() == *reference_.json};
    EXPECT_EQ(JsonOf(object.get()), reference_.json) << "the object no longer writes its JSON";
    return outcome;
  });
}

TEST_P(FailingAllocation, ReadsWholeJsonOrAnswersTheFailure) {
  if (!reference_.json) return;
  const SparingTheHost sparing;
  const BString text(*reference_.json);
  std::optional<Forms> expected;
  const auto read_into = [&](IJSONObjectSerialize* object) {
    auto json = Create<IJSONObjectEx>(CLSID_JSONObject);
    ComPtr<IPropertySet> options = JsonOptions();
    if (!json || !options) return E_OUTOFMEMORY;  // their creation failed
    const HRESULT parsed = json->FromText(text.get());
    return FAILED(parsed) ? parsed : object->DeserializeJSONObject(options.get(), json.get());
  };
  {
    // A class whose read of its own JSON answers a failure without any failing allocation has nothing to sweep.
    ComPtr<IJSONObjectSerialize> plain = Create<IJSONObjectSerialize>(clsid());
    ASSERT_TRUE(plain);
    if (read_into(plain.get()) != S_OK) return;
  }
  NothingLeft();
  Sweep(GetParam().name, Form::kJsonRead, [&](std::optional<size_t> n) {
    ComPtr<IJSONObjectSerialize> object = Create<IJSONObjectSerialize>(clsid());
    const auto [hr, failed] = Armed(n, [&] { return read_into(object.get()); });
    Outcome outcome{hr, failed, true};
    if (SUCCEEDED(hr)) {
      const Forms forms = FormsOf(object.get());
      if (!expected) expected = forms;
      outcome.whole = forms == *expected;
    } else {
      EXPECT_EQ(read_into(object.get()), S_OK) << "the object no longer reads its JSON";
      EXPECT_TRUE(FormsOf(object.get()) == *expected);
    }
    StillWorks(object.get(), clsid());
    return outcome;
  });
}

std::string Name(const ::testing::TestParamInfo<ExpectedClass>& info) {
  return std::string(info.param.name, info.param.name + std::char_traits<char16_t>::length(info.param.name));
}

INSTANTIATE_TEST_SUITE_P(Classes, FailingAllocation, ::testing::ValuesIn(Persistable()), Name);

// ---- the mapper ------------------------------------------------------------------------------------------------

std::u16string SamplePath() {
  std::string path = std::string(VARNHOLT_EXAMPLES_DIR) + "/water_network.json";
#ifdef _WIN32
  path = "Z:" + path;  // the build machine's root under Wine
#endif
  return std::u16string(path.begin(), path.end());
}

ComPtr<IUnknown> SampleWorkspace() {
  auto factory = Create<GdbWorkspaceFileFactory>(CLSID_InMemoryWorkspaceFactory);
  ComPtr<IUnknown> workspace;
  EXPECT_TRUE(factory);
  if (factory) {
    EXPECT_EQ(factory->OpenFromFile(BString(SamplePath()).get(), 0, workspace.put()), S_OK);
  }
  return workspace;
}

ComPtr<IDEBrowseOptions> Everything() {
  auto options = Create<IDEBrowseOptions>(CLSID_DEBrowseOptions);
  options->put_ExpandType(taldDEExpandDescendants);
  options->put_RetrieveFullProperties(VARIANT_TRUE);
  options->put_RetrieveMetadata(VARIANT_TRUE);
  return options;
}

TEST(FailingAllocationOfTheMapper, MapsTheSampleWholeOrAnswersTheFailure) {
  Apartment apartment;
  std::optional<std::u16string> expected;
  {
    ComPtr<IUnknown> workspace = SampleWorkspace();
    ASSERT_TRUE(workspace);
    auto mapper = Create<IWorkspaceDataElementsImpl>(CLSID_DEMapper);
    ComPtr<IDataElement> tree;
    ASSERT_EQ(mapper->MapWorkspace(workspace.get(), Everything().get(), tree.put()), S_OK);
    expected = XmlOf(tree.get());
    ASSERT_TRUE(expected);
  }
  const SparingTheHost sparing;  // the sample's documents are the host's JSON values
  Sweep(u"DEMapper", Form::kMap, [&](std::optional<size_t> n) {
    ComPtr<IUnknown> workspace = SampleWorkspace();
    ComPtr<IDEBrowseOptions> options = Everything();
    auto mapper = Create<IWorkspaceDataElementsImpl>(CLSID_DEMapper);
    ComPtr<IDataElement> tree;
    const auto [hr, failed] =
        Armed(n, [&] { return mapper->MapWorkspace(workspace.get(), options.get(), tree.put()); });
    Outcome outcome{hr, failed, tree && XmlOf(tree.get()) == expected};
    if (FAILED(hr)) {
      EXPECT_FALSE(tree);
      ComPtr<IDataElement> again;
      EXPECT_EQ(mapper->MapWorkspace(workspace.get(), options.get(), again.put()), S_OK);
      EXPECT_TRUE(again && XmlOf(again.get()) == expected) << "the mapper no longer maps the sample";
    }
    return outcome;
  });
}

// The figures of the sweeps, at the end of the program.
class PrintFigures : public ::testing::Environment {
 public:
  void TearDown() override {
    std::printf("failing allocations (%s):\n", FullSweep() ? "every one" : "sampled");
    for (size_t form = 0; form < static_cast<size_t>(Form::kCount); ++form) {
      const Figures& f = g_figures[form];
      std::printf("  %-12s %4zu sweeps %7zu runs %7zu failed %4zu wrong successes\n", kFormNames[form], f.sweeps,
                  f.runs, f.failed, f.wrong);
    }
  }
};

[[maybe_unused]] ::testing::Environment* const g_print = ::testing::AddGlobalTestEnvironment(new PrintFigures);

}  // namespace
}  // namespace tald::test
