#include "support/requalifier.h"

#include <functional>

#include "frame/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/case_fold.h"
#include "support/qualified_names.h"
#include "varnholt/collections.h"
#include "varnholt/schema.h"

namespace tald {

namespace {

// The endings a field named after the shape field carries (Shape_len, or _len(Shape)); such a field keeps its
// qualified name when names are stripped.
constexpr const char16_t* kShapeAttributeExtensions[] = {u"_len", u"_area"};

std::u16string Text(const BString& text) { return text.str(); }

// Reads a text through a getter, applies a rule and puts it back through the setter when the rule rewrote it.
template <class I, class Base>
void Rewrite(I* object, HRESULT (STDMETHODCALLTYPE Base::*get)(BSTR*), HRESULT (STDMETHODCALLTYPE Base::*put)(BSTR),
             const std::function<bool(std::u16string&)>& rule) {
  if (!object) return;
  Base* target = object;
  BString value;
  if (FAILED((target->*get)(&value))) return;
  std::u16string text = Text(value);
  if (rule(text)) (target->*put)(BString(std::u16string_view(text)).get());
}

// Each member of an array that answers I, in order; members of another kind are passed over.
template <class I>
void ForEachMember(IArray* array, const std::function<void(I*)>& visit) {
  if (!array) return;
  LONG count = 0;
  array->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> member;
    if (FAILED(array->get_Element(i, member.put()))) continue;
    if (ComPtr<I> typed = member.Query<I>()) visit(typed.get());
  }
}

// The elements under a root: a workspace definition's datasets, or an element's children.
ComPtr<IArray> ElementsUnder(IUnknown* root) {
  ComPtr<IArray> elements;
  if (ComPtr<IWorkspaceDefinition> definition = QueryOf<IWorkspaceDefinition>(root)) {
    definition->get_DatasetDefinitions(elements.put());
  } else if (ComPtr<IDataElement> element = QueryOf<IDataElement>(root)) {
    element->get_Children(elements.put());
  }
  return elements;
}

ComPtr<IDEGdbFeatureClass> FindFeatureClassByName(IUnknown* root, std::u16string_view name) {
  ComPtr<IDEGdbFeatureClass> found;
  ForEachMember<IDEDataset>(ElementsUnder(root).get(), [&](IDEDataset* dataset) {
    if (found) return;
    taldDatasetType type = taldDTAny;
    dataset->get_DatasetType(&type);
    BString own;
    if (ComPtr<IDataElement> element = QueryOf<IDataElement>(dataset)) element->get_Name(&own);
    if (type == taldDTFeatureClass && CompareNoCase(own.view(), name) == 0) {
      found = QueryOf<IDEGdbFeatureClass>(dataset);
    } else if (type == taldDTFeatureDataset) {
      found = FindFeatureClassByName(dataset, name);
    }
  });
  return found;
}

// Whether the field at `index` is named after the shape field with one of the shape attribute endings.
bool IsShapeAttribute(IFields* fields, const std::u16string& shape, LONG index) {
  for (const char16_t* extension : kShapeAttributeExtensions) {
    LONG found = -1;
    if (FAILED(fields->FindField(BString(std::u16string_view(shape + extension)).get(), &found)) || found < 0) {
      found = -1;
      fields->FindField(BString(std::u16string_view(extension + (u"(" + shape + u")"))).get(), &found);
    }
    if (found == index) return true;
  }
  return false;
}

}  // namespace

char16_t QualificationDelimiter(GdbSQLSyntax* syntax) {
  BString qualified;
  if (FAILED(syntax->QualifyTableName(nullptr, u"o"_bstr, u"t"_bstr, &qualified)) || qualified.size() < 2) {
    return u'.';
  }
  return qualified.view()[1];
}

bool Requalifier::TableName(std::u16string& name) const {
  if (Stripping()) {
    const std::optional<std::u16string_view> last = UnqualifiedPart(name);
    if (!last) return false;
    name = std::u16string(*last);
    return true;
  }
  BString database, owner, table;
  if (syntax_->ParseTableName(BString(std::u16string_view(name)).get(), &database, &owner, &table) != S_OK ||
      owner.empty()) {
    return false;
  }
  name = JoinQualifiedName(table.view(), owner.view(), database.view());
  return true;
}

bool Requalifier::ColumnName(std::u16string& name) const {
  if (Stripping()) return TableName(name);
  if (name.empty()) return false;
  BString database, owner, table, column;
  if (syntax_->ParseColumnName(BString(std::u16string_view(name)).get(), &database, &owner, &table, &column) != S_OK ||
      table.empty()) {
    return false;
  }
  // Each part before the column keeps its '.', an empty column included.
  name = JoinQualifiedName(table.view(), owner.view(), database.view()) + u'.' + column.str();
  return true;
}

void Requalifier::CatalogPath(std::u16string& path) const {
  if (!Stripping()) {
    const char16_t delimiter = QualificationDelimiter(syntax_);
    for (char16_t& c : path) {
      if (c == delimiter) c = u'.';
    }
    return;
  }
  std::u16string rebuilt;
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find(u'/', start), path.size());
    const std::u16string_view component = std::u16string_view(path).substr(start, end - start);
    const size_t equals = component.find(u'=');
    if (equals != std::u16string_view::npos) {
      std::u16string value(component.substr(equals + 1));
      TableName(value);
      rebuilt += u'/';
      rebuilt += component.substr(0, equals + 1);
      rebuilt += value;
    }
    start = end + 1;
  }
  if (!rebuilt.empty()) path = rebuilt;
}

bool Requalifier::NameList(IStringArray* names) const {
  if (!names) return false;
  bool changed = false;
  LONG count = 0;
  names->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    BString value;
    if (FAILED(names->get_Element(i, &value))) continue;
    std::u16string text = Text(value);
    if (TableName(text)) {
      names->put_Element(i, BString(std::u16string_view(text)).get());
      changed = true;
    }
  }
  return changed;
}

bool Requalifier::FieldList(IFields* fields) const {
  if (!fields) return false;
  LONG count = 0;
  fields->get_FieldCount(&count);
  std::u16string shape;
  for (LONG i = 0; i < count && shape.empty(); ++i) {
    ComPtr<IField> field;
    taldFieldType type{};
    BString name;
    if (SUCCEEDED(fields->get_Field(i, field.put())) && field && SUCCEEDED(field->get_Type(&type)) &&
        type == taldFieldTypeGeometry && SUCCEEDED(field->get_Name(&name))) {
      shape = Text(name);
    }
  }
  bool changed = false;
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IField> field;
    BString name;
    if (FAILED(fields->get_Field(i, field.put())) || !field || FAILED(field->get_Name(&name))) continue;
    if (Stripping() && IsShapeAttribute(fields, shape, i)) continue;
    std::u16string text = Text(name);
    if (!ColumnName(text)) continue;
    if (ComPtr<GdbFieldEdit> edit = field.Query<GdbFieldEdit>()) {
      edit->put_Name(BString(std::u16string_view(text)).get());
      changed = true;
    }
  }
  return changed;
}

bool Requalifier::Indexes(IIndexes* indexes) const {
  if (!indexes) return false;
  bool changed = false;
  LONG count = 0;
  indexes->get_IndexCount(&count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IIndex> index;
    ComPtr<IFields> fields;
    if (FAILED(indexes->get_Index(i, index.put())) || !index || FAILED(index->get_Fields(fields.put()))) continue;
    if (!FieldList(fields.get())) continue;
    if (ComPtr<GdbIndexEdit> edit = index.Query<GdbIndexEdit>()) edit->putref_Fields(fields.get());
    changed = true;
  }
  return changed;
}

void Requalifier::Subtypes(IArray* subtypes) const {
  const auto column = [this](std::u16string& name) { return ColumnName(name); };
  ForEachMember<IGPSubtypeImpl>(subtypes, [&](IGPSubtypeImpl* subtype) {
    ComPtr<IArray> infos;
    subtype->get_FieldInfos(infos.put());
    ForEachMember<IGPSubtypeFieldInfo>(infos.get(), [&](IGPSubtypeFieldInfo* info) {
      Rewrite(info, &IGPSubtypeFieldInfo::get_FieldName, &IGPSubtypeFieldInfo::put_FieldName, column);
    });
  });
}

void Requalifier::ClassKeys(IArray* keys) const {
  const auto column = [this](std::u16string& name) { return ColumnName(name); };
  ForEachMember<IGPRelationshipClassKey>(keys, [&](IGPRelationshipClassKey* key) {
    Rewrite(key, &IGPRelationshipClassKey::get_ClassKeyName, &IGPRelationshipClassKey::put_ClassKeyName, column);
    Rewrite(key, &IGPRelationshipClassKey::get_ObjectKeyName, &IGPRelationshipClassKey::put_ObjectKeyName, column);
  });
}

void Requalifier::Memberships(IArray* memberships) const {
  const auto table = [this](std::u16string& name) { return TableName(name); };
  const auto column = [this](std::u16string& name) { return ColumnName(name); };
  ForEachMember<IUnknown>(memberships, [&](IUnknown* member) {
    if (ComPtr<IGPTopologyMembership> topology = QueryOf<IGPTopologyMembership>(member)) {
      Rewrite(topology.get(), &IGPTopologyMembership::get_TopologyName, &IGPTopologyMembership::put_TopologyName,
              table);
    }
    if (ComPtr<IGPGeometricNetworkMembership> network = QueryOf<IGPGeometricNetworkMembership>(member)) {
      using M = IGPGeometricNetworkMembership;
      Rewrite(network.get(), &M::get_GeometricNetworkName, &M::put_GeometricNetworkName, table);
      Rewrite(network.get(), &M::get_AncillaryRoleFieldName, &M::put_AncillaryRoleFieldName, column);
      Rewrite(network.get(), &M::get_EnabledFieldName, &M::put_EnabledFieldName, column);
    }
  });
}

void Requalifier::TablePart(IDEGdbTable2* table) const {
  if (!table) return;
  const auto column = [this](std::u16string& name) { return ColumnName(name); };
  ComPtr<IFields> fields;
  table->get_Fields(fields.put());
  const bool fields_changed = FieldList(fields.get());
  if (fields_changed) table->putref_Fields(fields.get());
  bool subtype_changed = false;
  Rewrite(table, &IDEGdbTable2::get_SubtypeFieldName, &IDEGdbTable2::put_SubtypeFieldName,
          [&](std::u16string& name) { return subtype_changed = ColumnName(name); });
  BString subtype_field;
  table->get_SubtypeFieldName(&subtype_field);
  if (!subtype_field.empty() && (fields_changed || subtype_changed)) {
    ComPtr<IArray> subtypes;
    table->get_Subtypes(subtypes.put());
    Subtypes(subtypes.get());
  }
  ComPtr<IIndexes> indexes;
  table->get_Indexes(indexes.put());
  if (Indexes(indexes.get())) table->putref_Indexes(indexes.get());
  Rewrite(table, &IDEGdbTable2::get_OIDFieldName, &IDEGdbTable2::put_OIDFieldName, column);
  Rewrite(table, &IDEGdbTable2::get_AliasName, &IDEGdbTable2::put_AliasName,
          [this](std::u16string& name) { return TableName(name); });
  Rewrite(table, &IDEGdbTable2::get_GlobalIDFieldName, &IDEGdbTable2::put_GlobalIDFieldName, column);
  Rewrite(table, &IDEGdbTable2::get_RasterFieldName, &IDEGdbTable2::put_RasterFieldName, column);
  ComPtr<IStringArray> names;
  table->get_RelationshipClassNames(names.put());
  if (NameList(names.get())) table->putref_RelationshipClassNames(names.get());
  ComPtr<IArray> memberships;
  table->get_ControllerMemberships(memberships.put());
  Memberships(memberships.get());
  if (ComPtr<IDEGdbFeatureClass> feature_class = QueryOf<IDEGdbFeatureClass>(table)) {
    Rewrite(feature_class.get(), &IDEGdbFeatureClass::get_ShapeFieldName, &IDEGdbFeatureClass::put_ShapeFieldName,
            column);
  }
}

// Whether a weight association's field is rewritten: not when stripping and it is the length field of the
// feature class its table names.
bool Requalifier::RewritesWeightField(GdbWeightAssociationNames* association) const {
  if (!root_) return true;
  BString table;
  association->get_TableName(&table);
  ComPtr<IDEGdbFeatureClass> feature_class = FindFeatureClassByName(root_, table.view());
  std::u16string reduced = Text(table);
  if (!feature_class && TableName(reduced)) feature_class = FindFeatureClassByName(root_, reduced);
  if (!feature_class) return true;
  BString length, field;
  feature_class->get_LengthFieldName(&length);
  association->get_FieldName(&field);
  return CompareNoCase(length.view(), field.view()) != 0;
}

void Requalifier::Network(IDEGeometricNetwork* network) const {
  ComPtr<IStringArray> names;
  network->get_FeatureClassNames(names.put());
  if (NameList(names.get())) network->put_FeatureClassNames(names.get());
  const auto table = [this](std::u16string& name) { return TableName(name); };
  Rewrite(network, &IDEGeometricNetwork::get_OrphanJunctionFeatureClassName,
          &IDEGeometricNetwork::put_OrphanJunctionFeatureClassName, table);
  ComPtr<IArray> associations;
  network->get_WeightAssociations(associations.put());
  ForEachMember<GdbWeightAssociationNames>(associations.get(), [&](GdbWeightAssociationNames* association) {
    if (RewritesWeightField(association)) {
      Rewrite(association, &GdbWeightAssociationNames::get_FieldName, &GdbWeightAssociationNames::put_FieldName,
              [this](std::u16string& name) { return ColumnName(name); });
    }
    Rewrite(association, &GdbWeightAssociationNames::get_TableName, &GdbWeightAssociationNames::put_TableName, table);
  });
}

HRESULT Requalifier::RelationshipClass(IDataElement* element) const {
  ComPtr<IDERelationshipClassEx> relationship = QueryOf<IDERelationshipClassEx>(element);
  if (!relationship) return S_OK;
  ComPtr<IStringArray> names;
  relationship->get_DestinationClassNames(names.put());
  if (NameList(names.get())) relationship->put_DestinationClassNames(names.get());
  relationship->get_OriginClassNames(names.put());
  if (NameList(names.get())) relationship->put_OriginClassNames(names.get());
  VARIANT_BOOL attributed = VARIANT_FALSE;
  taldRelCardinality cardinality{};
  relationship->get_IsAttributed(&attributed);
  relationship->get_Cardinality(&cardinality);
  if (attributed == VARIANT_TRUE || cardinality == 3) TablePart(QueryOf<IDEGdbTable2>(element).get());
  ComPtr<IArray> keys;
  relationship->get_DestinationClassKeys(keys.put());
  ClassKeys(keys.get());
  relationship->get_OriginClassKeys(keys.put());
  ClassKeys(keys.get());
  return S_OK;
}

// Kinds the walk does not know are handed to the workspace extension that handles them.
HRESULT Requalifier::ByProvider(IDEDataset* element) const {
  ComPtr<IUnknown> workspace = QueryOf<GdbWorkspace>(syntax_).Query<IUnknown>();
  if (!workspace) workspace = workspace_;
  ComPtr<WorkspaceExtensionManager> manager = workspace.Query<WorkspaceExtensionManager>();
  if (!manager) return S_FALSE;
  taldDatasetType type = taldDTAny;
  element->get_DatasetType(&type);
  LONG count = 0;
  manager->get_ExtensionCount(0, -1, &count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> extension;
    if (FAILED(manager->get_Extension(i, 0, -1, extension.put()))) continue;
    ComPtr<DataElementProvider> provider = extension.Query<DataElementProvider>();
    VARIANT_BOOL supports = VARIANT_FALSE;
    if (!provider || provider->SupportsDatasetType(type, &supports) != S_OK || supports == VARIANT_FALSE) continue;
    ComPtr<ExtensionDatasetContainer> container = extension.Query<ExtensionDatasetContainer>();
    if (!container) return S_FALSE;
    ComPtr<IDataElement> data_element = QueryOf<IDataElement>(element);
    return Stripping() ? container->UnqualifyDataElement(data_element.get())
                       : container->QualifyDataElement(data_element.get());
  }
  return S_FALSE;
}

HRESULT Requalifier::Children(IArray* children) const {
  if (!children) return S_OK;
  LONG count = 0;
  children->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> child;
    children->get_Element(i, child.put());
    ComPtr<IDEDataset> dataset = child.Query<IDEDataset>();
    RETURN_IF_NULL(dataset.get(), E_INVALIDARG);
    RETURN_IF_FAILED(Element(dataset.get()));
  }
  return S_OK;
}

HRESULT Requalifier::Element(IDEDataset* element) const {
  ComPtr<IDataElement> data_element = QueryOf<IDataElement>(element);
  RETURN_IF_NULL(data_element.get(), E_INVALIDARG);
  Rewrite(data_element.get(), &IDataElement::get_Name, &IDataElement::put_Name,
          [this](std::u16string& name) { return TableName(name); });
  Rewrite(data_element.get(), &IDataElement::get_CatalogPath, &IDataElement::put_CatalogPath,
          [this](std::u16string& path) {
            CatalogPath(path);
            return true;
          });
  taldDatasetType type = taldDTAny;
  element->get_DatasetType(&type);
  ComPtr<IArray> children;
  switch (type) {
    case taldDTFeatureDataset:
      data_element->get_Children(children.put());
      return Children(children.get());
    case taldDTFeatureClass:
    case taldDTTable:
    case taldDTRasterCatalog:
      TablePart(QueryOf<IDEGdbTable2>(element).get());
      if (type != taldDTFeatureClass) return S_OK;
      data_element->get_Children(children.put());
      return Children(children.get());
    case taldDTGeometricNetwork:
      if (ComPtr<IDEGeometricNetwork> network = QueryOf<IDEGeometricNetwork>(element)) Network(network.get());
      return S_OK;
    case taldDTTopology:
      if (ComPtr<IDETopology> topology = QueryOf<IDETopology>(element)) {
        ComPtr<IStringArray> names;
        topology->get_FeatureClassNames(names.put());
        if (NameList(names.get())) topology->put_FeatureClassNames(names.get());
      }
      return S_OK;
    case taldDTRelationshipClass:
      return RelationshipClass(data_element.get());
    case taldDTRasterDataset:
      return S_OK;
    default:
      return ByProvider(element);
  }
}

}  // namespace tald
