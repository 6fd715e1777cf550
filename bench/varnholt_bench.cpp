// How fast Varnholt does its everyday work, each measured against a plain way of doing the same, in one run:
// a workspace of tables with real fields from the host, and the same workspace mapped from the in-memory
// geodatabase, against the same schema in plain structs, cereal, pugixml and nlohmann/json. Prints one table
// of ratios and the target each must stay under.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "com_client.h"
#include "growing_stream.h"
#include "host/geodatabase/model/builder.h"
#include "kvcore/create.h"
#include "kvcore/utf.h"
#include "plain_schema.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/mapper.h"
#include "varnholt/persistence.h"
#include "varnholt/schema.h"
#include "varnholt/support.h"
#include "varnholt/xml.h"

// ---- Heap accounting ------------------------------------------------------------------------------------------
// Every allocation of the process passes here, so that the peak of a piece of work can be told; it is counted
// only while such a peak is measured.

extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* block, size_t size);
extern "C" void __libc_free(void* block);

namespace {
// Sums the changes seen while counting is on, not the true heap use. A block taken before counting
// and freed during it drives the value down, even below zero, so it has a meaning only as a
// difference between two readings.
std::atomic<int64_t> g_heap_in_use{0};
// Only rises while counting. XmlReadPeakRatio sets it back to the current level before its
// measurement.
std::atomic<int64_t> g_heap_peak{0};
// Only while a peak is measured, so that the timed work pays nothing for it.
std::atomic<bool> g_counting{false};

// Adds a signed change and lifts the peak when the new total passes it. fetch_add returns the
// total before the addition, so the bytes are added once more to get this thread's own new total.
void Changed(int64_t bytes) {
  if (!g_counting.load(std::memory_order_relaxed)) return;
  const int64_t now = g_heap_in_use.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  int64_t peak = g_heap_peak.load(std::memory_order_relaxed);
  // A failed exchange reloads `peak` with the value another thread stored. The loop therefore ends
  // either when this total is written or when the stored peak is already as high.
  while (now > peak && !g_heap_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}
// Asks for the usable size, not the requested one, because free is given only a pointer: taking
// and returning a block then count the same number of bytes. Returns 0 for null and while nothing
// is being counted, which spares the timed work the lookup.
int64_t SizeOf(void* block) {
  return block && g_counting.load(std::memory_order_relaxed) ? static_cast<int64_t>(malloc_usable_size(block)) : 0;
}
}  // namespace

extern "C" {
// Takes the place of the C library's own function for the whole process. The memory has to come
// from __libc_malloc, since a call to malloc in here would come straight back to this function.
void* malloc(size_t size) {
  void* block = __libc_malloc(size);
  Changed(SizeOf(block));
  return block;
}
void* calloc(size_t count, size_t size) {
  void* block = __libc_calloc(count, size);
  Changed(SizeOf(block));
  return block;
}
void* realloc(void* block, size_t size) {
  // Read before the call, because the old block may be gone afterwards. A block that goes from
  // 4096 to 8192 usable bytes is then counted as one change of +4096, whether it moved or not.
  const int64_t before = SizeOf(block);
  void* moved = __libc_realloc(block, size);
  // With size 0 glibc frees the block and returns null, so SizeOf(moved) is 0 and the whole old
  // size is taken off.
  if (moved || size == 0) Changed(SizeOf(moved) - before);  // a failed growth keeps the old block
  return moved;
}
void free(void* block) {
  // The size has to be asked for while the block is still allocated, so the count comes before the
  // release.
  Changed(-SizeOf(block));
  __libc_free(block);
}
}

namespace tald::bench {
namespace {

using test::Create;

// Thirty fields make one object identifier, ten integers, ten doubles and nine texts by the rule
// in FieldAt.
constexpr int kFields = 30;
// The workspace's size; VARNHOLT_BENCH_TABLES makes it smaller for a profile of the work alone.
const int kTables = std::getenv("VARNHOLT_BENCH_TABLES") ? std::atoi(std::getenv("VARNHOLT_BENCH_TABLES")) : 10'000;
// A tenth of the large size, so work that grows in step with the tables takes about ten times as
// long on the large scene. The limit of 13 in the scaling rows of Main rests on this factor.
const int kSmallTables = kTables / 10;

// ---- The workspace as data elements ---------------------------------------------------------------------------

ComPtr<IField> FieldOf(const PlainField& plain) {
  auto field = Create<GdbFieldDefinition>(CLSID_Field);
  // The name is set through the edit interface queried from the same object; the other properties
  // are set on the definition itself.
  QueryOf<GdbFieldEdit>(field.get())->put_Name(BString(plain.name).get());
  field->put_AliasName(BString(plain.alias).get());
  field->put_Type(static_cast<taldFieldType>(plain.type));
  field->put_Length(plain.length);
  field->put_Precision(plain.precision);
  field->put_Scale(plain.scale);
  // VARIANT_TRUE is -1, not 1, so the bool is translated instead of cast.
  field->put_IsNullable(plain.nullable ? VARIANT_TRUE : VARIANT_FALSE);
  field->put_Editable(plain.editable ? VARIANT_TRUE : VARIANT_FALSE);
  field->put_Required(plain.required ? VARIANT_TRUE : VARIANT_FALSE);
  return QueryOf<IField>(field.get());
}

// Builds the tree from the inside out: fields into a field set, the set into its table, the table
// into the array of children, and the array into the workspace last. The local pointers drop their
// own references on the way out.
ComPtr<IUnknown> WorkspaceOf(const PlainWorkspace& plain) {
  auto workspace = Create<IDataElement>(CLSID_DEWorkspace);
  workspace->put_Name(BString(plain.name).get());
  workspace->put_CatalogPath(BString(plain.catalog_path).get());
  workspace->put_FullPropsRetrieved(VARIANT_TRUE);
  auto children = Create<IArray>(CLSID_ObjectArray);
  for (const PlainTable& t : plain.tables) {
    auto table = Create<IDEGdbTable>(CLSID_DETable);
    auto element = QueryOf<IDataElement>(table.get());
    element->put_Name(BString(t.name).get());
    element->put_CatalogPath(BString(t.catalog_path).get());
    element->put_FullPropsRetrieved(VARIANT_TRUE);
    table->put_HasOID(t.has_oid ? VARIANT_TRUE : VARIANT_FALSE);
    table->put_OIDFieldName(BString(t.oid_field_name).get());
    auto fields = Create<GdbFieldsEdit>(CLSID_Fields);
    for (const PlainField& f : t.fields) fields->AddField(FieldOf(f).get());
    table->putref_Fields(QueryOf<IFields>(fields.get()).get());
    children->Add(table.get());
  }
  workspace->putref_Children(children.get());
  return QueryOf<IUnknown>(workspace.get());
}

// The same workspace in the in-memory geodatabase: one table per plain table, with the same fields.
gdb::WorkspaceBuilder GeodatabaseOf(const PlainWorkspace& plain) {
  gdb::WorkspaceBuilder builder(plain.catalog_path);
  for (const PlainTable& t : plain.tables) {
    gdb::Dataset& table = builder.Table(t.name);
    table.table.has_oid = t.has_oid;
    table.table.oid_field = t.oid_field_name;
    // Empties whatever fields the new table may start with, so that it holds exactly the plain
    // ones. CheckMapped later compares the field counts and would end the run on an extra one.
    table.table.fields.clear();
    for (const PlainField& f : t.fields) {
      // The members not named here keep their defaults: precision, scale, editable and required
      // are not carried over from the plain field.
      table.table.fields.push_back({.name = f.name,
                                    .type = static_cast<taldFieldType>(f.type),
                                    .alias = f.alias,
                                    .length = f.length,
                                    .nullable = f.nullable});
    }
  }
  return builder;
}

std::string Utf8(std::u16string_view text) {
  std::string out;
  // A lower bound that saves the first reallocations: each UTF-16 unit becomes at least one byte,
  // and text outside ASCII grows past it.
  out.reserve(text.size());
  // The loop header has no step of its own; NextCodePoint moves `i` past the one or two units it
  // reads.
  for (size_t i = 0; i < text.size();) AppendUtf8(NextCodePoint(text, i), out);
  return out;
}

// Ends the whole process on a failure, so no time is printed for work that did not succeed.
// Success codes other than S_OK, such as S_FALSE, pass.
void Check(HRESULT hr, const char* what) {
  if (FAILED(hr)) {
    std::fprintf(stderr, "%s failed: 0x%08X\n", what, static_cast<unsigned>(hr));
    std::exit(1);
  }
}

// One size of the workspace, both ways, with the documents each side writes.
struct Scene {
  // The order of the first four members matters, since members are built in the order they are
  // declared: `elements` and `geodatabase` are made from `plain`, and `workspace` is opened from
  // `geodatabase`. They are destroyed in reverse, so the open workspace is released before its
  // builder.
  PlainWorkspace plain;
  ComPtr<IUnknown> elements;
  gdb::WorkspaceBuilder geodatabase;
  ComPtr<IWorkspace> workspace;
  std::vector<uint8_t> stream_form;
  std::u16string xml;
  std::string xml_utf8;
  pugi::xml_document xml_dom;  // our document, read back: the yardstick builds the same one
  nlohmann::json json;         // our JSON, read back, likewise
  std::string cereal_form;

  explicit Scene(int tables)
      : plain(PlainWorkspaceOf(tables, kFields)),
        elements(WorkspaceOf(plain)),
        geodatabase(GeodatabaseOf(plain)),
        workspace(QueryOf<IWorkspace>(geodatabase.Open().get())) {
    // A failed Open and a missing interface both leave the pointer null here, and both end the
    // run.
    if (!workspace) Check(E_NOINTERFACE, "open the workspace");
    auto stream = NewGrowingStream();
    Check(QueryOf<IPersistStream>(elements.get())->Save(stream.get(), FALSE), "stream save");
    // The downcast holds because NewGrowingStream makes exactly this class. The bytes are copied
    // out, so they outlive the stream.
    stream_form = static_cast<GrowingStream*>(stream.get())->bytes();
    BString text;
    Check(Create<IXMLWriter>(CLSID_XMLWriter)->WriteObject(elements.get(), &text), "XML write");
    xml = text.str();
    xml_utf8 = Utf8(xml);
    // By default pugixml drops text that is only white space. The flags keep it, along with CDATA
    // sections, so that the tree read back does not lose them.
    if (!xml_dom.load_string(xml_utf8.c_str(), pugi::parse_cdata | pugi::parse_ws_pcdata)) Check(E_FAIL, "XML parse");
    json = nlohmann::json::parse(Utf8(JsonText()));
    std::ostringstream archived;
    {
      // The inner block destroys the archive before the text is taken, as cereal may finish its
      // output only in the archive's destructor.
      cereal::BinaryOutputArchive archive(archived);
      archive(plain);
    }
    cereal_form = archived.str();
  }

  // The workspace's JSON holds no children, so the document is the one a client writes of the tables: every
  // table's own JSON in an array.
  std::u16string JsonText() const {
    // Runs once in the constructor for the yardstick's copy and then in each iteration of
    // OursJsonWrite. The timed figure therefore covers making the document and walking the
    // children as well as printing the text. It needs `elements` to be built already.
    auto document = Create<IJSONObjectEx>(CLSID_JSONObject);
    ComPtr<IJSONArray> tables;
    Check(document->AddNewArray(BString(u"tables").get(), tables.put()), "JSON array");
    ComPtr<IArray> children;
    Check(QueryOf<IDataElement>(elements.get())->get_Children(children.put()), "children");
    LONG count = 0;
    children->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IUnknown> table;
      children->get_Element(i, table.put());
      Check(tables->AddSerializable(nullptr, QueryOf<IJSONObjectSerialize>(table.get()).get()), "JSON write");
    }
    BString text;
    Check(document->ToText(&text), "JSON text");
    return text.str();
  }
};

// ---- The work -------------------------------------------------------------------------------------------------

struct RefCounted {
  // Starts at one, like an object somebody holds, so the timed pair goes from 1 to 2 and back and
  // never reaches zero.
  std::atomic<uint32_t> references{1};
};

void OursAddRefRelease(benchmark::State& state) {
  // Created outside the loop and held throughout, so the Release in the loop is never the last one
  // and no destruction is timed.
  auto value = Create<IUnknown>(CLSID_GPSequence);
  for (auto _ : state) {
    value->AddRef();
    value->Release();
  }
}
void PlainIncDec(benchmark::State& state) {
  static RefCounted counted;
  for (auto _ : state) {
    // Relaxed for the increment and acquire-release for the decrement are the usual orders of a
    // shared reference count, which keeps the yardstick a realistic one.
    counted.references.fetch_add(1, std::memory_order_relaxed);
    benchmark::DoNotOptimize(counted.references.fetch_sub(1, std::memory_order_acq_rel));
  }
}

void OursCreate(benchmark::State& state) {
  for (auto _ : state) {
    IUnknown* value = nullptr;
    ::CoCreateInstance(CLSID_GPSequence, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>,
                       reinterpret_cast<void**>(&value));
    benchmark::DoNotOptimize(value);
    // Gives up the reference that the create returned, so the figure includes the object's end as
    // well as its making.
    value->Release();
  }
}
// The same number of bytes as the sequence object takes on the heap (measured at start).
template <size_t kBytes>
void PlainMakeShared(benchmark::State& state) {
  for (auto _ : state) {
    // make_shared puts the control block and the array into one allocation and zeroes the array,
    // so an iteration is one allocation, one fill and one free.
    auto value = std::make_shared<std::array<std::byte, kBytes>>();
    benchmark::DoNotOptimize(value.get());
  }
}

// Mapped as a caller browsing a workspace does: from its datasets, every level, with full properties.
ComPtr<IDEBrowseOptions> FullDescendants() {
  auto options = Create<IDEBrowseOptions>(CLSID_DEBrowseOptions);
  options->put_ExpandType(taldDEExpandDescendants);
  options->put_RetrieveFullProperties(VARIANT_TRUE);
  options->put_RetrieveMetadata(VARIANT_FALSE);
  options->put_RetrieveExtendedProperties(VARIANT_TRUE);
  return options;
}

// Returns a new tree that the caller owns. In OursMap it is a temporary, so letting the tree go is
// part of the time, just as PlainCopy pays for destroying its copy.
ComPtr<IDataElement> MapWorkspace(IWorkspaceDataElementsImpl* mapper, IDEBrowseOptions* options, Scene& scene) {
  ComPtr<IDataElement> tree;
  Check(mapper->MapWorkspace(scene.workspace.get(), options, tree.put()), "map the workspace");
  return tree;
}

// The timed map must be the whole one: every table, each with all its fields.
void CheckMapped(IDataElement* tree, const PlainWorkspace& plain) {
  ComPtr<IArray> children;
  LONG count = 0;
  Check(tree->get_Children(children.put()), "mapped children");
  // The tests run left to right, so the count is asked for only when there is an array. Check does
  // not return on E_FAIL, which is why the loop below can use `children` without another test.
  if (!children || FAILED(children->get_Count(&count)) || count != static_cast<LONG>(plain.tables.size())) {
    Check(E_FAIL, "map every table");
  }
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> child;
    children->get_Element(i, child.put());
    ComPtr<IFields> fields;
    LONG field_count = 0;
    auto table = QueryOf<IDEGdbTable>(child.get());
    // Compares the i-th child with the i-th plain table. PlainWorkspaceOf gives all its tables the
    // same number of fields, so the order in which the mapper returns them makes no difference.
    if (!table || FAILED(table->get_Fields(fields.put())) || !fields || FAILED(fields->get_FieldCount(&field_count)) ||
        field_count != static_cast<LONG>(plain.tables[i].fields.size())) {
      Check(E_FAIL, "map every field");
    }
  }
}

void OursMap(benchmark::State& state, Scene& scene) {
  auto mapper = Create<IWorkspaceDataElementsImpl>(CLSID_DEMapper);
  auto options = FullDescendants();
  // One map is made and checked before the loop, outside the timed part. The library may call this
  // function several times while it looks for an iteration count, and the check runs again each
  // time.
  CheckMapped(MapWorkspace(mapper.get(), options.get(), scene).get(), scene.plain);
  for (auto _ : state) benchmark::DoNotOptimize(MapWorkspace(mapper.get(), options.get(), scene).get());
}

void OursClone(benchmark::State& state, Scene& scene) {
  for (auto _ : state) {
    ComPtr<IClone> copy;
    // The copy is released at the end of the iteration, so the time covers the clone and its
    // destruction.
    Check(QueryOf<IClone>(scene.elements.get())->Clone(copy.put()), "clone");
    benchmark::DoNotOptimize(copy.get());
  }
}
void PlainCopy(benchmark::State& state, Scene& scene) {
  for (auto _ : state) {
    PlainWorkspace copy = scene.plain;
    // Passing the address of the tables on keeps the optimizer from dropping a copy that nothing
    // else reads.
    benchmark::DoNotOptimize(copy.tables.data());
  }
}

void OursSave(benchmark::State& state, Scene& scene) {
  for (auto _ : state) {
    // A fresh stream each time, so growing the block from nothing is timed. The string stream in
    // CerealSave also starts empty.
    auto stream = NewGrowingStream();
    Check(QueryOf<IPersistStream>(scene.elements.get())->Save(stream.get(), FALSE), "stream save");
    benchmark::DoNotOptimize(stream.get());
  }
}
void CerealSave(benchmark::State& state, Scene& scene) {
  for (auto _ : state) {
    std::ostringstream out;
    {
      cereal::BinaryOutputArchive archive(out);
      archive(scene.plain);
    }
    benchmark::DoNotOptimize(out.tellp());
  }
}

void OursLoad(benchmark::State& state, Scene& scene) {
  for (auto _ : state) {
    // Copies the saved bytes into a new stream inside the timed loop, as the istringstream of
    // CerealLoad copies its string. The constructor leaves the position at 0, so Load reads from
    // the start without a seek.
    auto stream = NewGrowingStream(scene.stream_form);
    // Load fills an object that already exists, so the caller has to name the class that was
    // saved.
    auto loaded = Create<IPersistStream>(CLSID_DEWorkspace);
    Check(loaded->Load(stream.get()), "stream load");
    benchmark::DoNotOptimize(loaded.get());
  }
}
void CerealLoad(benchmark::State& state, Scene& scene) {
  for (auto _ : state) {
    std::istringstream in(scene.cereal_form);
    PlainWorkspace loaded;
    {
      cereal::BinaryInputArchive archive(in);
      archive(loaded);
    }
    benchmark::DoNotOptimize(loaded.tables.data());
  }
}

void OursXmlWrite(benchmark::State& state, Scene& scene) {
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  for (auto _ : state) {
    BString text;
    Check(writer->WriteObject(scene.elements.get(), &text), "XML write");
    benchmark::DoNotOptimize(text.get());
  }
}
// Appends the attributes first and then the children in document order. A text node is copied by
// its value; the other kinds become an element of the same name, filled by a recursive call.
void CopyXml(pugi::xml_node from, pugi::xml_node to) {
  for (pugi::xml_attribute a : from.attributes()) to.append_attribute(a.name()).set_value(a.value());
  for (pugi::xml_node child : from.children()) {
    if (child.type() == pugi::node_pcdata) {
      to.append_child(pugi::node_pcdata).set_value(child.value());
    } else {
      CopyXml(child, to.append_child(child.name()));
    }
  }
}
struct StringWriter final : pugi::xml_writer {
  std::string text;
  // pugixml hands over its output in pieces, so each call has to append to what came before.
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};
// Builds the same document node by node from ours, read back, and prints it.
void PugiXmlWrite(benchmark::State& state, Scene& scene) {
  for (auto _ : state) {
    pugi::xml_document built;
    CopyXml(scene.xml_dom, built);
    StringWriter writer;
    // Raw format adds no indentation or line breaks, and the XML declaration is left out, so the
    // time goes into the nodes themselves.
    built.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    benchmark::DoNotOptimize(writer.text.data());
  }
}

void OursXmlRead(benchmark::State& state, Scene& scene) {
  auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  // The three strings are made once before the loop, so their conversion stays out of the time.
  const BString text(scene.xml);
  const BString name_space(u"urn:varnholt:schema:12.3");
  const BString type(u"DEWorkspace");
  for (auto _ : state) {
    ComPtr<IUnknown> read;
    Check(reader->ReadObject(text.get(), name_space.get(), type.get(), read.put()), "XML read");
    benchmark::DoNotOptimize(read.get());
  }
}
void PugiXmlParse(benchmark::State& state, Scene& scene) {
  for (auto _ : state) {
    pugi::xml_document parsed;
    // load_buffer parses a copy of its own and leaves the scene's text unchanged. The in-place
    // variant would write into the buffer and spoil it for the next iteration.
    benchmark::DoNotOptimize(
        parsed.load_buffer(scene.xml_utf8.data(), scene.xml_utf8.size(), pugi::parse_cdata | pugi::parse_ws_pcdata));
  }
}

void OursJsonWrite(benchmark::State& state, Scene& scene) {
  for (auto _ : state) benchmark::DoNotOptimize(scene.JsonText().data());
}
// Rebuilds objects and arrays value by value and copies a plain value as it is. For {"a":[1,2]} it
// makes an object, then an array by recursion, and appends 1 and 2 through the last line.
nlohmann::json CopyJson(const nlohmann::json& from) {
  if (from.is_object()) {
    nlohmann::json to = nlohmann::json::object();
    for (const auto& [key, value] : from.items()) to[key] = CopyJson(value);
    return to;
  }
  if (from.is_array()) {
    nlohmann::json to = nlohmann::json::array();
    for (const auto& value : from) to.push_back(CopyJson(value));
    return to;
  }
  return from;
}
// Builds the same document member by member from ours, read back, and prints it.
void NlohmannJsonWrite(benchmark::State& state, Scene& scene) {
  // dump() without an argument prints on one line, with no indentation.
  for (auto _ : state) benchmark::DoNotOptimize(CopyJson(scene.json).dump());
}

// ---- The table ------------------------------------------------------------------------------------------------

// Keeps each benchmark's real time per iteration, by name.
class Collector final : public benchmark::BenchmarkReporter {
 public:
  // Returning false here would keep the benchmarks from running.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A run that failed leaves no entry, so the lookup by its name gives 0 and its row counts as
      // a miss in the table.
      if (run.error_occurred) {
        std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
        continue;
      }
      std::string name = run.benchmark_name();
      // The library appends its settings to the name, as in "map/min_time:0.500/real_time"; the
      // part before the first slash is the name given to `add`. Without a slash, find returns npos
      // and the name stays whole.
      name = name.substr(0, name.find('/'));
      // The accumulated time covers all iterations: 0.5 s over 250 iterations is 2 ms each.
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      seconds_[name] = seconds;
      std::fprintf(stderr, "  %-24s %14.3f us\n", name.c_str(), seconds * 1e6);
    }
  }
  // An unknown name gives 0 instead of an error. That happens when a filter on the command line
  // leaves a benchmark out, and also when a name in the rows differs from the registered one.
  double operator[](const std::string& name) const {
    const auto found = seconds_.find(name);
    return found == seconds_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> seconds_;
};

// Both times are in seconds, and `at_most` limits ours divided by theirs. In the scaling rows
// `theirs` is our own time on the small workspace.
struct Row {
  std::string work;
  std::string against;
  double ours;
  double theirs;
  double at_most;
};

// Picks the unit by size: 0.0025 gives "2.50 ms", 0.00025 gives "250.00 us", and a missing time of
// 0 gives "0.00 ns".
std::string Time(double seconds) {
  char text[32];
  if (seconds >= 1e-3) {
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  } else if (seconds >= 1e-6) {
    std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
  } else {
    std::snprintf(text, sizeof text, "%.2f ns", seconds * 1e9);
  }
  return text;
}

// The heap the XML read takes at its peak beyond what was in use before it, against the document's bytes.
double XmlReadPeakRatio(Scene& scene) {
  auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  const BString text(scene.xml);
  const BString name_space(u"urn:varnholt:schema:12.3");
  const BString type(u"DEWorkspace");
  // The count may already differ from zero after CreatedBytes, so the peak starts from the current
  // level and the result is the distance between the two. The reader and the strings were made
  // before counting began and do not enter it.
  const int64_t before = g_heap_in_use.load();
  g_heap_peak.store(before);
  g_counting = true;
  {
    ComPtr<IUnknown> read;
    Check(reader->ReadObject(text.get(), name_space.get(), type.get(), read.put()), "XML read");
  }
  g_counting = false;
  // Divides by the UTF-8 size, although the reader is given UTF-16, which takes two bytes for an
  // ASCII character. A peak of 50 MB for a document of 10 MB gives 5.
  return static_cast<double>(g_heap_peak.load() - before) / static_cast<double>(scene.xml_utf8.size());
}

// Bytes one create of the small value object takes from the heap.
int64_t CreatedBytes() {
  g_counting = true;
  IUnknown* value = nullptr;
  // The first create also fills the runtime's lookups; the second takes what every create takes.
  ::CoCreateInstance(CLSID_GPSequence, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>,
                     reinterpret_cast<void**>(&value));
  if (value) value->Release();
  value = nullptr;
  const int64_t before = g_heap_in_use.load();
  ::CoCreateInstance(CLSID_GPSequence, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>,
                     reinterpret_cast<void**>(&value));
  // Read while the object is still alive; after the Release its bytes would have been taken off
  // again.
  const int64_t taken = g_heap_in_use.load() - before;
  g_counting = false;
  if (value) value->Release();
  return taken;
}

int Main(int argc, char** argv) {
  // Takes the library's own flags out of the arguments.
  benchmark::Initialize(&argc, argv);
  std::fprintf(stderr, "Building the workspaces (%d and %d tables of %d fields)...\n", kTables, kSmallTables, kFields);
  // Both sizes live for the run and go before the libraries do.
  auto large_scene = std::make_unique<Scene>(kTables);
  auto small_scene = std::make_unique<Scene>(kSmallTables);
  Scene& large = *large_scene;
  Scene& small = *small_scene;
  // Has to come before registration, where it decides the size of the make_shared yardstick.
  const int64_t created = CreatedBytes();

  using Work = std::function<void(benchmark::State&)>;
  const auto add = [](const std::string& name, Work work, bool heavy) {
    auto* b = benchmark::RegisterBenchmark(name.c_str(), std::move(work));
    // Wall time, not processor time, decides how many iterations run, and it is also the time
    // Collector keeps.
    b->Unit(benchmark::kMicrosecond)->UseRealTime();
    if (heavy && kTables == 10'000) b->MinTime(0.5);  // smaller runs are checks and profiles
  };
  add("addref_release", OursAddRefRelease, false);
  add("atomic_inc_dec", PlainIncDec, false);
  add("create_release", OursCreate, false);
  // Rounds up to the next size that was compiled in: 100 bytes take the 128 variant, and anything
  // above 256 takes 512.
  add("make_shared",
      created <= 64    ? Work(PlainMakeShared<64>)
      : created <= 128 ? Work(PlainMakeShared<128>)
      : created <= 256 ? Work(PlainMakeShared<256>)
                       : Work(PlainMakeShared<512>),
      false);
  // The lambdas capture a pointer to the scene and run later, in RunSpecifiedBenchmarks, so both
  // scenes must live until then. The suffix makes pairs such as "map" and "map_small", which the
  // rows below look up by exactly these names.
  for (auto [suffix, scene] : {std::pair{"", &large}, std::pair{"_small", &small}}) {
    const std::string s = suffix;
    add(
        "map" + s, [scene](benchmark::State& st) { OursMap(st, *scene); }, true);
    add(
        "clone" + s, [scene](benchmark::State& st) { OursClone(st, *scene); }, true);
    add(
        "plain_copy" + s, [scene](benchmark::State& st) { PlainCopy(st, *scene); }, true);
    add(
        "stream_save" + s, [scene](benchmark::State& st) { OursSave(st, *scene); }, true);
    add(
        "cereal_save" + s, [scene](benchmark::State& st) { CerealSave(st, *scene); }, true);
    add(
        "stream_load" + s, [scene](benchmark::State& st) { OursLoad(st, *scene); }, true);
    add(
        "cereal_load" + s, [scene](benchmark::State& st) { CerealLoad(st, *scene); }, true);
    add(
        "xml_write" + s, [scene](benchmark::State& st) { OursXmlWrite(st, *scene); }, true);
    add(
        "pugixml_write" + s, [scene](benchmark::State& st) { PugiXmlWrite(st, *scene); }, true);
    add(
        "xml_read" + s, [scene](benchmark::State& st) { OursXmlRead(st, *scene); }, true);
    add(
        "pugixml_parse" + s, [scene](benchmark::State& st) { PugiXmlParse(st, *scene); }, true);
    add(
        "json_write" + s, [scene](benchmark::State& st) { OursJsonWrite(st, *scene); }, true);
    add(
        "nlohmann_write" + s, [scene](benchmark::State& st) { NlohmannJsonWrite(st, *scene); }, true);
  }
  Collector times;
  benchmark::RunSpecifiedBenchmarks(&times);

  // Measured after the timed runs, so that the accounting does not slow them.
  const double peak = XmlReadPeakRatio(large);
  std::vector<Row> rows = {
      {"AddRef + Release", "bare atomic increment and decrement", times["addref_release"], times["atomic_inc_dec"],
       1.5},
      {"create by CLSID + release (GPSequence)", "std::make_shared of " + std::to_string(created) + " bytes",
       times["create_release"], times["make_shared"], 6},
      {"map the workspace (DEMapper)", "deep copy of plain structs", times["map"], times["plain_copy"], 4},
      {"clone the tree", "deep copy of plain structs", times["clone"], times["plain_copy"], 4},
      {"stream save", "cereal binary save", times["stream_save"], times["cereal_save"], 3},
      {"stream load", "cereal binary load", times["stream_load"], times["cereal_load"], 3},
      {"XML write", "pugixml build + print", times["xml_write"], times["pugixml_write"], 1.5},
      {"XML read", "pugixml parse", times["xml_read"], times["pugixml_parse"], 3},
      {"JSON write", "nlohmann/json build + print", times["json_write"], times["nlohmann_write"], 1.5},
  };
  // Linear work gives a ratio of about 10 here, and 13 leaves 30 percent above that. Work that
  // grows with the square of the tables would come near 100 and miss.
  for (const char* name : {"map", "clone", "stream_save", "stream_load", "xml_write", "xml_read", "json_write"}) {
    rows.push_back({std::string(name) + " at " + std::to_string(kTables) + " tables",
                    "itself at " + std::to_string(kSmallTables) + " tables", times[name],
                    times[std::string(name) + "_small"], 13});
  }

  std::printf("\nVarnholt against plain work: %d tables of %d fields (XML %zu bytes, stream %zu bytes)\n\n", kTables,
              kFields, large.xml_utf8.size(), large.stream_form.size());
  std::printf("| %-40s | %-38s | %10s | %10s | %7s | %7s |    |\n", "work", "against", "ours", "theirs", "ratio",
              "at most");
  std::printf("|%s|%s|%s|%s|%s|%s|----|\n", std::string(42, '-').c_str(), std::string(40, '-').c_str(),
              std::string(12, '-').c_str(), std::string(12, '-').c_str(), std::string(9, '-').c_str(),
              std::string(9, '-').c_str());
  int misses = 0;
  const auto print = [&](const std::string& work, const std::string& against, const std::string& ours,
                         const std::string& theirs, double ratio, double at_most) {
    // A ratio of 0 means a time is missing, so it counts as a miss and not as a very good result.
    const bool met = ratio > 0 && ratio <= at_most;
    misses += met ? 0 : 1;
    std::printf("| %-40s | %-38s | %10s | %10s | %6.2fx | %6.1fx | %s |\n", work.c_str(), against.c_str(), ours.c_str(),
                theirs.c_str(), ratio, at_most, met ? "ok" : "--");
  };
  for (const Row& row : rows) {
    print(row.work, row.against, Time(row.ours), Time(row.theirs), row.theirs > 0 ? row.ours / row.theirs : 0,
          row.at_most);
  }
  // Compares bytes, so the two time columns stay empty. This row is not in `rows`, hence the one
  // added in the total below.
  print("peak heap of the XML read", "the document's bytes", "", "", peak, 8);
  std::printf("%d of %zu rows over their target\n", misses, rows.size() + 1);
  benchmark::Shutdown();
  return 0;
}

}  // namespace
}  // namespace tald::bench

int main(int argc, char** argv) {
  // The module and the host are loaded and registered for the run, as a client would.
  tald::test::Apartment apartment;
  std::vector<std::unique_ptr<tald::test::Library>> libraries;
  for (const char16_t* name : {u"Varnholt", u"VarnholtHost"}) {
    libraries.push_back(std::make_unique<tald::test::Library>(name));
    // The handle is tested first, so the registration is called only on a library that loaded.
    if (!libraries.back()->handle() || FAILED(libraries.back()->Call("taldDllRegisterServer"))) {
      std::fprintf(stderr, "cannot load the libraries\n");
      return 1;
    }
  }
  // The scenes are destroyed when Main returns, so their objects are gone before the cache is
  // flushed and the libraries are unregistered.
  const int result = tald::bench::Main(argc, argv);
  tald::KvFlushClassCache();
  for (auto& library : libraries) {
    library->Call("DllCanUnloadNow");
    library->Call("taldDllUnregisterServer");
  }
  return result;
}
