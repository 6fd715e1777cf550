#include "support/qualifier.h"

#include "frame/barrier.h"
#include "kvcore/bstring.h"
#include "support/qualified_names.h"

namespace tald {

// The last part with S_OK, or the name itself with S_FALSE when it has only one.
HRESULT DEQualifier::UnqualifyName(BSTR name, BSTR* unqualified) {
  RETURN_IF_NULL(name, E_POINTER);
  RETURN_IF_NULL(unqualified, E_POINTER);
  return Barrier([&] {
    const std::optional<std::u16string_view> part = UnqualifiedPart(View(name));
    RETURN_IF_FAILED(BString(part.value_or(View(name))).CopyTo(unqualified));
    return part ? S_OK : S_FALSE;
  });
}

// One part is the table; two are owner and table; three or four begin with the database (a fourth,
// the column, is dropped). The outs are written only when the name has one to four parts.
HRESULT DEQualifier::ParseQualifiedName(BSTR name, BSTR* database, BSTR* owner, BSTR* table) {
  RETURN_IF_NULL(database, E_POINTER);
  RETURN_IF_NULL(owner, E_POINTER);
  RETURN_IF_NULL(table, E_POINTER);
  return Barrier([&] {
    const std::vector<std::u16string> parts = QualifiedParts(View(name));
    if (parts.empty() || parts.size() > 4) return kBadQualifiedName;
    const size_t first = parts.size() == 1 ? 2 : parts.size() == 2 ? 1 : 0;  // where database stands
    BString held[3];
    for (size_t i = first; i < 3; ++i) {
      held[i] = parts[i - first];
      RETURN_IF_NULL(held[i].get(), E_OUTOFMEMORY);
    }
    *database = held[0].Detach();
    *owner = held[1].Detach();
    *table = held[2].Detach();
    return S_OK;
  });
}

HRESULT DEQualifier::BuildQualifiedName(BSTR table, BSTR owner, BSTR database, BSTR* name) {
  RETURN_IF_NULL(name, E_POINTER);
  return Barrier([&] { return BString(JoinQualifiedName(View(table), View(owner), View(database))).CopyTo(name); });
}

}  // namespace tald
