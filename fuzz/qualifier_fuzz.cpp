// Qualified names: the qualifier's text operations over any name. A name parsed into its parts and built again
// parses into the same parts, unless an empty part was left out in the building.
#include "fuzz_client.h"
#include "varnholt/classes.h"
#include "varnholt/support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tald;
  using namespace tald::fuzz;
  UseLibraries();
  auto qualifier = test::Create<IDEQualifier>(CLSID_DEQualifier);
  FUZZ_EXPECT(qualifier, "creation", nullptr);
  BString name(TextOf({data, size}));

  BString unqualified;
  FUZZ_EXPECT(SUCCEEDED(qualifier->UnqualifyName(name.get(), &unqualified)), "a name unqualifies", nullptr);
  FUZZ_EXPECT(unqualified.view().find(u'.') == std::u16string_view::npos, "no dot is left unqualified", nullptr);

  BString database, owner, table;
  if (FAILED(qualifier->ParseQualifiedName(name.get(), &database, &owner, &table))) return 0;
  if (table.empty() || (owner.empty() && !database.empty())) return 0;
  BString built;
  FUZZ_EXPECT(SUCCEEDED(qualifier->BuildQualifiedName(table.get(), owner.get(), database.get(), &built)),
              "parsed parts build a name", nullptr);
  BString database2, owner2, table2;
  FUZZ_EXPECT(SUCCEEDED(qualifier->ParseQualifiedName(built.get(), &database2, &owner2, &table2)),
              "a built name parses", nullptr);
  FUZZ_EXPECT(database2.view() == database.view() && owner2.view() == owner.view() && table2.view() == table.view(),
              "a built name parses into its parts", nullptr);
  return 0;
}
