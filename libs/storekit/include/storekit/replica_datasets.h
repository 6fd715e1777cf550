// The datasets a replica already had, found again by name and kind when its description is converted anew, so
// that each keeps the name it was given in the target.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "com.h"
#include "kvcore/com_ptr.h"
#include "varnholt/enums.h"
#include "varnholt/replication.h"

struct GdbSQLSyntax;

namespace tald::GDBReplicationUtil {

// A table name's parts. Without a SQL syntax the whole name is the table.
// NOLINTNEXTLINE(bugprone-exception-escape): its implicit move throws nothing; the check sees copy paths
struct TableNameParts {
  std::u16string database;
  std::u16string owner;
  std::u16string table;
};
HRESULT SplitTableName(GdbSQLSyntax* syntax, std::u16string_view name, TableNameParts& parts);

// A dataset by its qualified name, compared without regard to case, and its kind.
struct DatasetKey {
  std::u16string qualified_name;
  taldDatasetType type = taldDTAny;
  bool operator<(const DatasetKey& other) const;
};

class GPReplicaDatasetsHelper {
 public:
  // The qualified name of (table, owner, database), as the caller's qualifier builds it.
  using Qualify = std::function<HRESULT(const TableNameParts& parts, std::u16string& qualified)>;

  // Takes every dataset of the list. Its name is split through the workspace's SQL syntax when the workspace has
  // one; the dataset's own parent owner and database, when set, stand for the parts the name gives.
  HRESULT Build(IGPReplicaDatasets* existing, IUnknown* workspace, const Qualify& qualify);

  // Null when no dataset of that name and kind was there.
  IGPReplicaDataset* Find(const DatasetKey& key) const;
  const std::map<DatasetKey, ComPtr<IGPReplicaDataset>>& Datasets() const { return datasets_; }

 private:
  std::map<DatasetKey, ComPtr<IGPReplicaDataset>> datasets_;
};

}  // namespace tald::GDBReplicationUtil
