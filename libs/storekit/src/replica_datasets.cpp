/*
 * Indexes the datasets of an existing replica by type and qualified name, so that they can be
 * looked up by key. Build splits each name into parts, lets the dataset's own owner and database
 * override them, and has the caller's function make the qualified name; Find then searches the
 * result. Keys given to Find must be qualified in the same way.
 */
#include "storekit/replica_datasets.h"

#include "kvcore/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/case_fold.h"
#include "varnholt/geodatabase.h"

namespace tald::GDBReplicationUtil {

HRESULT SplitTableName(GdbSQLSyntax* syntax, std::u16string_view name, TableNameParts& parts) {
  return Barrier([&]() -> HRESULT {
    parts = {};
    // Without a syntax object the name isn't split: "db.owner.roads" lands whole in the table
    // part.
    if (!syntax) {
      parts.table = name;
      return S_OK;
    }
    BString database, owner, table;
    const HRESULT hr = syntax->ParseTableName(BString(name).get(), &database, &owner, &table);
    if (FAILED(hr)) return hr;
    parts = {database.str(), owner.str(), table.str()};
    return S_OK;
  });
}

// Type decides first, then the name without regard to case, so "Roads" and "ROADS" of one type are
// the same key but of two types are not.
bool DatasetKey::operator<(const DatasetKey& other) const {
  if (type != other.type) return type < other.type;
  return CompareNoCase(qualified_name, other.qualified_name) < 0;
}

HRESULT GPReplicaDatasetsHelper::Build(IGPReplicaDatasets* existing, IUnknown* workspace, const Qualify& qualify) {
  return Barrier([&]() -> HRESULT {
    // Emptied before the arguments are checked, and filled as the loop goes: after a failure the
    // contents are not a full index.
    datasets_.clear();
    if (!existing || !qualify) return E_POINTER;
    const ComPtr<GdbSQLSyntax> syntax = QueryOf<GdbSQLSyntax>(workspace);
    LONG count = 0;
    if (const HRESULT hr = existing->get_Count(&count); FAILED(hr)) return hr;
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IGPReplicaDataset> dataset;
      if (const HRESULT hr = existing->get_Element(i, dataset.put()); FAILED(hr)) return hr;
      if (!dataset) continue;
      BString name, owner, database;
      taldDatasetType type = taldDTAny;
      // Optional: a dataset without this interface keeps the owner and database parsed from its
      // name.
      ComPtr<IGPReplicaDataset2> named = dataset.Query<IGPReplicaDataset2>();
      HRESULT hr = dataset->get_Name(&name);
      if (SUCCEEDED(hr)) hr = dataset->get_DatasetType(&type);
      if (SUCCEEDED(hr) && named) hr = named->get_ParentOwner(&owner);
      if (SUCCEEDED(hr) && named) hr = named->get_ParentDBase(&database);
      if (FAILED(hr)) return hr;
      TableNameParts parts;
      if (hr = SplitTableName(syntax.get(), name.view(), parts); FAILED(hr)) return hr;
      if (!owner.view().empty()) parts.owner = owner.str();
      if (!database.view().empty()) parts.database = database.str();
      DatasetKey key{{}, type};
      if (hr = qualify(parts, key.qualified_name); FAILED(hr)) return hr;
      datasets_.emplace(std::move(key), std::move(dataset));  // the first of two alike is kept
    }
    return S_OK;
  });
}

// The pointer is borrowed: the map holds the reference, and the next Build drops it. Callers that
// keep it longer must add their own.
IGPReplicaDataset* GPReplicaDatasetsHelper::Find(const DatasetKey& key) const {
  const auto found = datasets_.find(key);
  return found == datasets_.end() ? nullptr : found->second.get();
}

}  // namespace tald::GDBReplicationUtil
