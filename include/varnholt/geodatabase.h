// The geodatabase object model as the module sees it: what it reads from live workspaces, datasets, names, tables,
// rows, replicas and workspace extensions. Outside interfaces are named Gdb and their role, or their role alone.
// Slots the module never calls are kept as reserved places so that the known ones stay where callers expect them;
// where only the role of an operation is known, its place is ours.
#pragma once

#include "varnholt/enums.h"
#include "varnholt/geometry.h"
#include "varnholt/gp.h"
#include "varnholt/identity.h"

struct IArray;
struct IStringArray;
struct ILongArray;
struct IPropertySet;
struct IJSONObject;
struct IDataElement;
struct IGPReplicaDatasets;
struct GdbDataset;
struct GdbDatasetName;
struct GdbFeatureDataset;
struct GdbFeatureDatasetName;
struct GdbWorkspaceName;
struct GdbEnumObject;

// ---- Rows, fields and indexes ------------------------------------------------------------------------------------

struct IFields;
struct IDomain;

// One column of a table.
TALD_IID(IField, "{ECF5D743-2235-4BEE-84C0-261A63F6E5AA}");
struct IField : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Type(taldFieldType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  // Non-zero for a numeric or date field stored at high precision.
  virtual HRESULT STDMETHODCALLTYPE get_HighPrecision(LONG* high_precision) = 0;
};

// Changes a field in place; the qualifier renames fields through it.
TALD_IID(GdbFieldEdit, "{300AA631-B207-11D0-BECA-00805F7C4268}");
struct GdbFieldEdit : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved11() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved12() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved13() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved14() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved15() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved16() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved17() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved18() = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
};

// The columns of a table, in order.
TALD_IID(IFields, "{6B2072E3-23F7-11D1-89D8-006097AFF44E}");
struct IFields : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FieldCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Field(LONG index, IField** field) = 0;
  // A negative index when no field has that name.
  virtual HRESULT STDMETHODCALLTYPE FindField(BSTR name, LONG* index) = 0;
};

// The values of one row, by field index.
TALD_IID(IRowBuffer, "{C2CE92D2-A20A-4CB6-A014-05E681BC3792}");
struct IRowBuffer : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Value(LONG index, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) = 0;
};

// One index of a table.
TALD_IID(IIndex, "{29994CC2-B4FB-4CFB-B3FE-22D1FD1549B9}");
struct IIndex : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) = 0;
};

// Changes an index in place; the qualifier hands requalified fields back through it.
TALD_IID(GdbIndexEdit, "{2063FD02-4CE0-11D1-89DB-006097AFF44E}");
struct GdbIndexEdit : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Fields(IFields* fields) = 0;
};

// The indexes of a table, in order.
TALD_IID(IIndexes, "{00A0ABE1-9E4D-4284-AA06-3099D3B53406}");
struct IIndexes : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_IndexCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Index(LONG index, IIndex** value) = 0;
};

// What the host's geodatabase keeps of a field beyond the outside interfaces' slots. The name is IField's and
// GdbFieldEdit's; the type and precision flag are read through IField.
TALD_IID(GdbFieldDefinition, "{3B425887-6D0C-4C4F-A4F3-8119FAFC236A}");
struct GdbFieldDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_AliasName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AliasName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Type(taldFieldType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_HighPrecision(LONG high_precision) = 0;
  // The largest number of characters of a text field.
  virtual HRESULT STDMETHODCALLTYPE get_Length(LONG* length) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Length(LONG length) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Precision(LONG* precision) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Precision(LONG precision) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Scale(LONG* scale) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Scale(LONG scale) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsNullable(VARIANT_BOOL* nullable) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsNullable(VARIANT_BOOL nullable) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Editable(VARIANT_BOOL* editable) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Editable(VARIANT_BOOL editable) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Required(VARIANT_BOOL* required) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Required(VARIANT_BOOL required) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultValue(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefaultValue(VARIANT value) = 0;
  // The field's attribute domain, held as given; null when it has none.
  virtual HRESULT STDMETHODCALLTYPE get_Domain(IDomain** domain) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Domain(IDomain* domain) = 0;
};

// Builds a field list: fields are held as given, in the order added.
TALD_IID(GdbFieldsEdit, "{28A5A557-9714-4FCE-B4C1-8B5D48B72C21}");
struct GdbFieldsEdit : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE AddField(IField* field) = 0;
  // E_INVALIDARG for an index outside the list.
  virtual HRESULT STDMETHODCALLTYPE DeleteField(LONG index) = 0;
};

// What the host's geodatabase keeps of an index beyond its fields.
TALD_IID(GdbIndexDefinition, "{41924F49-BDC8-4AFE-98DD-61C1766AC381}");
struct GdbIndexDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsUnique(VARIANT_BOOL* unique) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsUnique(VARIANT_BOOL unique) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsAscending(VARIANT_BOOL* ascending) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsAscending(VARIANT_BOOL ascending) = 0;
};

// Builds an index list: indexes are held as given, in the order added.
TALD_IID(GdbIndexesEdit, "{88E77BA9-CD7A-4164-8929-9D9FA5164034}");
struct GdbIndexesEdit : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE AddIndex(IIndex* index) = 0;
  // E_INVALIDARG for an index outside the list.
  virtual HRESULT STDMETHODCALLTYPE DeleteIndex(LONG index) = 0;
};

// The geometry of a shape field: whether its shapes carry Z values and M values.
TALD_IID(GdbGeometryDef, "{A61FB483-94D6-4B3D-9721-D17538E3220B}");
struct GdbGeometryDef : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_HasZ(VARIANT_BOOL* has_z) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasM(VARIANT_BOOL* has_m) = 0;
};

// Sets whether a shape field's shapes carry Z and M; the host's schema builder uses it.
TALD_IID(GdbGeometryDefEdit, "{F22B88D1-6347-4102-AB0D-A786731C7E62}");
struct GdbGeometryDefEdit : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_HasZ(VARIANT_BOOL has_z) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_HasM(VARIANT_BOOL has_m) = 0;
};

// A field that holds shapes; null for a field of another kind.
TALD_IID(GdbGeometryField, "{3295F34C-FC6C-45F3-9CE8-4908E744B61D}");
struct GdbGeometryField : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_GeometryDef(GdbGeometryDef** definition) = 0;
};

// The indexes of a table that cover a field, by the field's name; null when none does.
TALD_IID(GdbIndexesByField, "{9BA11833-5641-4B80-8BA6-06735EC0B809}");
struct GdbIndexesByField : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE FindIndexesByFieldName(BSTR field_name, GdbEnumObject** indexes) = 0;
};

// The flag an index reports to the spatial-index scan; a set flag ends the scan.
TALD_IID(GdbIndexFlag, "{71FCACD9-BFF1-46CF-9952-8F87033F3D77}");
struct GdbIndexFlag : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Flag(VARIANT_BOOL* flag) = 0;
};

// The name of a table, as a delayed index load remembers it; the module only holds it.
TALD_IID(ITableName, "{6B98BE17-30AC-4BBF-A9C8-BBB13CA148FF}");
struct ITableName : IUnknown {};

// The contingent values of a table; the module only holds and passes them.
TALD_IID(IContingentValueSet, "{FDABECFC-38DA-48BE-8523-A28F1C891148}");
struct IContingentValueSet : IUnknown {};

// An attribute domain of the geodatabase.
TALD_IID(IDomain, "{DF18FE0A-84BA-11D2-AB61-000000000000}");
struct IDomain : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved11() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved12() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
};

// Rule and weight objects that elements hold, persist and hand back; the module only asks whether they answer,
// and the mapper reads a weight's identifier.
TALD_IID(GdbRelationshipRule, "{EB3B2F82-7E5C-11D2-AAB5-00C04FA37B82}");
struct GdbRelationshipRule : IUnknown {};
TALD_IID(GdbConnectivityRule, "{F366A3FA-5362-11D2-AB1B-000000000000}");
struct GdbConnectivityRule : IUnknown {};
TALD_IID(GdbNetworkWeight, "{027E7415-981B-11D1-B264-0000F878229E}");
struct GdbNetworkWeight : IUnknown {
  // The identifier by which a network's weight associations name their weight.
  virtual HRESULT STDMETHODCALLTYPE get_WeightID(LONG* id) = 0;
};
TALD_IID(GdbWeightAssociation, "{19BDC490-6201-11D1-B255-0000F878229E}");
struct GdbWeightAssociation : IUnknown {};
TALD_IID(GdbTopologyRule, "{A53B59A5-2EFC-41C4-9769-C0FAA13E62E9}");
struct GdbTopologyRule : IUnknown {};

// The coded-value domain of the geodatabase; the module names it when it describes a failure of its own domains.
TALD_IID(GdbCodedValueDomain, "{FCB6BF33-475D-11D2-9932-0000F80372B4}");
struct GdbCodedValueDomain : IUnknown {};

// The table and field a network weight is associated with.
TALD_IID(GdbWeightAssociationNames, "{13D15D40-1119-11D2-B284-0000F878229E}");
struct GdbWeightAssociationNames : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_TableName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TableName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FieldName(BSTR name) = 0;
};

// ---- The host's geodatabase objects: what they keep beyond the slots above -------------------------------------

// The parts of an attribute domain that every kind has; the name is read through IDomain.
TALD_IID(GdbDomainDefinition, "{B285459D-A687-4166-8D89-362B8F9622D0}");
struct GdbDomainDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Owner(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Owner(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MergePolicy(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MergePolicy(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SplitPolicy(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SplitPolicy(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FieldType(taldFieldType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FieldType(taldFieldType type) = 0;
};

// The codes of a coded-value domain, in the order added; each a name and a value.
TALD_IID(GdbCodedValues, "{7E901851-FF92-4F1A-AABA-77F8D059C775}");
struct GdbCodedValues : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_CodeCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Code(LONG index, BSTR* name, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddCode(BSTR name, VARIANT value) = 0;
  // E_INVALIDARG for an index outside the list.
  virtual HRESULT STDMETHODCALLTYPE DeleteCode(LONG index) = 0;
};

// The range of a range domain.
TALD_IID(GdbRangeDomain, "{CA898BA8-4F3B-435A-8208-BA4C3E08191A}");
struct GdbRangeDomain : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_MinValue(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MinValue(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MaxValue(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MaxValue(VARIANT value) = 0;
};

// Which subtypes of an origin and a destination class a relationship rule lets relate, and how many of each.
TALD_IID(GdbRelationshipRuleDefinition, "{FF6C4AD7-E4AD-42BB-AF86-9A37456B8D14}");
struct GdbRelationshipRuleDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_OriginClassID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_OriginClassID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OriginSubtypeCode(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_OriginSubtypeCode(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DestinationClassID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DestinationClassID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DestinationSubtypeCode(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DestinationSubtypeCode(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OriginMinimumCardinality(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_OriginMinimumCardinality(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OriginMaximumCardinality(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_OriginMaximumCardinality(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DestinationMinimumCardinality(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DestinationMinimumCardinality(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DestinationMaximumCardinality(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DestinationMaximumCardinality(LONG value) = 0;
};

// Which edges connect at which junctions: Kind 1 joins an edge to a junction, 2 two edges through a junction.
TALD_IID(GdbConnectivityRuleDefinition, "{811504FB-2A60-456C-B2FF-8C30CE8023D9}");
struct GdbConnectivityRuleDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Kind(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Kind(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FromClassID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FromClassID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FromSubtypeCode(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FromSubtypeCode(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ToClassID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ToClassID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ToSubtypeCode(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ToSubtypeCode(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_JunctionClassID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_JunctionClassID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_JunctionSubtypeCode(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_JunctionSubtypeCode(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsDefaultJunction(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsDefaultJunction(VARIANT_BOOL value) = 0;
};

// A weight of a network: its name, identifier, kind and, for a bit gate, its width.
TALD_IID(GdbNetworkWeightDefinition, "{39F0B0E8-4A0E-4CA0-9204-2EBA9678514D}");
struct GdbNetworkWeightDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WeightID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_WeightID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WeightType(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_WeightType(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_BitGateSize(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_BitGateSize(LONG value) = 0;
};

// The weight that a weight association gives its field; the table and field are GdbWeightAssociationNames'.
TALD_IID(GdbWeightAssociationDefinition, "{8C9E2263-7D61-451A-8EB5-B8D732888A66}");
struct GdbWeightAssociationDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_WeightID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_WeightID(LONG value) = 0;
};

// A rule of a topology between the subtypes of an origin and a destination class.
TALD_IID(GdbTopologyRuleDefinition, "{215633C5-DCE7-479D-8BEF-23726002CD8A}");
struct GdbTopologyRuleDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuleType(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuleType(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OriginClassID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_OriginClassID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OriginSubtype(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_OriginSubtype(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DestinationClassID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DestinationClassID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DestinationSubtype(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DestinationSubtype(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AllOriginSubtypes(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AllOriginSubtypes(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AllDestinationSubtypes(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AllDestinationSubtypes(VARIANT_BOOL value) = 0;
};

// How a raster dataset's cells are stored: compression, tiles and pyramids.
TALD_IID(GdbRasterStorageDefinition, "{C17195C3-8135-443B-AE66-CB865875F7CC}");
struct GdbRasterStorageDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_CompressionType(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CompressionType(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CompressionQuality(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CompressionQuality(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TileWidth(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TileWidth(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TileHeight(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TileHeight(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_PyramidLevel(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_PyramidLevel(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_PyramidResampling(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_PyramidResampling(LONG value) = 0;
};

// ---- Enumerations ------------------------------------------------------------------------------------------------

// Every enumeration of the object model: Reset, then Next until it answers anything but S_OK.
TALD_IID(GdbEnumObject, "{CF1DCAFD-E97B-4364-9D62-A40B4D3D55B5}");
struct GdbEnumObject : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Next(IUnknown** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
};

TALD_IID(GdbEnumDataset, "{4642BD19-A3D8-4C0D-ACE2-9D14185719B1}");
struct GdbEnumDataset : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Next(GdbDataset** dataset) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
};

TALD_IID(GdbEnumDatasetName, "{02E4D3AB-AC7D-4ADC-8E38-3BF4A68ED6DB}");
struct GdbEnumDatasetName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Next(GdbDatasetName** name) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
};

// The subtypes of a class as code and name.
TALD_IID(GdbEnumSubtype, "{99B96A5F-4F01-4C19-BECD-3507E0E4BB40}");
struct GdbEnumSubtype : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Next(LONG* code, BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
};

// ---- Workspaces ------------------------------------------------------------------------------------------------

// Any workspace object; the mapper asks it for the interfaces it needs.
using IWorkspace = IUnknown;

// A workspace of the geodatabase.
TALD_IID(GdbWorkspace, "{D4803EE1-79F4-11D0-97FC-0080C7F79481}");
struct GdbWorkspace : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ConnectionProperties(IPropertySet** properties) = 0;
  // The factory that opens workspaces of this kind; see GdbWorkspaceFactory.
  virtual HRESULT STDMETHODCALLTYPE get_WorkspaceFactory(IUnknown** factory) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetNames(taldDatasetType type, GdbEnumDatasetName** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_PathName(BSTR* path) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Type(taldWorkspaceType* type) = 0;
};

// The factory of a kind of workspace. It is called by position, never asked for by identifier.
TALD_IID(GdbWorkspaceFactory, "{F323D9ED-55F6-4D8E-A335-A3F585210323}");
struct GdbWorkspaceFactory : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Open(IPropertySet* connection, LONG window, IUnknown** workspace) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  // The factory's class identifier as an identifier object.
  virtual HRESULT STDMETHODCALLTYPE GetClassID(IUID** clsid) = 0;
};

// A workspace factory that also opens the workspace kept in a file.
TALD_IID(GdbWorkspaceFileFactory, "{AB48FA3B-B367-477A-A5FF-78ABAF15E2D9}");
struct GdbWorkspaceFileFactory : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE OpenFromFile(BSTR file_name, LONG window, IUnknown** workspace) = 0;
};

// The release of the geodatabase a workspace holds.
TALD_IID(GdbReleaseInfo, "{FE8F2FEC-85AE-11D4-A0CA-00C04F6BDD84}");
struct GdbReleaseInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentRelease(VARIANT_BOOL* current) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MajorVersion(LONG* version) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MinorVersion(LONG* version) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_BugfixVersion(LONG* version) = 0;
};

// The attribute domains of a workspace.
TALD_IID(GdbWorkspaceDomains, "{D80957F0-8883-11D2-AABB-00C04FA37B82}");
struct GdbWorkspaceDomains : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Domains(GdbEnumObject** domains) = 0;
};

// The SQL dialect of a workspace: how it qualifies and splits table and column names.
TALD_IID(GdbSQLSyntax, "{18E2854E-EDC8-11D2-AAEF-00C04FA37849}");
struct GdbSQLSyntax : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE QualifyTableName(BSTR database, BSTR owner, BSTR table, BSTR* full_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE ParseTableName(BSTR full_name, BSTR* database, BSTR* owner, BSTR* table) = 0;
  virtual HRESULT STDMETHODCALLTYPE ParseColumnName(BSTR full_name, BSTR* database, BSTR* owner, BSTR* table,
                                                    BSTR* column) = 0;
};

// The metadata document of a workspace, by kind and file.
TALD_IID(WorkspaceMetadataSource, "{C2B10C03-24F7-11D3-A641-0008C7D3AE50}");
struct WorkspaceMetadataSource : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetMetadata(LONG kind, BSTR file_name, IPropertySet** metadata) = 0;
};

// Components that add to the data elements of a workspace's datasets.
TALD_IID(WorkspaceContributorSource, "{8952BA51-E087-11D1-888E-0000F877762D}");
struct WorkspaceContributorSource : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Contributors(GdbEnumObject** contributors) = 0;
};

TALD_IID(DataElementContributor, "{1454044F-ADCC-4381-A9C3-FF279D0D0502}");
struct DataElementContributor : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Contribute(IDataElement* element) = 0;
};

// ---- Workspace extensions and data element providers ---------------------------------------------------------------

// The extensions of a workspace. The two integer arguments select which extensions count; callers pass -1 and 0.
TALD_IID(WorkspaceExtensionManager, "{5449C17C-F08A-4A7C-8BB3-554CDE0DDC4F}");
struct WorkspaceExtensionManager : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ExtensionCount(LONG selection, LONG flags, LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Extension(LONG index, LONG selection, LONG flags, IUnknown** extension) = 0;
};

// Finds a workspace extension by its identifier.
TALD_IID(WorkspaceExtensionFinder, "{B2119283-0CD1-11D4-9FAC-00C04F6BDF0C}");
struct WorkspaceExtensionFinder : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE FindExtension(IUID* id, IUnknown** extension) = 0;
};

// An extension, or a provider class, that builds and fills the data elements of the dataset kinds it handles.
TALD_IID(DataElementProvider, "{52469F9D-77E1-459F-89D0-D400B2E2495D}");
struct DataElementProvider : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE CreateDataElement(taldDatasetType type, IDataElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE RetrieveFullProperties(taldDatasetType type, IUnknown* dataset,
                                                           IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE SupportsDatasetType(taldDatasetType type, VARIANT_BOOL* supports) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE MakeDatasetName(IDataElement* element, IName** name) = 0;
};

// The datasets an extension keeps in a workspace, and the qualification of their elements.
TALD_IID(ExtensionDatasetContainer, "{162C1FDF-D785-4C97-8C67-C6CDE2F072BE}");
struct ExtensionDatasetContainer : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_DatasetNames(LONG type, GdbEnumDatasetName** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Datasets(LONG type, GdbEnumDataset** datasets) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE QualifyDataElement(IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE UnqualifyDataElement(IDataElement* element) = 0;
};

// Marks an extension whose datasets are not children of the workspace.
TALD_IID(ExcludedExtension, "{0E3DFD45-E217-445C-A4CC-72C8545E3F52}");
struct ExcludedExtension : IUnknown {};

// The datasets a class extension keeps beside a feature class.
TALD_IID(ClassExtensionDatasetSource, "{8B22787F-F0D2-4390-99D2-2D971861025B}");
struct ClassExtensionDatasetSource : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetNames(IUnknown* feature_class, GdbEnumDatasetName** names) = 0;
};

// Builds the name object of a dataset kind that an extension handles.
TALD_IID(NameBuilderExtension, "{C6411554-E9FF-4955-BAE9-96850D270F6B}");
struct NameBuilderExtension : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
  virtual HRESULT STDMETHODCALLTYPE MakeName(BSTR name, BSTR catalog_path, GUID catalog_type, LONG value1, LONG value2,
                                             BSTR text1, BSTR text2, IName** result) = 0;
};

// ---- Datasets --------------------------------------------------------------------------------------------------

// A dataset of the geodatabase.
TALD_IID(GdbDataset, "{2D04C042-7766-11D0-B77D-00805F7CED21}");
struct GdbDataset : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FullName(IName** name) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Subsets(GdbEnumDataset** subsets) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Workspace(IUnknown** workspace) = 0;
};

// A dataset with an extent and a spatial reference.
TALD_IID(GdbGeoDataset, "{34C20004-4D3C-11D0-92D8-00805F7C28B0}");
struct GdbGeoDataset : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** spatial_reference) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Extent(IEnvelope** extent) = 0;
};

// Marks datasets that have no extent of their own: they get an empty one.
TALD_IID(ExtentlessDataset, "{3BBB5833-CBDA-4F8D-9570-3CD12FEE3DA3}");
struct ExtentlessDataset : IUnknown {};
TALD_IID(ExtentlessDataset2, "{720A857D-45A9-4DBF-AA06-73715C654B01}");
struct ExtentlessDataset2 : IUnknown {};

TALD_IID(GdbVersionedObject, "{4A1FB361-B863-11D1-9CE7-0000F8780619}");
struct GdbVersionedObject : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsRegisteredAsVersioned(VARIANT_BOOL* registered) = 0;
};

// Marks a dataset versioned in branches.
TALD_IID(GdbVersioningModelMarker, "{7D14EFF1-5529-4247-93D7-426C5C59250E}");
struct GdbVersioningModelMarker : IUnknown {};

TALD_IID(GdbChangeTracking, "{5A6D0742-CD6B-4502-9251-AF9CB7ACAD51}");
struct GdbChangeTracking : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ChangeTracked(VARIANT_BOOL* tracked) = 0;
};

TALD_IID(ContingentValueSource, "{FF94BCE9-8D59-4A63-9276-B2B7281DF13C}");
struct ContingentValueSource : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ContingentValues(IContingentValueSet** values) = 0;
};

TALD_IID(GdbDatasetIdentity, "{0001DDE7-2E47-11D2-AA95-00C04FA37585}");
struct GdbDatasetIdentity : IUnknown {
  // The element the catalog keeps for the class; may be null.
  virtual HRESULT STDMETHODCALLTYPE get_CatalogDataElement(IDataElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetID(LONG* id) = 0;
};

// The data element a dataset keeps of itself, and the dataset that contains it.
TALD_IID(DataElementSource, "{5F636F00-4B3C-46EB-A684-C2D746357061}");
struct DataElementSource : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_DataElement(IUnknown** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Container(IUnknown** container) = 0;
};

TALD_IID(GdbFeatureDataset, "{D4803EE3-79F4-11D0-97FC-0080C7F79481}");
struct GdbFeatureDataset : IUnknown {};

// The classes of a network or topology.
TALD_IID(GdbClassContainer, "{3B439634-CFC3-11D1-AEAD-0000F80372B4}");
struct GdbClassContainer : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ClassCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Class(LONG index, IUnknown** object_class) = 0;
};

// A table or feature class: its identifier field, fields, indexes and class identifiers.
TALD_IID(GdbObjectClass, "{FCB01CB5-9F0B-11D0-BEC7-00805F7C4268}");
struct GdbObjectClass : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_HasOID(VARIANT_BOOL* has_oid) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OIDFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Indexes(IIndexes** indexes) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CLSID(IUID** clsid) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EXTCLSID(IUID** clsid) = 0;
};

TALD_IID(GdbObjectClassInfo, "{1AFCDB31-AC09-11D2-8A1E-006097AFF44E}");
struct GdbObjectClassInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ExtensionProperties(IPropertySet** properties) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ObjectClassID(LONG* id) = 0;
  // The relationship classes in which the class plays the given role (taldRelKeyRole).
  virtual HRESULT STDMETHODCALLTYPE get_RelationshipClasses(LONG role, GdbEnumObject** classes) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AliasName(BSTR* name) = 0;
};

TALD_IID(GdbOID64Info, "{A88F2DD1-A371-11D1-885C-0000F877762D}");
struct GdbOID64Info : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_HasOID64(VARIANT_BOOL* has_oid64) = 0;
};

TALD_IID(GdbGlobalIDInfo, "{310E1637-77D5-4847-9361-F98EEF1E5BAC}");
struct GdbGlobalIDInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_HasGlobalID(VARIANT_BOOL* has_global_id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_GlobalIDFieldName(BSTR* name) = 0;
};

TALD_IID(GdbRasterFieldInfo, "{90FB59F1-D310-11D5-9B74-0000F8780619}");
struct GdbRasterFieldInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_RasterFieldName(BSTR* name) = 0;
};

TALD_IID(GdbModelInfo, "{2D660904-1DBD-11D3-9F87-00C04F6BDD84}");
struct GdbModelInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ModelName(BSTR* name) = 0;
};

TALD_IID(GdbVersionedViewInfo, "{7B5E7005-329F-11D4-9FB9-00C04F6BDF0C}");
struct GdbVersionedViewInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_VersionedViewName(BSTR* name) = 0;
};

// The subtypes of a class and their defaults.
TALD_IID(GdbSubtypes, "{AEF78514-848F-11D2-AABA-00C04FA37B82}");
struct GdbSubtypes : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_HasSubtype(VARIANT_BOOL* has_subtype) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultSubtypeCode(LONG* code) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SubtypeFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultValue(LONG code, BSTR field_name, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Domain(LONG code, BSTR field_name, IDomain** domain) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved11() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved12() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved13() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Subtypes(GdbEnumSubtype** subtypes) = 0;
};

// The datasets of a workspace by the identifier the catalog gives each of them.
TALD_IID(GdbDatasetsByID, "{9909F1E7-1A2C-485C-8714-7EE299084843}");
struct GdbDatasetsByID : IUnknown {
  // S_FALSE and null when no dataset of the workspace has that identifier.
  virtual HRESULT STDMETHODCALLTYPE OpenDatasetByID(const GUID* id, IUnknown** dataset) = 0;
};

// The fields of the class a subtype source belongs to.
TALD_IID(GdbClassFields, "{1AFCDB32-AC09-11D2-8A1E-006097AFF44E}");
struct GdbClassFields : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) = 0;
};

// The class's definition as a JSON document.
TALD_IID(GdbJSONDefinition, "{4D7C5B77-45B0-44A7-A9ED-3FAC1F83E842}");
struct GdbJSONDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Definition(IJSONObject** definition) = 0;
};

TALD_IID(GdbAttributeRuleSource, "{E475A45E-5490-4B01-96BC-F79CE5E85870}");
struct GdbAttributeRuleSource : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_AttributeRules(GdbEnumObject** rules) = 0;
};

// What a field group of the host's geodatabase hands back of what GdbFieldGroup was given.
TALD_IID(GdbFieldGroupDefinition, "{4226AB96-B734-4A44-AA66-3C9B55BD0A51}");
struct GdbFieldGroupDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  // The group's own list, in the order the names were added.
  virtual HRESULT STDMETHODCALLTYPE get_FieldNames(IStringArray** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsEditingRestrictive(VARIANT_BOOL* restrictive) = 0;
};

// The field groups of a class, built by the mapper from the class's definition.
TALD_IID(GdbFieldGroupList, "{D258B0CA-B65A-46DE-BAC2-6CF382DB8503}");
struct GdbFieldGroupList : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE AddGroup(IUnknown* group) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Groups(IArray** groups) = 0;
};

TALD_IID(GdbFieldGroup, "{977D604F-E12F-4F35-B4BD-223D8B94279A}");
struct GdbFieldGroup : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsEditingRestrictive(VARIANT_BOOL restrictive) = 0;
};

// What a raster dataset of the host's geodatabase tells of itself; its data element provider reads it.
TALD_IID(GdbRasterDatasetInfo, "{9BB1B310-06CF-43FF-8C8C-8CAF5223C834}");
struct GdbRasterDatasetInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Format(BSTR* format) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CompressionType(BSTR* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SensorType(BSTR* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_BandCount(LONG* count) = 0;
};

// What a raster band of the host's geodatabase tells of itself; the pixel types are the band element's.
TALD_IID(GdbRasterBandInfo, "{379A7FB2-976C-4068-99E8-FA5B16277BF0}");
struct GdbRasterBandInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Width(LONG* width) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Height(LONG* height) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_PixelType(LONG* type) = 0;
  // VT_EMPTY when the band keeps no value for missing cells.
  virtual HRESULT STDMETHODCALLTYPE get_NoDataValue(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MeanCellWidth(double* width) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MeanCellHeight(double* height) = 0;
};

// A feature class: its geometry and the classes that control it.
TALD_IID(GdbFeatureClass, "{D4803EE6-79F4-11D0-97FC-0080C7F79481}");
struct GdbFeatureClass : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ShapeType(taldGeometryType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FeatureType(taldFeatureType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ShapeFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) = 0;
  // Null when the class keeps no area or length.
  virtual HRESULT STDMETHODCALLTYPE get_AreaField(IField** field) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LengthField(IField** field) = 0;
  // The source of the class's controller memberships; may be null. See GdbControllerList.
  virtual HRESULT STDMETHODCALLTYPE get_ControllerSource(IUnknown** source) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved11() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved12() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved13() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved14() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved15() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved16() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved17() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved18() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved19() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved20() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved21() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved22() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved23() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDataset(GdbFeatureDataset** feature_dataset) = 0;
};

TALD_IID(GdbSplitModelInfo, "{3C259299-B90F-44FA-917A-0CC46E224121}");
struct GdbSplitModelInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_SplitModel(taldSplitModel* model) = 0;
};

// A feature class's place in a topology.
TALD_IID(GdbTopologyClass, "{FB93B289-790E-42B6-9DD3-8F0C0728DA9F}");
struct GdbTopologyClass : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_IsInTopology(VARIANT_BOOL* in_topology) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Topology(IUnknown** topology) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Weight(double* weight) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_XYRank(LONG* rank) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ZRank(LONG* rank) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EventNotificationOnValidate(VARIANT_BOOL* notify) = 0;
};

// A feature class's geometric network; null when it has none.
TALD_IID(GdbNetworkClass, "{EE2896B0-5ED8-11D2-AA8A-00C04FA37B82}");
struct GdbNetworkClass : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_GeometricNetwork(IUnknown** network) = 0;
};

// The controllers of a feature class, and the membership each makes of it.
TALD_IID(GdbControllerList, "{23869B3A-1AD9-468B-9E52-6FDC3C261FDA}");
struct GdbControllerList : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ControllerCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Controller(LONG index, IUnknown** controller) = 0;
};

TALD_IID(GdbController, "{162ED925-3069-4480-85DE-FB44B511EF4D}");
struct GdbController : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE IsMember(taldDatasetType type, BSTR class_name, VARIANT_BOOL* member) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateMembership(IUnknown* feature_class, IUnknown** membership) = 0;
};

// A geometric network.
TALD_IID(GdbGeometricNetwork, "{DBFF01C2-5579-11D1-AE55-0000F80372B4}");
struct GdbGeometricNetwork : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_NetworkType(taldNetworkType* type) = 0;
  // May be null.
  virtual HRESULT STDMETHODCALLTYPE get_OrphanJunctionFeatureClass(IUnknown** feature_class) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ConnectivityRules(GdbEnumObject** rules) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDataset(GdbFeatureDataset** feature_dataset) = 0;
  // May be null.
  virtual HRESULT STDMETHODCALLTYPE get_LogicalNetwork(IUnknown** network) = 0;
};

// The schema of a logical network: weights, their associations and the fields of its classes.
TALD_IID(GdbLogicalNetworkSchema, "{5DB91DBB-AFB4-11D0-9CCD-00805F74D243}");
struct GdbLogicalNetworkSchema : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_WeightCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Weight(LONG index, IUnknown** weight) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WeightAssociations(LONG weight_id, GdbEnumObject** associations) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EnabledFieldName(LONG class_id, BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AncillaryRole(LONG class_id, taldNCAR* role, BSTR* field_name) = 0;
};

TALD_IID(GdbLogicalNetworkIdentity, "{B99D8DD0-5E39-11D2-B29F-0000F878229E}");
struct GdbLogicalNetworkIdentity : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_LogicalNetworkID(LONG* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FormatNumber(LONG* format) = 0;
};

// A topology.
TALD_IID(GdbTopology, "{C08348E2-5AC1-4D88-A2D0-B675317BB6CD}");
struct GdbTopology : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ClusterTolerance(double* tolerance) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ZClusterTolerance(double* tolerance) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MaxGeneratedErrorCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDataset(GdbFeatureDataset** feature_dataset) = 0;
};

TALD_IID(GdbTopologyRuleSource, "{B65D9FEE-6D67-47FD-AC13-06BDE90A1B34}");
struct GdbTopologyRuleSource : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_TopologyRules(GdbEnumObject** rules) = 0;
};

// A relationship class of the geodatabase.
TALD_IID(IRelationshipClass, "{22B00693-8895-11D2-8A0D-006097AFF44E}");
struct IRelationshipClass : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_OriginPrimaryKey(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DestinationPrimaryKey(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OriginForeignKey(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DestinationForeignKey(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OriginClass(IUnknown** object_class) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DestinationClass(IUnknown** object_class) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ForwardPathLabel(BSTR* label) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDataset(GdbFeatureDataset** feature_dataset) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_BackwardPathLabel(BSTR* label) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Cardinality(taldRelCardinality* cardinality) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Notification(taldRelNotification* notification) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsAttributed(VARIANT_BOOL* attributed) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsComposite(VARIANT_BOOL* composite) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RelationshipRules(GdbEnumObject** rules) = 0;
};

TALD_IID(GdbAttachmentInfo, "{79CE2129-71DB-422A-87D8-B6A3807B2062}");
struct GdbAttachmentInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_IsAttachmentRelationship(VARIANT_BOOL* attachment) = 0;
};

TALD_IID(GdbSplitPolicyInfo, "{C5919E1A-042C-49AD-BB89-0F12376C5A4C}");
struct GdbSplitPolicyInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_SplitPolicy(taldRSP* policy) = 0;
};

// ---- Names -------------------------------------------------------------------------------------------------------

// The name object of a dataset.
TALD_IID(GdbDatasetName, "{89E75917-C287-11D1-AA77-00C04FA33A15}");
struct GdbDatasetName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WorkspaceName(GdbWorkspaceName** workspace_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_WorkspaceName(GdbWorkspaceName* workspace_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SubsetNames(GdbEnumDatasetName** names) = 0;
};

// The name object of a workspace.
TALD_IID(GdbWorkspaceName, "{FADD975C-E36F-11D1-AA81-00C04FA33A15}");
struct GdbWorkspaceName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_PathName(BSTR* path) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WorkspaceFactoryProgID(BSTR* progid) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_WorkspaceFactoryProgID(BSTR progid) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WorkspaceFactory(IUnknown** factory) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ConnectionProperties(IPropertySet** properties) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Type(taldWorkspaceType* type) = 0;
};

// A later workspace name; slots 9 and 11 are those of GdbWorkspaceName.
TALD_IID(GdbWorkspaceName2, "{05FC30E9-3007-11D4-8140-00C04F686238}");
struct GdbWorkspaceName2 : GdbWorkspaceName {};

TALD_IID(GdbFeatureClassName, "{3C5BBE8F-C9C3-11D1-AA7C-00C04FA33A15}");
struct GdbFeatureClassName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ShapeType(taldGeometryType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ShapeType(taldGeometryType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDatasetName(GdbDatasetName** name) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_FeatureDatasetName(GdbDatasetName* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FeatureType(taldFeatureType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FeatureType(taldFeatureType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ShapeFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ShapeFieldName(BSTR name) = 0;
};

TALD_IID(GdbFeatureClassNameTopology, "{5B4B95C8-A6EF-4218-9E6E-5CD7605E1291}");
struct GdbFeatureClassNameTopology : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_TopologyName(GdbDatasetName* name) = 0;
};

TALD_IID(GdbGeometricNetworkName, "{CEB75D36-9A95-11D2-AACF-00C04FA37B82}");
struct GdbGeometricNetworkName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDatasetName(GdbDatasetName** name) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_FeatureDatasetName(GdbDatasetName* name) = 0;
};

TALD_IID(GdbTopologyName, "{505B6FDD-9E6E-42F9-B705-53355B2F1DEF}");
struct GdbTopologyName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDatasetName(GdbDatasetName** name) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_FeatureDatasetName(GdbDatasetName* name) = 0;
};

TALD_IID(GdbTopologyName2, "{EC5F9BA9-98A8-4633-B042-83933D1969D2}");
struct GdbTopologyName2 : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TopologyID(LONG id) = 0;
};

TALD_IID(GdbRelationshipClassName, "{311C2EE2-DA65-11D2-8A54-000000000000}");
struct GdbRelationshipClassName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDatasetName(GdbDatasetName** name) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_FeatureDatasetName(GdbDatasetName* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Cardinality(taldRelCardinality* cardinality) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Cardinality(taldRelCardinality cardinality) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Notification(taldRelNotification* notification) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsComposite(VARIANT_BOOL* composite) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsAttributed(VARIANT_BOOL* attributed) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsAttributed(VARIANT_BOOL attributed) = 0;
};

TALD_IID(GdbRasterBandName, "{BC25E121-168B-11D2-8D25-0000F8780535}");
struct GdbRasterBandName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_RasterDatasetName(GdbDatasetName** name) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_RasterDatasetName(GdbDatasetName* name) = 0;
};

// Names of dataset kinds of other modules that live in a feature dataset.
TALD_IID(GdbNetworkDatasetName, "{F0294B3E-F11D-4857-A932-B468F5ABC02B}");
struct GdbNetworkDatasetName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDatasetName(GdbDatasetName** name) = 0;
};
TALD_IID(GdbUtilityNetworkName, "{C2B01ACF-DF6D-4F61-8437-5FB07A0A02A9}");
struct GdbUtilityNetworkName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDatasetName(GdbDatasetName** name) = 0;
};
TALD_IID(GdbTraceNetworkName, "{316B7047-DFA5-4770-876C-FA92E1347201}");
struct GdbTraceNetworkName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDatasetName(GdbDatasetName** name) = 0;
};
TALD_IID(GdbLocationReferencingName, "{76F19D1D-BD61-4889-B9FC-C99AB8D90621}");
struct GdbLocationReferencingName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FeatureDatasetName(GdbDatasetName** name) = 0;
};

// What the host's name objects keep beyond the slots above. The dataset type of a new name is its class's.
TALD_IID(GdbDatasetNameDefinition, "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}");
struct GdbDatasetNameDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_Type(taldDatasetType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Notification(taldRelNotification notification) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsComposite(VARIANT_BOOL composite) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TopologyName(GdbDatasetName** name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TopologyID(LONG* id) = 0;
};

TALD_IID(GdbWorkspaceNameDefinition, "{045CB660-BC34-4F07-9A3D-9E9913B7B5D4}");
struct GdbWorkspaceNameDefinition : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_PathName(BSTR path) = 0;
  // The properties are held as given.
  virtual HRESULT STDMETHODCALLTYPE putref_ConnectionProperties(IPropertySet* properties) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Type(taldWorkspaceType type) = 0;
};

// Opens a dataset of a workspace by its kind and name; a dataset name opens itself through it.
// S_FALSE and null when the workspace holds no such dataset.
TALD_IID(GdbDatasetOpener, "{8E006036-7F78-4079-85A3-609B48F6953B}");
struct GdbDatasetOpener : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE OpenDataset(taldDatasetType type, BSTR name, IUnknown** dataset) = 0;
};

// Finds the parent of a name by kind; the object it hands out gives the feature dataset name in its slot 3.
TALD_IID(GdbParentNameSource, "{033D515E-0F94-4C23-8EB8-DAFF16B1F17B}");
struct GdbParentNameSource : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetParent(LONG kind, IUnknown** parent) = 0;
};

// What the caller may do with a dataset name; bit flags.
TALD_IID(DatasetNamePermissions, "{A867A185-C5CB-11D2-AAE2-00C04FA37849}");
struct DatasetNamePermissions : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Permissions(LONG* flags) = 0;
};

// Marks a dataset enumeration whose items are subsets of another dataset.
TALD_IID(SubsetEnumerationMarker, "{6F98B2E5-40BC-4894-9EE5-55AFC081CCE6}");
struct SubsetEnumerationMarker : IUnknown {};

// An item of the geodatabase catalog.
TALD_IID(GdbCatalogItem, "{27BF2455-F732-435B-9D90-A536B1BA726B}");
struct GdbCatalogItem : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DataElement(IDataElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved12() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved13() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value1(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value2(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text1(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text2(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CatalogPath(BSTR* path) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved19() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved20() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved21() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CatalogType(GUID* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved23() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved24() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved25() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved26() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved27() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved28() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved29() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
};

// ---- Catalog browsing ------------------------------------------------------------------------------------------

// A filter of the catalog's browser: which data elements it shows, by their element type text.
TALD_IID(GdbBrowseFilter, "{EDA1CBEB-1C2A-48B2-A70F-FB7C450087EE}");
struct GdbBrowseFilter : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* description) = 0;
  // VARIANT_FALSE for anything that is no data element.
  virtual HRESULT STDMETHODCALLTYPE CanDisplayObject(IUnknown* element, VARIANT_BOOL* can_display) = 0;
};

// ---- Replicas ----------------------------------------------------------------------------------------------------
// A live replica is read through several interfaces of one object; what each answers is listed in the order the
// replica values read it.

// The replicas a workspace holds, each a live replica object.
TALD_IID(GdbWorkspaceReplicas, "{71ADB2AF-5331-4988-8EA5-011853F2D661}");
struct GdbWorkspaceReplicas : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Replicas(GdbEnumObject** replicas) = 0;
  // S_FALSE and null when the workspace has no replica of that name (letter case aside).
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaByName(BSTR name, IUnknown** replica) = 0;
};

TALD_IID(GdbReplica, "{3B29C4B9-4989-4871-8006-57DCC67F59D9}");
struct GdbReplica : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ID(LONG* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_GUID(BSTR* guid) = 0;
  // 1 and 4 make a parent replica, any other code a child.
  virtual HRESULT STDMETHODCALLTYPE get_Kind(LONG* kind) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AccessType(LONG* access_type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CreationDate(DATE* date) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Version(BSTR* version) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MyGenerationNumber(LONG* number) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SibGenerationNumber(LONG* number) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SibMyGenerationNumber(LONG* number) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_State(LONG* state) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReconcilePolicy(LONG* policy) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasConflicts(VARIANT_BOOL* has_conflicts) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SibConnectionString(BSTR* connection) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Description(IUnknown** description) = 0;
};

TALD_IID(GdbReplica2, "{565E1B34-5579-4B90-8595-0BDE7EFF6315}");
struct GdbReplica2 : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_MyTime(VARIANT* time) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SibTime(VARIANT* time) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SibMyTime(VARIANT* time) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_InTransportFile(VARIANT_BOOL* in_transport) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ResolveDatasetNameConflicts(VARIANT_BOOL* resolve) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CreationDateUTC(VARIANT* date) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LastSyncDate(VARIANT* date) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ServiceName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OwnerName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReturnAttachments(VARIANT_BOOL* attachments) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** spatial_reference) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AttachmentsSyncDirection(LONG* direction) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaServerSibGen(LONGLONG* generation) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Direction(LONG* direction) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetNames(GdbEnumObject** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Archiving(IUnknown** archiving) = 0;
};

TALD_IID(GdbReplicaArchiving, "{A3213932-009D-4A49-AE5E-945F32E079F2}");
struct GdbReplicaArchiving : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_UseArchiving(VARIANT_BOOL* use_archiving) = 0;
};

// The description of a live replica: its model and workspace.
TALD_IID(GdbReplicaDescription, "{90EDE279-846F-4F58-A045-444376A42C52}");
struct GdbReplicaDescription : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ModelType(LONG* model_type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Workspace(IUnknown** workspace) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsPrivate(LONG index, VARIANT_BOOL* is_private) = 0;
};

TALD_IID(GdbReplicaDescriptionDetail, "{D4B64510-8010-46F6-A577-E46199580C45}");
struct GdbReplicaDescriptionDetail : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_IgnoreWhereClauseForDeletes(VARIANT_BOOL* ignore) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IgnoreEditsOutsideFilterForUpdates(VARIANT_BOOL* ignore) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_GeoTransformations(IGeoTransformations** transformations) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TargetType(LONG* target_type) = 0;
  // The replica datasets a description already had; may be null.
  virtual HRESULT STDMETHODCALLTYPE get_ExistingReplicaDatasets(IGPReplicaDatasets** datasets) = 0;
};

TALD_IID(GdbReplicaFilter, "{AA08B5AC-B67E-4E8B-9154-891C3CFFCBCE}");
struct GdbReplicaFilter : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_TransferRelatedObjects(VARIANT_BOOL* transfer) = 0;
  // -1 when the description does not hold the dataset.
  virtual HRESULT STDMETHODCALLTYPE FindDataset(BSTR table, BSTR database, BSTR owner, taldDatasetType type,
                                                LONG* index) = 0;
  // S_FALSE when the relationship class has no description of its own.
  virtual HRESULT STDMETHODCALLTYPE get_RelExtractDirection(BSTR table, BSTR database, BSTR owner, LONG* direction) = 0;
};

TALD_IID(GdbReplicaSpatialFilter, "{F0455780-BE29-46E4-A25A-459DCAFF6276}");
struct GdbReplicaSpatialFilter : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_QueryGeometry(IGeometry** geometry) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SpatialRelation(LONG* relation) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RowsType(LONG index, LONG* rows_type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_UseGeometry(LONG index, VARIANT_BOOL* use_geometry) = 0;
  // S_FALSE and empty when the dataset has no definition query.
  virtual HRESULT STDMETHODCALLTYPE get_DefQuery(LONG index, BSTR* query) = 0;
  // The selected rows: a selection set (GdbSelectionSet) or an enumeration of object identifiers (GdbOIDEnumeration);
  // null when the dataset has no selection.
  virtual HRESULT STDMETHODCALLTYPE get_Selection(LONG index, IUnknown** selection) = 0;
};

TALD_IID(GdbReplicaLayers, "{56D30DA3-F753-4B00-B6D7-21E8284C29B6}");
struct GdbReplicaLayers : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_LayerID(LONG index, LONG* layer_id) = 0;
};

// Object identifiers one by one; Next answers S_FALSE after the last. Identifiers may need 64 bits.
TALD_IID(GdbOIDEnumeration, "{40F7CB0D-C8A1-413E-9112-C7862DB1BEE1}");
struct GdbOIDEnumeration : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Next(LONGLONG* oid) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
};

// The rows selected in a dataset, as a set.
TALD_IID(GdbSelectionSet, "{A534EEE2-FAEA-47FB-88CD-EEDCD23CD2C8}");
struct GdbSelectionSet : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IDs(GdbOIDEnumeration** ids) = 0;
};

// The dataset name of a replica: its parts and its attachments.
TALD_IID(GdbReplicaDatasetName, "{853B8BA1-C5DD-4135-824E-B4EE9D0E8EAC}");
struct GdbReplicaDatasetName : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FullName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Owner(BSTR* owner) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Database(BSTR* database) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Type(taldDatasetType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetID(LONG* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TargetName(BSTR* name) = 0;
};

TALD_IID(GdbReplicaDatasetAttachments, "{D013C99C-22BE-4BB2-BE31-E3D3BF36EAEC}");
struct GdbReplicaDatasetAttachments : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_HasAttachments(VARIANT_BOOL* has_attachments) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsAttachment(VARIANT_BOOL* is_attachment) = 0;
};
