// Interfaces of the data elements, their data types and their helpers. One object answers every interface of a
// version chain (IDETable to IDEGdbTable7, for example) with one table, so a later version only appends slots.
#pragma once

#include "varnholt/enums.h"
#include "varnholt/geometry.h"
#include "varnholt/gp.h"
#include "varnholt/identity.h"

// Forward declarations are enough because this header only passes these types by pointer. Code
// that calls through such a pointer has to include the header that defines the interface; for the
// first four that is collections.h. They stand in the global namespace, as the interfaces do, and
// must not be moved into tald, where they would declare different types.
struct IArray;
struct IStringArray;
struct ILongArray;
struct IPropertySet;
struct IFields;
struct IIndexes;
struct ITableName;
struct IContingentValueSet;

// ---- The data element ----------------------------------------------------------------------------------------

// What every data element is: a named, typed description of a dataset at a catalog path, with its children.
TALD_IID(IDataElement, "{E2C87DF0-33D9-4A47-9B67-FA54B2FD7966}");
// IUnknown takes slots 0 to 2 of the method table, so the 18 methods here fill slots 3 to 20.
// Clients call by slot number: moving, removing or inserting a method makes those already built
// call the wrong one, with no compile error. A new operation therefore needs a new interface with
// its own identifier.
struct IDataElement : IUnknown {
  // By COM's rules a BSTR handed out belongs to the caller, who frees it with SysFreeString. A
  // BSTR passed to a setter stays the caller's, so an implementation that keeps the text must copy
  // it.
  virtual HRESULT STDMETHODCALLTYPE get_Type(BSTR* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Type(BSTR type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CatalogPath(BSTR* catalog_path) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CatalogPath(BSTR catalog_path) = 0;
  // An interface pointer handed out carries a reference that the caller releases. The array's
  // entries are typed as IUnknown and may be null, so a reader tests an entry and then queries it
  // for IDataElement.
  virtual HRESULT STDMETHODCALLTYPE get_Children(IArray** children) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Children(IArray* children) = 0;
  // VARIANT_TRUE is -1, not 1. Compare against VARIANT_FALSE, or convert explicitly: a C++ true
  // stored as it is becomes 1 and fails a test for equality with VARIANT_TRUE.
  virtual HRESULT STDMETHODCALLTYPE get_ChildrenExpanded(VARIANT_BOOL* expanded) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ChildrenExpanded(VARIANT_BOOL expanded) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MetadataRetrieved(VARIANT_BOOL* retrieved) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MetadataRetrieved(VARIANT_BOOL retrieved) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FullPropsRetrieved(VARIANT_BOOL* retrieved) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FullPropsRetrieved(VARIANT_BOOL retrieved) = 0;
  // The parts of the catalog path.
  virtual HRESULT STDMETHODCALLTYPE GetPath(BSTR* path) = 0;
  // None of the four path parts has a setter here; to change one, write a whole new path through
  // put_CatalogPath.
  virtual HRESULT STDMETHODCALLTYPE GetFile(BSTR* file) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBaseName(BSTR* base_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetExtension(BSTR* extension) = 0;
};

// The name objects of an element and of its parent, and setting the catalog path without side effects.
TALD_IID(IDataElementImpl, "{8A0EDD7A-516E-4615-A613-8A36C65145E8}");
// Derives from IUnknown, not from IDataElement, so a caller holding an element gets here by
// QueryInterface. A cast between the two pointers would call into the wrong table.
struct IDataElementImpl : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FullName(IName** full_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_FullName(IName* full_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FullParentName(IName** parent_name) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_FullParentName(IName* parent_name) = 0;
  // Takes the same argument as IDataElement::put_CatalogPath, so swapping the two calls compiles
  // but changes whether the side effects take place.
  virtual HRESULT STDMETHODCALLTYPE SetCatalogPath(BSTR catalog_path) = 0;
};

// The metadata document of an element or a workspace definition.
TALD_IID(IMetadata, "{5DE04A82-24E4-11D3-A641-0008C7D3AE50}");
// The document travels as an IPropertySet. A caller that wants the XML text queries that set for
// IXmlPropertySet and has to be ready for E_NOINTERFACE.
struct IMetadata : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Metadata(IPropertySet** metadata) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Metadata(IPropertySet* metadata) = 0;
  virtual HRESULT STDMETHODCALLTYPE Synchronize(taldMetadataSyncAction action, LONG interval) = 0;
};

// The typed collection of data elements.
TALD_IID(IDataElements, "{98252E86-5228-4BCE-8034-E07E0B2EBA94}");
// The operations are those of IArray but not in the same order. Here Remove, RemoveAll, Add and
// Insert take slots 5 to 8; in IArray slots 5 and 6 are Add and Insert, and 7 and 8 are Remove and
// RemoveAll. A pointer to one must never be reinterpreted as the other.
struct IDataElements : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  // Hands out an IDataElement directly, which spares the caller the query that an entry of IArray
  // needs.
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, IDataElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(IDataElement* element) = 0;
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, IDataElement* element) = 0;
};

// ---- Datasets --------------------------------------------------------------------------------------------------

// The properties of a dataset in a geodatabase.
TALD_IID(IDEDataset, "{29FBED10-A332-11D5-931B-0080C71A3226}");
// The first link of a chain: slots 3 to 9 are here, 10 and 11 in IDEDataset2, 12 to 15 in
// IDEDataset3, 16 and 17 in IDEDataset4. IDEDataset4 extends the same table, so a pointer to it
// also works as a pointer to the three older ones.
struct IDEDataset : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_DatasetType(taldDatasetType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DatasetType(taldDatasetType type) = 0;
  // The one property of this interface without a setter; put_CanVersion sets a different property.
  virtual HRESULT STDMETHODCALLTYPE get_Versioned(VARIANT_BOOL* versioned) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DSID(LONG* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DSID(LONG id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CanVersion(VARIANT_BOOL* can_version) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CanVersion(VARIANT_BOOL can_version) = 0;
};

TALD_IID(IDEDataset2, "{90532B92-762B-4D10-B2A7-C42C852991AD}");
// Single inheritance keeps the first ten slots identical to IDEDataset's. A second base class here
// would give the object another table and break the chain.
struct IDEDataset2 : IDEDataset {
  virtual HRESULT STDMETHODCALLTYPE get_ConfigurationKeyword(BSTR* keyword) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ConfigurationKeyword(BSTR keyword) = 0;
};

// Differs from IDEDataset2's identifier in a single byte.
TALD_IID(IDEDataset3, "{90532B92-762B-4D10-B2A7-C420852991AD}");
// As the two identifiers are so nearly equal, a comparison must cover all sixteen bytes, and a
// copied literal deserves a second look: a wrong digit still compiles.
struct IDEDataset3 : IDEDataset2 {
  virtual HRESULT STDMETHODCALLTYPE get_ChangeTracked(VARIANT_BOOL* tracked) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ChangeTracked(VARIANT_BOOL tracked) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_VersioningModel(taldVersioningModel* model) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_VersioningModel(taldVersioningModel model) = 0;
};

TALD_IID(IDEDataset4, "{FDF3EE57-C109-41AE-86B7-91C0CA5011F2}");
// Has its own flag beside IDEDataset3's ChangeTracked; the two are set by separate calls.
struct IDEDataset4 : IDEDataset3 {
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaTracked(VARIANT_BOOL* tracked) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaTracked(VARIANT_BOOL tracked) = 0;
};

// The oldest geodatabase release that can hold the dataset as described.
TALD_IID(IGeodatabaseVersionSupportImpl, "{43D4528B-764A-422B-B893-37590DFF6CEE}");
struct IGeodatabaseVersionSupportImpl : IUnknown {
  // A property with an input: the release to test goes in first, and the answer comes back through
  // the second argument.
  virtual HRESULT STDMETHODCALLTYPE get_IsSupportedAtGeodatabaseVersion(taldGeodatabaseVersion version,
                                                                        VARIANT_BOOL* supported) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) = 0;
};

// The extent and spatial reference of a geographic dataset.
TALD_IID(IDEGeoDataset, "{5ED64E50-A2F2-11D5-931B-0080C71A3226}");
// Not part of the IDEDataset chain. Both start at IUnknown, so the same slot number means
// different things in each, and the way from one to the other is QueryInterface.
struct IDEGeoDataset : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Extent(IEnvelope** extent) = 0;
  // The putref_ prefix is COM's mark for setting an object property by reference. A caller should
  // not count on being free to change the envelope afterwards without touching the element.
  virtual HRESULT STDMETHODCALLTYPE putref_Extent(IEnvelope* extent) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** spatial_reference) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_SpatialReference(ISpatialReference* spatial_reference) = 0;
};

// ---- Tables ------------------------------------------------------------------------------------------------------

// A table: object identifier, fields and indexes, then, version by version, the rest of its schema.
TALD_IID(IDETable, "{D7FCBB04-8E59-4FFB-9EE5-EC670AA892E0}");
// The longest chain of this header. IDETable has slots 3 to 6, IDEGdbTable 7 to 22, IDEGdbTable2
// 23 to 38, IDEGdbTable3 39 and 40, IDEGdbTable4 41 to 44, and the last three take two each, up to
// slot 50 in IDEGdbTable7. An object that answers the newest can serve the seven older identifiers
// with the same pointer.
struct IDETable : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_HasOID(VARIANT_BOOL* has_oid) = 0;
  // The flag and the field name are set by separate calls, and the interface does not tie them
  // together, so a caller that changes one has to think of the other.
  virtual HRESULT STDMETHODCALLTYPE put_HasOID(VARIANT_BOOL has_oid) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OIDFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_OIDFieldName(BSTR name) = 0;
};

TALD_IID(IDEGdbTable, "{F35FE0CF-D9FC-4172-81F8-20CE5A553AB1}");
// A caller holding an IDETable must query for this interface instead of casting down: the
// pointer's type says nothing about how far the table behind it reaches.
struct IDEGdbTable : IDETable {
  virtual HRESULT STDMETHODCALLTYPE get_Indexes(IIndexes** indexes) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Indexes(IIndexes* indexes) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Fields(IFields* fields) = 0;
  // Class identifiers as registry texts.
  virtual HRESULT STDMETHODCALLTYPE get_CLSID(BSTR* clsid) = 0;
  // As these are texts and not GUIDs, a caller that wants to create the class converts them first;
  // CLSIDFromString expects the braces.
  virtual HRESULT STDMETHODCALLTYPE put_CLSID(BSTR clsid) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EXTCLSID(BSTR* clsid) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_EXTCLSID(BSTR clsid) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ExtensionProperties(IPropertySet** properties) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_ExtensionProperties(IPropertySet* properties) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SubtypeFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SubtypeFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultSubtypeCode(LONG* code) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefaultSubtypeCode(LONG code) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Subtypes(IArray** subtypes) = 0;
  // The array is untyped, so the compiler accepts objects of another kind in it; a reader has to
  // query each entry for the interface it needs.
  virtual HRESULT STDMETHODCALLTYPE putref_Subtypes(IArray* subtypes) = 0;
};

TALD_IID(IDEGdbTable2, "{94BCAE52-2F1C-416D-835B-B206DA11F69B}");
// Adds 16 slots in one step, the same number as IDEGdbTable.
struct IDEGdbTable2 : IDEGdbTable {
  virtual HRESULT STDMETHODCALLTYPE get_AliasName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AliasName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ModelName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ModelName(BSTR name) = 0;
  // Relationship classes are listed by name, in an IStringArray, whereas the memberships below are
  // objects in an IArray.
  virtual HRESULT STDMETHODCALLTYPE get_RelationshipClassNames(IStringArray** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_RelationshipClassNames(IStringArray* names) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ControllerMemberships(IArray** memberships) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_ControllerMemberships(IArray* memberships) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasGlobalID(VARIANT_BOOL* has_global_id) = 0;
  // Goes with GlobalIDFieldName in the way HasOID goes with OIDFieldName: two independent settings
  // for one fact.
  virtual HRESULT STDMETHODCALLTYPE put_HasGlobalID(VARIANT_BOOL has_global_id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_GlobalIDFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_GlobalIDFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RasterFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RasterFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_VersionedViewName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_VersionedViewName(BSTR name) = 0;
};

TALD_IID(IDEGdbTable3, "{247DEB0C-3809-4949-8FFF-715F27CBC97A}");
// From here the chain grows in small steps. A client asks for the newest version it knows and
// falls back to an older one on E_NOINTERFACE.
struct IDEGdbTable3 : IDEGdbTable2 {
  virtual HRESULT STDMETHODCALLTYPE get_AttributeRules(IArray** rules) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_AttributeRules(IArray* rules) = 0;
};

TALD_IID(IDEGdbTable4, "{B199A821-BAA9-4CAD-8466-1AEAA473AD13}");
struct IDEGdbTable4 : IDEGdbTable3 {
  virtual HRESULT STDMETHODCALLTYPE get_CatalogID(GUID* id) = 0;
  // The GUID is passed by value, not by REFGUID. That is part of the binary signature, so turning
  // it into a reference would break built clients.
  virtual HRESULT STDMETHODCALLTYPE put_CatalogID(GUID id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FieldGroups(IArray** groups) = 0;
  // A plain put_, whereas AttributeRules one version earlier uses putref_. The method's name and
  // place are both part of the contract, so the two are not to be made alike.
  virtual HRESULT STDMETHODCALLTYPE put_FieldGroups(IArray* groups) = 0;
};

TALD_IID(IDEGdbTable5, "{8BF14C8F-7264-482A-99CE-5E2A75C8E7EE}");
struct IDEGdbTable5 : IDEGdbTable4 {
  virtual HRESULT STDMETHODCALLTYPE get_IsEnhancedAttachmentsTable(VARIANT_BOOL* enhanced) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsEnhancedAttachmentsTable(VARIANT_BOOL enhanced) = 0;
};

TALD_IID(IDEGdbTable6, "{00D995C9-1B85-4E23-ADD2-162F887F3FF3}");
// A client that stops at IDETable sees HasOID but not this flag, so code that cares about the
// width of object identifiers has to query up to this version.
struct IDEGdbTable6 : IDEGdbTable5 {
  virtual HRESULT STDMETHODCALLTYPE get_HasOID64(VARIANT_BOOL* has_oid64) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_HasOID64(VARIANT_BOOL has_oid64) = 0;
};

TALD_IID(IDEGdbTable7, "{15E8B324-175A-4F61-ACD7-7ECFE75007B0}");
// The newest version of the chain. Its identifiers travel as texts in a string list, not as GUID
// or IUID objects.
struct IDEGdbTable7 : IDEGdbTable6 {
  virtual HRESULT STDMETHODCALLTYPE get_ActivationExtensionIDs(IStringArray** ids) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_ActivationExtensionIDs(IStringArray* ids) = 0;
};

// Whether a table element is a lightweight Info variant, and the field infos such a variant carries.
TALD_IID(IDETableInfo, "{D4295E4E-01DE-4C31-96C0-1CEE76118616}");
// Whether the element is an Info variant can be read but not set.
struct IDETableInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_IsInfoElement(VARIANT_BOOL* is_info) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FieldInfos(IArray** field_infos) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_FieldInfos(IArray* field_infos) = 0;
};

// The fields that record who created and edited a row, and when. The deleted-by and deleted-at names follow from
// the versioning model.
TALD_IID(IDEEditorTracking, "{E80995A9-FF03-43E6-A4A7-DC263E681565}");
// Slots 3 to 16. Six properties have a setter; the two deleted-by names at the end do not.
struct IDEEditorTracking : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_EditorTrackingEnabled(VARIANT_BOOL* enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_EditorTrackingEnabled(VARIANT_BOOL enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CreatorFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CreatorFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CreatedAtFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CreatedAtFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EditorFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_EditorFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EditedAtFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_EditedAtFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsTimeInUTC(VARIANT_BOOL* in_utc) = 0;
  // Stored apart from the two date field names; setting it changes how their values are to be
  // read, not the names.
  virtual HRESULT STDMETHODCALLTYPE put_IsTimeInUTC(VARIANT_BOOL in_utc) = 0;
  // With no setter here, the way to influence this name and the next is the versioning model,
  // which IDEDataset3::put_VersioningModel sets.
  virtual HRESULT STDMETHODCALLTYPE get_DeletedByFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DeletedAtFieldName(BSTR* name) = 0;
};

// Indexes read only when first asked for, from the table they belong to.
TALD_IID(IDEDelayLoadIndex, "{333F6846-CE73-4BF5-ADA4-81FF2880968B}");
// The table is given first through DelayLoadIndexes; the reading is put off until the indexes are
// asked for, as through IDEGdbTable::get_Indexes. A failure to read them can therefore show up at
// that later call and not at this one.
struct IDEDelayLoadIndex : IUnknown {
  // Takes the name of a table, not an open table, so preparing an element does not require the
  // caller to have opened one.
  virtual HRESULT STDMETHODCALLTYPE DelayLoadIndexes(ITableName* table) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DelayLoadIndexesInfo(ITableName** table) = 0;
  // Lets a caller find out whether the indexes have been read before asking for them.
  virtual HRESULT STDMETHODCALLTYPE get_IndexesLoaded(VARIANT_BOOL* loaded) = 0;
};

// The fields left out of a table element's description.
TALD_IID(IDEFieldFiltering, "{787F6846-CE73-4BF5-ADA4-81FF2880968B}");
// Its identifier equals IDEDelayLoadIndex's after the first four digits, so a check on the ending
// of the GUID would take one for the other.
struct IDEFieldFiltering : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FieldFilteringEnabled(VARIANT_BOOL* enabled) = 0;
  // The switch is separate from the list of names: adding a name and turning the filter on are two
  // calls.
  virtual HRESULT STDMETHODCALLTYPE put_FieldFilteringEnabled(VARIANT_BOOL enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddFilteredFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE DeleteFilteredFieldName(BSTR name) = 0;
  // There is no setter for the list as a whole; names go in and out one at a time through the two
  // methods above.
  virtual HRESULT STDMETHODCALLTYPE get_FilteredFieldNames(IStringArray** names) = 0;
};

// The contingent values of a table: which field values may go together.
TALD_IID(IDETableContingentValues, "{E6AD963A-82F1-42C6-BA04-420D55D7CFB1}");
// The set is an object whose type is only declared here, so a caller that wants to look inside
// needs its own header.
struct IDETableContingentValues : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ContingentValues(IContingentValueSet** values) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ContingentValues(IContingentValueSet* values) = 0;
};

// ---- Feature classes ---------------------------------------------------------------------------------------------

// A feature class: its geometry and shape field, then, version by version, the rest.
TALD_IID(IDEFeatureClass, "{2C944211-D17C-45F4-89DA-AB37E95E6411}");
// A chain of its own beside the table chain: slots 3 to 14 here, 15 to 18 in IDEGdbFeatureClass,
// 19 and 20 in IDEGdbFeatureClass2, 21 and 22 in IDEGdbFeatureClass3. Fields and indexes are not
// in it; they are reached by a query for IDEGdbTable.
struct IDEFeatureClass : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ShapeType(taldGeometryType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ShapeType(taldGeometryType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FeatureType(taldFeatureType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FeatureType(taldFeatureType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ShapeFieldName(BSTR* name) = 0;
  // Names the field and nothing more. The geometry type, the Z and M flags and the spatial index
  // are set one by one, so a caller that fills the element sets each of them.
  virtual HRESULT STDMETHODCALLTYPE put_ShapeFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasSpatialIndex(VARIANT_BOOL* has_index) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_HasSpatialIndex(VARIANT_BOOL has_index) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasZ(VARIANT_BOOL* has_z) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_HasZ(VARIANT_BOOL has_z) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasM(VARIANT_BOOL* has_m) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_HasM(VARIANT_BOOL has_m) = 0;
};

TALD_IID(IDEGdbFeatureClass, "{1FFD96A0-1158-4FB1-9081-1E8F0F801761}");
// Both properties are field names, texts that refer to the field list kept under IDEGdbTable; this
// interface does not check that such a field exists.
struct IDEGdbFeatureClass : IDEFeatureClass {
  virtual HRESULT STDMETHODCALLTYPE get_AreaFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AreaFieldName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LengthFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LengthFieldName(BSTR name) = 0;
};

TALD_IID(IDEGdbFeatureClass2, "{4C9CFB34-F815-4D29-8940-C49C459C1368}");
struct IDEGdbFeatureClass2 : IDEGdbFeatureClass {
  virtual HRESULT STDMETHODCALLTYPE get_IsCOGOEnabled(VARIANT_BOOL* enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsCOGOEnabled(VARIANT_BOOL enabled) = 0;
};

TALD_IID(IDEGdbFeatureClass3, "{61568101-96ED-4254-B6D5-FA6C7B7E2572}");
// The end of the chain: an IDEGdbFeatureClass3 pointer serves where one of its three predecessors
// is asked for.
struct IDEGdbFeatureClass3 : IDEGdbFeatureClass2 {
  virtual HRESULT STDMETHODCALLTYPE get_SplitModel(taldSplitModel* model) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SplitModel(taldSplitModel model) = 0;
};

// The extent as stored, before any computation the element does on the way out.
TALD_IID(IDEFeatureClassBaseImpl, "{E67F62EF-38BB-4490-9D51-EE49DEB59B61}");
// The counterpart of IDEGeoDataset::get_Extent, which may answer with a computed envelope. Code
// that copies or compares elements needs the stored one, or it would take a computed value for
// data.
struct IDEFeatureClassBaseImpl : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_RawExtent(IEnvelope** extent) = 0;
};

// A feature dataset; it has no operations of its own.
TALD_IID(IDEFeatureDataset, "{0111D945-785C-4E4D-88FB-BF925644A959}");
// With no methods beyond IUnknown's three, the answer to QueryInterface is the whole message:
// success says the element is a feature dataset.
struct IDEFeatureDataset : IUnknown {};

// ---- Relationship classes ------------------------------------------------------------------------------------

// A relationship class: its ends, keys, labels, cardinality and rules.
TALD_IID(IDERelationshipClassEx, "{DA5F6014-AFE5-4F1B-9E9C-BA117CD4E594}");
// Fourteen properties with a getter and a setter each fill slots 3 to 30; IDERelationshipClassEx2
// adds 31 and 32, IDERelationshipClassEx3 33 and 34.
struct IDERelationshipClassEx : IUnknown {
  // The getters hand out copies of the lists; the setters copy the given lists into the element's own.
  virtual HRESULT STDMETHODCALLTYPE get_OriginClassNames(IStringArray** names) = 0;
  // Because lists are copied both ways, adding a name to the list a getter handed out leaves the
  // element unchanged. To extend it, get the copy, add to it and pass it back here.
  virtual HRESULT STDMETHODCALLTYPE put_OriginClassNames(IStringArray* names) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DestinationClassNames(IStringArray** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DestinationClassNames(IStringArray* names) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OriginClassKeys(IArray** keys) = 0;
  // Keys are objects in an untyped array, while the class names above are texts; the two lists are
  // set separately for each end.
  virtual HRESULT STDMETHODCALLTYPE put_OriginClassKeys(IArray* keys) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DestinationClassKeys(IArray** keys) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DestinationClassKeys(IArray* keys) = 0;
  // KeyType and ClassKey are different properties with different enumerations, in spite of the
  // similar names.
  virtual HRESULT STDMETHODCALLTYPE get_KeyType(taldRelKeyType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_KeyType(taldRelKeyType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ClassKey(taldRelClassKey* key) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ClassKey(taldRelClassKey key) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsReflexive(VARIANT_BOOL* reflexive) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsReflexive(VARIANT_BOOL reflexive) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ForwardPathLabel(BSTR* label) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ForwardPathLabel(BSTR label) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_BackwardPathLabel(BSTR* label) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_BackwardPathLabel(BSTR label) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Cardinality(taldRelCardinality* cardinality) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Cardinality(taldRelCardinality cardinality) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Notification(taldRelNotification* notification) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Notification(taldRelNotification notification) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsAttributed(VARIANT_BOOL* attributed) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsAttributed(VARIANT_BOOL attributed) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsComposite(VARIANT_BOOL* composite) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsComposite(VARIANT_BOOL composite) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RelationshipRules(IArray** rules) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RelationshipRules(IArray* rules) = 0;
};

TALD_IID(IDERelationshipClassEx2, "{AED8F280-FE0E-4B19-9C2A-1A227CD72EEC}");
// Repeats none of the earlier methods; they are inherited, so the first 31 slots stay as they
// were.
struct IDERelationshipClassEx2 : IDERelationshipClassEx {
  virtual HRESULT STDMETHODCALLTYPE get_IsAttachmentRelationship(VARIANT_BOOL* attachment) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsAttachmentRelationship(VARIANT_BOOL attachment) = 0;
};

TALD_IID(IDERelationshipClassEx3, "{0DAD2C92-4F9A-46C8-948E-2CA31A1BE850}");
// The newest version, for which a client asks first if it needs the split policy.
struct IDERelationshipClassEx3 : IDERelationshipClassEx2 {
  virtual HRESULT STDMETHODCALLTYPE get_SplitPolicy(taldRSP* policy) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SplitPolicy(taldRSP policy) = 0;
};

// ---- Networks and topologies ---------------------------------------------------------------------------------

// A geometric network: its rules, weights, feature classes and snapping.
TALD_IID(IDEGeometricNetwork, "{ACDBE3C0-E303-43E1-8038-8B391692F267}");
// Twelve methods in slots 3 to 14, the getter before the setter; IDEGeometricNetwork2 goes on from
// slot 15 in the opposite order.
struct IDEGeometricNetwork : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ConnectivityRules(IArray** rules) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ConnectivityRules(IArray* rules) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_NetworkType(taldNetworkType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_NetworkType(taldNetworkType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OrphanJunctionFeatureClassName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_OrphanJunctionFeatureClassName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FeatureClassNames(IStringArray** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FeatureClassNames(IStringArray* names) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_NetworkWeights(IArray** weights) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_NetworkWeights(IArray* weights) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WeightAssociations(IArray** associations) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_WeightAssociations(IArray* associations) = 0;
};

// From here on each property's setter comes before its getter.
TALD_IID(IDEGeometricNetwork2, "{4169EF6E-9E94-45C2-AF70-509A62A0D1EC}");
// Slot 15 is put_UseZsForConnectivity and slot 16 its getter, and so on up to slot 22. Sorting the
// pairs into the usual order would make a built client's read land in the setter, with an address
// passed where a flag is expected.
struct IDEGeometricNetwork2 : IDEGeometricNetwork {
  virtual HRESULT STDMETHODCALLTYPE put_UseZsForConnectivity(VARIANT_BOOL use_zs) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_UseZsForConnectivity(VARIANT_BOOL* use_zs) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_XYSnapTolerance(double tolerance) = 0;
  // The XY and Z tolerances are separate properties; setting one through this interface says
  // nothing about the other.
  virtual HRESULT STDMETHODCALLTYPE get_XYSnapTolerance(double* tolerance) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ZSnapTolerance(double tolerance) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ZSnapTolerance(double* tolerance) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReduceNetworkConflicts(VARIANT_BOOL reduce) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReduceNetworkConflicts(VARIANT_BOOL* reduce) = 0;
};

// The logical network behind a geometric network element. The three options are kept for callers that set them;
// the element answers false and ignores what it is given.
TALD_IID(IGPLogicalNetworkImpl, "{CDBF17E6-AC7F-4795-A99C-099D638CC0E2}");
// Eighteen methods in slots 3 to 20. The order is getter then setter, except for NetworkWeights,
// where the setter has slot 17 and the getter slot 18.
struct IGPLogicalNetworkImpl : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_LogicalNetworkID(LONG* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LogicalNetworkID(LONG id) = 0;
  // The same signature as IDataElement::get_Name. In C++ a class that inherits both interfaces has
  // one function that overrides both, so the two can't return different texts unless something
  // stands between them.
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FormatNumber(LONG* format) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FormatNumber(LONG format) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Option1(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Option1(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Option2(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Option2(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Option3(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Option3(VARIANT_BOOL value) = 0;
  // Also shares its signature with IDEGeometricNetwork's getter, so one override answers for both
  // interfaces.
  virtual HRESULT STDMETHODCALLTYPE get_FeatureClassNames(IStringArray** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FeatureClassNames(IStringArray* names) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_NetworkWeights(IArray* weights) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_NetworkWeights(IArray** weights) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WeightAssociations(IArray** associations) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_WeightAssociations(IArray* associations) = 0;
};

// A topology: tolerances, rules and the feature classes it covers.
TALD_IID(IDETopology, "{2F5817AB-5C2F-4250-B515-D2BDCDB5FA84}");
// Ten methods in slots 3 to 12. What is missing here, such as the topology's identifier and its
// layer identifiers, is in IDETopologyImpl.
struct IDETopology : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ClusterTolerance(double* tolerance) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ClusterTolerance(double tolerance) = 0;
  // The Z tolerance has a pair of its own and does not follow from the one above.
  virtual HRESULT STDMETHODCALLTYPE get_ZClusterTolerance(double* tolerance) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ZClusterTolerance(double tolerance) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MaxGeneratedErrorCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MaxGeneratedErrorCount(LONG count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TopologyRules(IArray** rules) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TopologyRules(IArray* rules) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FeatureClassNames(IStringArray** names) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_FeatureClassNames(IStringArray* names) = 0;
};

// The rest of a topology; for the two identifiers the setter comes before the getter.
TALD_IID(IDETopologyImpl, "{E7CB1457-60F6-4D07-836C-ABF5E21EA12F}");
// LayerIDs is setter first as well: slots 3 to 6 hold the two identifiers, 7 and 8 the getter and
// setter of Properties, 9 the setter and 10 the getter of LayerIDs.
struct IDETopologyImpl : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_TopologyID(LONG id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TopologyID(LONG* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ParcelDatasetID(LONG id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ParcelDatasetID(LONG* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Properties(IPropertySet** properties) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Properties(IPropertySet* properties) = 0;
  // The identifiers come as an ILongArray, so each is a 32-bit integer; class names go through
  // IDETopology instead.
  virtual HRESULT STDMETHODCALLTYPE putref_LayerIDs(ILongArray* layer_ids) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LayerIDs(ILongArray** layer_ids) = 0;
};

// ---- Workspaces ----------------------------------------------------------------------------------------------

// A workspace: its kind, how to connect to it, its domains and its release.
TALD_IID(IDEWorkspace, "{C7B1FC10-308F-4FB5-890C-8B5293EAD096}");
// Slots 3 to 12; IDEWorkspace2 adds 13 to 16 and IDEWorkspace3 17 and 18.
struct IDEWorkspace : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_WorkspaceType(taldWorkspaceType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_WorkspaceType(taldWorkspaceType type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WorkspaceFactoryProgID(BSTR* progid) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_WorkspaceFactoryProgID(BSTR progid) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ConnectionString(BSTR* connection) = 0;
  // The connection can be given as a text here and as a property set below. The interface does not
  // say that setting one updates the other, so a caller should not rely on it.
  virtual HRESULT STDMETHODCALLTYPE put_ConnectionString(BSTR connection) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ConnectionProperties(IPropertySet** properties) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_ConnectionProperties(IPropertySet* properties) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Domains(IArray** domains) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Domains(IArray* domains) = 0;
};

TALD_IID(IDEWorkspace2, "{43C1D06B-0277-4B84-96F5-D4D3AB1173EA}");
// Read-only by design of the interface: the setters for these four values are in IDEWorkspaceImpl.
// The release is split into three numbers, so a comparison goes major, minor, bugfix in turn.
struct IDEWorkspace2 : IDEWorkspace {
  virtual HRESULT STDMETHODCALLTYPE get_MajorVersion(LONG* version) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MinorVersion(LONG* version) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_BugfixVersion(LONG* version) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentRelease(VARIANT_BOOL* current) = 0;
};

TALD_IID(IDEWorkspace3, "{E9D1755A-01AF-43D7-9C6C-B10EF3E6B785}");
// Unlike the version numbers one step earlier, the realm has its setter in the same interface.
struct IDEWorkspace3 : IDEWorkspace2 {
  virtual HRESULT STDMETHODCALLTYPE get_Realm(BSTR* realm) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Realm(BSTR realm) = 0;
};

// What the mapper fills in a workspace element beyond IDEWorkspace.
TALD_IID(IDEWorkspaceImpl, "{C57BDF4C-6969-4ECE-ADA2-011DE8732DB8}");
// Completes the four getters of IDEWorkspace2 with their setters. Code that fills a workspace
// element therefore needs two pointers to it, one from the IDEWorkspace chain and this one.
struct IDEWorkspaceImpl : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_MajorVersion(LONG version) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MinorVersion(LONG version) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_BugfixVersion(LONG version) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CurrentRelease(VARIANT_BOOL current) = 0;
  // Both the user and the highest rule identifier have getter and setter here, as the IDEWorkspace
  // chain offers neither.
  virtual HRESULT STDMETHODCALLTYPE get_User(BSTR* user) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_User(BSTR user) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MaxAttributeRuleID(LONG* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MaxAttributeRuleID(LONG id) = 0;
};

// ---- Rasters -----------------------------------------------------------------------------------------------------

// One band of a raster: its grid, pixels and attribute table.
TALD_IID(IDERasterBand, "{6CB0DAF7-1E85-4822-850A-297F0FB76B1F}");
// Eighteen methods in slots 3 to 20, with IDERasterBand2 adding 21 and 22.
struct IDERasterBand : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Width(LONG* width) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Width(LONG width) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Height(LONG* height) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Height(LONG height) = 0;
  // 0 "U1" to 12 "C128"; see the raster band element.
  virtual HRESULT STDMETHODCALLTYPE get_PixelType(LONG* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_PixelType(LONG type) = 0;
  // The caller owns the VARIANT it gets and releases it with VariantClear. Its type tag has to be
  // checked before the value is used, since the signature does not fix one.
  virtual HRESULT STDMETHODCALLTYPE get_NoDataValue(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_NoDataValue(VARIANT value) = 0;
  // The four cell-size methods are not in pairs: both getters come first, in slots 11 and 12, then
  // both setters, in 13 and 14, and height comes before width in each. As all take the same types,
  // a swapped pair compiles and silently exchanges the two sizes.
  virtual HRESULT STDMETHODCALLTYPE get_MeanCellHeight(double* height) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MeanCellWidth(double* width) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MeanCellHeight(double height) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MeanCellWidth(double width) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsInteger(VARIANT_BOOL* is_integer) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsInteger(VARIANT_BOOL is_integer) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TableType(taldRasterTable* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TableType(taldRasterTable type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_PrimaryField(LONG* field) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_PrimaryField(LONG field) = 0;
};

TALD_IID(IDERasterBand2, "{638D8014-8901-47CF-BB50-5790F3CEF350}");
// The fields of the band's attribute table arrive only with this version, so a caller holding an
// IDERasterBand has to query for it.
struct IDERasterBand2 : IDERasterBand {
  virtual HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Fields(IFields* fields) = 0;
};

// A raster catalog: the field that holds its rasters.
TALD_IID(IDERasterCatalog, "{8F9C9DC8-9AB1-49ED-B1CC-C6FBFDE09567}");
// The two signatures also occur in IDEGdbTable2. A class that inherits both interfaces implements
// them once, and the same field name is then seen through either.
struct IDERasterCatalog : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_RasterFieldName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RasterFieldName(BSTR name) = 0;
};

// A raster dataset: format, compression, sensor and bands.
TALD_IID(IDERasterDataset, "{533C75E5-7CA0-40B5-9B20-5F6C1D4B4019}");
// Slots 3 to 12, continued in IDERasterDataset2 by 13 to 16. Format, compression and sensor are
// free texts in the signature, so a misspelt value is not caught by the compiler.
struct IDERasterDataset : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Format(BSTR* format) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Format(BSTR format) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CompressionType(BSTR* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CompressionType(BSTR type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SensorType(BSTR* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SensorType(BSTR type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_BandCount(LONG* count) = 0;
  // The count can be set on its own; nothing in this interface hands out the bands, so it does not
  // prove how many band elements there are.
  virtual HRESULT STDMETHODCALLTYPE put_BandCount(LONG count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Permanent(VARIANT_BOOL* permanent) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Permanent(VARIANT_BOOL permanent) = 0;
};

TALD_IID(IDERasterDataset2, "{87B29FBF-ECD2-459A-BB5C-1B3FD49D767E}");
// Extends the table of IDERasterDataset; the storage definition is not on this chain but in
// IDERasterDatasetEx.
struct IDERasterDataset2 : IDERasterDataset {
  virtual HRESULT STDMETHODCALLTYPE get_DelegatedValidationText(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DelegatedValidationText(BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Properties(IPropertySet** properties) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Properties(IPropertySet* properties) = 0;
};

// How a raster dataset is stored, and its multidimensional description: objects the element holds and persists.
TALD_IID(IRasterStorageDef, "{30B9828A-85A6-4228-A7A4-7AFB8A9842CC}");
// Has no methods of its own, so a holder can keep it, pass it on and query it for other
// interfaces, but not look into it through this one.
struct IRasterStorageDef : IUnknown {};
TALD_IID(IMultidimensionalInfo, "{583C9454-50F0-4DEF-BAD5-C9B39ADD39D2}");
struct IMultidimensionalInfo : IUnknown {};

// How a raster dataset is stored.
TALD_IID(IDERasterDatasetEx, "{7622A8D7-7D51-4192-8FC6-74A4E10C6F9E}");
// In spite of its name it does not derive from IDERasterDataset: slot 3 is get_StorageDef here and
// get_Format there. A caller must query for it and can't reach it by a cast.
struct IDERasterDatasetEx : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_StorageDef(IRasterStorageDef** storage) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_StorageDef(IRasterStorageDef* storage) = 0;
};

// The multidimensional description of a raster; S_FALSE and null when there is none.
TALD_IID(IMultidimensionalInfoContainerPS, "{0D529CCC-16B4-43DD-903C-72BA0806356C}");
// S_FALSE passes SUCCEEDED, so a caller that tests only for failure goes on with a null pointer.
// Test the pointer as well, or compare with S_OK.
struct IMultidimensionalInfoContainerPS : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_MdInfo(IMultidimensionalInfo** info) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_MdInfo(IMultidimensionalInfo* info) = 0;
};

// ---- Server resources and catalog datasets ---------------------------------------------------------------------

// A resource of a server: its kind and address.
TALD_IID(IDEServerObject, "{97FCF277-10A5-4DCD-B098-8A3934A258A1}");
// Both values are texts. The kind given here is data that can be set, while the marker interfaces
// below are fixed by the object's class.
struct IDEServerObject : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_ServerObjectType(BSTR* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ServerObjectType(BSTR type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_URL(BSTR* url) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_URL(BSTR url) = 0;
};

// Markers of the server elements; they have no operations of their own.
TALD_IID(IDEGeoDataServer, "{D8DE3B6C-8231-43CA-A442-D6536B755B3F}");
// The empty interfaces differ in nothing but their identifiers. Passing the wrong IID to
// QueryInterface gives a valid pointer of the wrong meaning, because there is no method whose
// failure would show it.
struct IDEGeoDataServer : IUnknown {};
TALD_IID(IDEGeometryServer, "{CE77B268-A9F3-4454-8B91-9B24BCE35448}");
struct IDEGeometryServer : IUnknown {};
TALD_IID(IDEGlobeServer, "{37F862C8-BD6C-4840-A0E9-5F0B5CAADBBD}");
struct IDEGlobeServer : IUnknown {};
TALD_IID(IDEGPServer, "{10612C92-49BE-43B1-907D-81661A62DCB6}");
struct IDEGPServer : IUnknown {};
TALD_IID(IDEMapServer, "{1EA10704-31F3-4106-B8CA-CD30773FBD13}");
struct IDEMapServer : IUnknown {};

// A connection to a server; its name is the element's name.
TALD_IID(IDEServerConnection, "{668AFA47-33F8-4902-9737-72F01C5FC6C4}");
// Not derived from IDEServerObject. The URL getter happens to have slot 5 in both, but slot 3 is
// the name here and the object type there, so the two are not interchangeable.
struct IDEServerConnection : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_URL(BSTR* url) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_URL(BSTR url) = 0;
};

// A catalog dataset: whether it catalogues a geodatabase or a server.
TALD_IID(IDECatalogDataset, "{E34817DE-986C-41B2-A189-95B5F3B76817}");
// One enumerated value; the dataset's other integer is reached through IDECatalogDatasetImpl.
struct IDECatalogDataset : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_CatalogType(taldCatalogDatasetType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CatalogType(taldCatalogDatasetType type) = 0;
};

// A catalog dataset's integer that no interface of its own hands out; comparisons read it from the other object.
TALD_IID(IDECatalogDatasetImpl, "{FA87D5F5-4D70-4A24-8DBA-3489EEC22CE0}");
// The number in a Reserved name is its slot: 3 and 4 are held by these two, so get_Value lands in
// slot 5. Deleting them as unused would move get_Value to slot 3 and break callers.
struct IDECatalogDatasetImpl : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value(LONG* value) = 0;
};

// ---- Data types of the elements --------------------------------------------------------------------------------

// Creates the element that a tool's output of this type will be.
TALD_IID(IDataElementType, "{4926A958-7885-484C-811B-2C8B12B0C1A2}");
// The new element comes back with a reference that the caller releases. Since the result is typed
// as IDataElement, table or raster properties need a further query.
struct IDataElementType : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE CreateOutputDataElement(BSTR catalog_path, BSTR name, IDataElement** element) = 0;
};

// The catalog browsing filters that offer datasets of this type for opening and for saving.
TALD_IID(IGxFilterInfo, "{691BE63C-024F-4958-8F9B-D8252342E915}");
// The filters are handed out in untyped arrays, one for each purpose, and neither list can be set
// through this interface.
struct IGxFilterInfo : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_OpenGxObjectFilters(IArray** filters) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SaveGxObjectFilters(IArray** filters) = 0;
};

// Markers of the data types, one per kind and one per family; no operations of their own.
TALD_IID(IDEDatasetType, "{2EA85780-A626-11D5-931D-0080C71A3226}");
// The family markers and the kind markers are not related by inheritance: IDETableType does not
// derive from IDEDatasetType. A data type that belongs to a family has to answer the family's
// identifier as well as that of its own kind.
struct IDEDatasetType : IUnknown {};
TALD_IID(IDEGeoDatasetType, "{264D4C00-A628-11D5-931D-0080C71A3226}");
struct IDEGeoDatasetType : IUnknown {};
TALD_IID(IDETableType, "{694B287C-7297-4B99-BB59-C2DFAF48F6A0}");
struct IDETableType : IUnknown {};
TALD_IID(IDEFeatureClassType, "{47A096BB-F338-428A-A403-FF6E8DE9EF94}");
struct IDEFeatureClassType : IUnknown {};
TALD_IID(IDEFeatureDatasetType, "{BA97439E-9387-49F7-A43B-88ABB81CE0C0}");
struct IDEFeatureDatasetType : IUnknown {};
TALD_IID(IDEServerObjectType, "{F0600029-8EE8-4ACC-8AE9-F7791572807F}");
struct IDEServerObjectType : IUnknown {};
TALD_IID(IDEGeometricNetworkType, "{B4789B1D-FC20-446B-9A84-964491C6F6BA}");
struct IDEGeometricNetworkType : IUnknown {};
TALD_IID(IDERelationshipClassType, "{294E86C0-B012-4C11-9BD7-2DB0C2BBE637}");
// Tells the data type, not the element: the element of a relationship class answers
// IDERelationshipClassEx, and this interface belongs to the object that describes the type.
struct IDERelationshipClassType : IUnknown {};
TALD_IID(IDETopologyType, "{924FD381-F8F0-45C5-AAEA-34F2959770E6}");
struct IDETopologyType : IUnknown {};
TALD_IID(IDEWorkspaceType, "{D23FDD2B-1986-4359-AC2B-D7BF7D582C5E}");
struct IDEWorkspaceType : IUnknown {};
TALD_IID(IDERasterBandType, "{CD3998C0-A631-11D5-931D-0080C71A3226}");
struct IDERasterBandType : IUnknown {};
TALD_IID(IDERasterCatalogType, "{D3A432E3-8922-4835-9D23-400ABE0D36F6}");
struct IDERasterCatalogType : IUnknown {};
TALD_IID(IDERasterDatasetType, "{4A4A7C1E-7133-456B-85CF-47724861D8A3}");
struct IDERasterDatasetType : IUnknown {};
TALD_IID(IDEGeoDataServerType, "{878BA0F9-A1B9-4D80-9F50-B8E5C9071B24}");
// The server data types share the family marker IDEServerObjectType, so code that treats servers
// alike can query for that one and ask for the kind only where it matters.
struct IDEGeoDataServerType : IUnknown {};
TALD_IID(IDEGlobeServerType, "{DC951E00-7D11-4BCF-8D9B-B9B861354DAB}");
struct IDEGlobeServerType : IUnknown {};
TALD_IID(IDEGPServerType, "{A287264F-E612-4E00-B0BF-12FBA71A4F90}");
struct IDEGPServerType : IUnknown {};
TALD_IID(IDEMapServerType, "{9904715E-E833-45BE-9259-21E2278EAB13}");
struct IDEMapServerType : IUnknown {};
TALD_IID(IDEServerConnectionType, "{9EABF516-88A8-4F31-9693-785F23D94A34}");
struct IDEServerConnectionType : IUnknown {};

// ---- Helpers -------------------------------------------------------------------------------------------------

// Hands out the object a host parked in a DataElementHelper.
TALD_IID(IDataElementHelper, "{11DE55F8-84D3-4B69-B157-A1D969859FC2}");
// Reading and parking are two interfaces, so code that is given only this pointer sees no way to
// replace the object. By COM's rules the pointer handed out carries a reference for the caller to
// release.
struct IDataElementHelper : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_HeldObject(IUnknown** object) = 0;
};

// Parks an object in a DataElementHelper, without holding a reference to it.
TALD_IID(IDataElementHelperImpl, "{3E7C4F14-E1E1-4132-AD45-47B10514BB3B}");
struct IDataElementHelperImpl : IUnknown {
  // As the helper takes no reference, whoever parks the object has to keep it alive for as long as
  // the helper might hand it out; otherwise get_HeldObject would work on a pointer to a destroyed
  // object.
  virtual HRESULT STDMETHODCALLTYPE putref_HeldObject(IUnknown* object) = 0;
};
