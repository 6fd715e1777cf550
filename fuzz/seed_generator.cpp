// Writes the fuzz targets' starting corpus: the stored forms of every class's objects, filled where a filler
// knows the class, and a few texts of each parser's language. Run it with the corpus directory; the files it
// writes are kept with the sources.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "filled_objects.h"
#include "fuzz_client.h"
#include "kvcore/memory_stream.h"
#include "kvcore/stream_io.h"
#include "kvcore/string.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"
#include "varnholt/streams.h"
#include "varnholt/xml.h"

namespace tald::fuzz {
namespace {

namespace fs = std::filesystem;

// Running the generator again overwrites files of the same name but leaves those it no longer
// writes. Binary mode and the explicit length keep zero bytes and line ends as they are.
void WriteSeed(const fs::path& folder, const std::string& name, std::string_view bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Puts in front the byte that PickClass reads back: for an index below both 256 and the list's
// size, index % size is the index itself.
std::string Picked(size_t index, std::string_view rest) { return std::string(1, static_cast<char>(index)) += rest; }

void StreamSeeds(const fs::path& corpus) {
  // Must be the same query as in the stream target, so that position i means the same class there.
  // A class added to or moved within the table shifts the positions, and stored seeds then pick
  // other classes.
  const auto classes = ClassesAnswering(test::iids::kPersistStream);
  for (size_t i = 0; i < classes.size(); ++i) {
    ComPtr<IUnknown> object = test::FilledObject(classes[i]->clsid);
    ComPtr<IObjectStream> stream;
    if (!object || FAILED(CreateMemoryStream(nullptr, stream.put(), TRUE))) continue;
    if (FAILED(QueryOf<IPersistStream>(object.get())->Save(stream.get(), TRUE))) continue;
    STATSTG stat{};
    std::string bytes;
    // Saving leaves the position behind the written bytes, so the stream is rewound before it is
    // read. STATFLAG_NONAME spares a name that would have to be freed.
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr)) ||
        FAILED(KvStreamReadInto(stream.get(), stat.cbSize.QuadPart, bytes))) {
      continue;
    }
    WriteSeed(corpus / "stream", ToUtf8(classes[i]->name), Picked(i, bytes));
  }
}

// These files hold the XML text alone, with no picking byte in front.
void XmlSeeds(const fs::path& corpus) {
  auto writer = test::Create<IXMLWriter>(CLSID_XMLWriter);
  for (const test::ExpectedClass* type : ClassesAnswering(test::iids::kXmlSerialize)) {
    ComPtr<IUnknown> object = test::FilledObject(type->clsid);
    BString text;
    if (object && SUCCEEDED(writer->WriteObject(object.get(), &text))) {
      WriteSeed(corpus / "xml", ToUtf8(type->name) + ".xml", ToUtf8(text.view()));
    }
  }
}

void JsonSeeds(const fs::path& corpus) {
  // The excluded trait has to match the JSON target too: positions are counted after the
  // exclusion.
  const auto classes = ClassesAnswering(test::iids::kJsonObjectSerialize, test::kFormsNotImplemented);
  for (size_t i = 0; i < classes.size(); ++i) {
    ComPtr<IUnknown> object = test::FilledObject(classes[i]->clsid);
    auto json = test::Create<IJSONObjectEx>(CLSID_JSONObject);
    // Without these options a class that writes only for services would answer E_NOTIMPL and get
    // no seed.
    ComPtr<IPropertySet> options = JsonOptions(*classes[i]);
    BString text;
    if (!object ||
        FAILED(QueryOf<IJSONObjectSerialize>(object.get())->SerializeJSONObject(options.get(), json.get())) ||
        FAILED(json->ToText(&text))) {
      continue;
    }
    WriteSeed(corpus / "json", ToUtf8(classes[i]->name) + ".json", Picked(i, ToUtf8(text.view())));
  }
}

void TextSeeds(const fs::path& corpus) {
  // The first file mixes numeric, negative and named ids, two spellings of the tags, an entity and
  // a description ahead of its id; the second has records that lack a description or everything.
  const char* const messages[] = {
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Messages>\n"
      "  <Message><id>117</id><description>Cancelled.</description></Message>\n"
      "  <Message><ID>-5</ID><Description>Negative &amp; odd.</Description></Message>\n"
      "  <Message><id>NamedText</id><description>By name.</description></Message>\n"
      "  <Message><description>No code.</description><id>9</id></Message>\n"
      "</Messages>\n",
      "<Messages><Message><id>1</id></Message><Message/></Messages>",
  };
  for (size_t i = 0; i < std::size(messages); ++i)
    WriteSeed(corpus / "message", "file" + std::to_string(i), messages[i]);

  // The first byte sets the column types in the where target: 0x34 is 52, and 52 % 5 = 2 makes
  // column 0 a date. Where the clause begins with a hex digit, as in "code" or "d", the literal
  // must be split, or the escape would swallow that letter.
  const char* const clauses[] = {
      "\x01NAME = 'a''b' AND (POP > 1.5e3 OR POP IS NULL)",
      "\x12"
      "code NOT BETWEEN -2 AND 7 OR code IN (1, 2, .5)",
      "\x23"
      "UPPER(t.Name) LIKE 'A%\\_' ESCAPE '\\' AND NOT \"quoted \"\"col\"\"\" <> 'x' || 'y'",
      "\x34"
      "d >= DATE '2020-01-02' AND d < TIMESTAMP '2020-01-02 10:20:30.5' OR d = {ts '2020-01-02T00:00'}",
      "\x05[br]]acket] % 3 * (2 - -a) / 0 = LOWER('Q') OR TRUE AND FALSE",
      "\x00   ",
  };
  for (size_t i = 0; i < std::size(clauses); ++i) {
    // The last clause begins with a zero byte, at which a conversion from const char* would stop,
    // so it is built with its length of 4. It has to stay last in the array.
    const std::string text = i == std::size(clauses) - 1 ? std::string("\0   ", 4) : clauses[i];
    WriteSeed(corpus / "where", "clause" + std::to_string(i), text);
  }

  // One to four parts, a dot inside quotes, and an empty part in the middle, at the start and at
  // the end. The qualifier target reads the whole input as the name, so no byte goes in front.
  const char* const names[] = {"db.owner.table", "owner.table", "table", "db.owner.table.column",
                               "\"a.b\".c",      "a..b",        ".x",    "trailing."};
  for (size_t i = 0; i < std::size(names); ++i) WriteSeed(corpus / "qualifier", "name" + std::to_string(i), names[i]);
}

}  // namespace
}  // namespace tald::fuzz

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus directory>\n", argv[0]);
    return 2;
  }
  // Comes before the seeds, whose objects are created from the registered classes.
  tald::fuzz::UseLibraries();
  const std::filesystem::path corpus(argv[1]);
  tald::fuzz::StreamSeeds(corpus);
  tald::fuzz::XmlSeeds(corpus);
  tald::fuzz::JsonSeeds(corpus);
  tald::fuzz::TextSeeds(corpus);
  return 0;
}
