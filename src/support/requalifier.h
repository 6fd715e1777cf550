// The walks that re-express the names a data element tree holds: into the '.'-separated qualified form of a
// workspace's SQL syntax (requalify), or down to their last part (strip).
#pragma once

#include <string>

#include "com.h"
#include "kvcore/com_ptr.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"

namespace tald {

class Requalifier {
 public:
  // Requalifies through a workspace's SQL syntax.
  explicit Requalifier(GdbSQLSyntax* syntax) : syntax_(syntax) {}
  // Strips; `root` is the tree being stripped (its feature classes tell which weight fields keep their names),
  // `workspace` the one whose extensions strip the kinds the walk does not know.
  Requalifier(IUnknown* root, IUnknown* workspace) : root_(root), workspace_(workspace) {}

  // The name rules: each rewrites the text in place and tells whether it did.
  bool TableName(std::u16string& name) const;
  bool ColumnName(std::u16string& name) const;
  void CatalogPath(std::u16string& path) const;
  bool FieldList(IFields* fields) const;

  HRESULT Children(IArray* children) const;
  HRESULT Element(IDEDataset* element) const;

 private:
  bool Stripping() const { return syntax_ == nullptr; }
  bool NameList(IStringArray* names) const;
  bool Indexes(IIndexes* indexes) const;
  void Subtypes(IArray* subtypes) const;
  void ClassKeys(IArray* keys) const;
  void Memberships(IArray* memberships) const;
  void TablePart(IDEGdbTable2* table) const;
  void Network(IDEGeometricNetwork* network) const;
  bool RewritesWeightField(GdbWeightAssociationNames* association) const;
  HRESULT RelationshipClass(IDataElement* element) const;
  HRESULT ByProvider(IDEDataset* element) const;

  GdbSQLSyntax* syntax_ = nullptr;
  IUnknown* root_ = nullptr;
  IUnknown* workspace_ = nullptr;
};

// The character a workspace puts between owner and table; '.' when its SQL syntax does not tell.
char16_t QualificationDelimiter(GdbSQLSyntax* syntax);

}  // namespace tald
