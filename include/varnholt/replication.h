// Interfaces of the replication and offline-synchronisation values: replicas, their descriptions, datasets and
// options, sync replicas and datasets, the generate and sync parameters with their layer options, their typed
// collections, and the preplanned map area infos. Unless a comment says otherwise, each property's setter comes
// before its getter.
#pragma once

#include "varnholt/enums.h"
#include "varnholt/geometry.h"
#include "varnholt/identity.h"

// Declares the COM contracts by which replicas and offline copies are described, filled and read.
// An IGPReplica leads to its description, which holds the filter and the dataset collection; an
// IGPSyncReplica holds its filter and datasets directly. The generate and sync parameters each
// carry a collection of per-layer options. Numbered interfaces extend their base by inheritance,
// while those ending in Impl derive from IUnknown alone, so an object offering both is asked for
// them with QueryInterface. Slots follow declaration order, so a method moved, inserted or retyped
// in a published interface breaks compiled callers; additions need a new interface with its own
// IID.
struct ILongArray;
// IGPReplica takes and returns this type by pointer well before its full definition, so the name
// has to be known here. A pointer to an incomplete type is enough for a signature. Code that calls
// through the pointer, or converts it to IUnknown, needs the full definition further down, because
// the compiler learns only there that the type derives from IUnknown.
struct IGPReplicaDescription;
// The collection sits between a description and its single datasets: get_ReplicaDatasets on the
// description gives the collection, and get_Element on that gives one IGPReplicaDataset by its
// LONG index. The target name, IDs and parent names of a dataset belong to IGPReplicaDataset2, so
// a caller holding an element as the base type has to query for that interface before it can read
// them.
struct IGPReplicaDatasets;
// IGPSyncReplica uses this collection in putref_SyncDatasets and get_SyncDatasets before the
// collection is defined, so the declaration cannot be dropped without moving the definitions. Both
// the replica and each of its datasets have their own set of five generation properties, from
// ReplicaServerGen to ReplicaClientAcknowledgeUploadGen. They are LONGLONG, unlike the LONG
// generation numbers of IGPReplica: a value such as 2147483648 fits here but is one above what a
// LONG can hold, so code that carries generations across has to mind the width.
struct IGPSyncDatasets;
// IGPSyncGeodatabaseParams hands this collection over with put_LayerOptions or as the first
// argument of SetAll. The arguments of that SetAll do not follow the order of the properties:
// rollback_failure comes second and direction third, while the Direction property is declared
// before RollbackFailure. A direction exists at two levels, one on the parameters and one on each
// layer option, and the two are set separately.
struct IGPSyncLayerOptions;
// IGPGenerateGeodatabaseParams takes this collection with put_LayerOptions or as the first of the
// seven arguments of SetAll, which here do follow the order of the properties. The filter is split
// over two levels: the parameters hold one Extent for the whole request, while each layer option
// holds its own Where text, query option and UseGeometry flag. In the SetAll of a layer option,
// use_geometry and include_related stand side by side with the same VARIANT_BOOL type, so the
// compiler does not notice when they are swapped.
struct IGPGenerateLayerOptions;

// The 64-bit option flags of a replica's synchronisation.
TALD_INTERFACE(ISyncDataOptionsImpl, "{BCD9CFC7-3C96-48C5-ABE6-91029A4B94F2}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_SyncDataOptions(LONGLONG options) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SyncDataOptions(LONGLONG* options) = 0;
};

// The feature-service layer information of a replica or sync dataset, held while it runs.
TALD_INTERFACE(IReplicaFSLayerInfoImpl, "{93AAC4C6-B832-4C42-A2B8-2BE445E423C4}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE putref_LayerInfo(IUnknown* info) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LayerInfo(IUnknown** info) = 0;
};

// ---- Replicas --------------------------------------------------------------------------------------------------

// One geodatabase replica: identity, role, generations, state and its description. The three times
// are read before they are set.
TALD_INTERFACE(IGPReplica, "{A64E67F0-91D2-4B3F-8553-BC9F641CBC37}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE InitFromReplica(IUnknown* replica) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_GUID(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_GUID(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Role(taldReplicaRole value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Role(taldReplicaRole* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AccessType(taldReplicaAccessType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AccessType(taldReplicaAccessType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CreationDate(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CreationDate(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaVersion(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaVersion(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MyGenerationNumber(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MyGenerationNumber(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SibGenerationNumber(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SibGenerationNumber(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SibMyGenerationNumber(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SibMyGenerationNumber(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaState(taldReplicaState value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaState(taldReplicaState* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SibConnectionString(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SibConnectionString(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_Description(IGPReplicaDescription* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Description(IGPReplicaDescription** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReconcilePolicy(taldReconcilePolicyType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReconcilePolicy(taldReconcilePolicyType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_HasConflicts(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasConflicts(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_UseArchiving(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_UseArchiving(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MyTime(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_MyTime(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SibTime(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SibTime(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SibMyTime(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SibMyTime(VARIANT value) = 0;
};

// Inherits the whole table of IGPReplica and adds to its end, so a pointer to this interface also
// serves as an IGPReplica. The base fills slots 3 to 41 after IUnknown, which puts
// put_InTransportFile at slot 42 and the last getter at 59, and IGPReplica3 goes on from 60. One
// method added to IGPReplica would therefore move every slot of both derived interfaces.
// CreationDateUTC is a property of its own beside the CreationDate of the base, with a separate
// setter. Dates travel as VARIANT, so a reader has to check the variant's type before using it as
// a date.
TALD_INTERFACE(IGPReplica2, "{8F62B35A-0821-4B11-92EE-F5A8253B40B6}") : IGPReplica {
  virtual HRESULT STDMETHODCALLTYPE put_InTransportFile(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_InTransportFile(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ResolveDatasetNameConflicts(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ResolveDatasetNameConflicts(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CreationDateUTC(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CreationDateUTC(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LastSyncDate(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LastSyncDate(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ServiceName(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ServiceName(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_OwnerName(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OwnerName(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReturnAttachments(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReturnAttachments(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_SpatialReference(ISpatialReference* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AttachmentsSyncDirection(taldAttachmentsSyncDirection value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AttachmentsSyncDirection(taldAttachmentsSyncDirection* value) = 0;
};

// The target type and geo transformations are those of the held description.
TALD_INTERFACE(IGPReplica3, "{673E678C-F9F1-45E5-AA50-3D7A1DF5A116}") : IGPReplica2 {
  virtual HRESULT STDMETHODCALLTYPE put_TargetType(taldReplicaTargetType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TargetType(taldReplicaTargetType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaServerSibGen(LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaServerSibGen(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_GeoTransformations(IGeoTransformations* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_GeoTransformations(IGeoTransformations** value) = 0;
  // Always 0.
  virtual HRESULT STDMETHODCALLTYPE get_ReservedValue(LONG* value) = 0;
};

// The typed collection of replicas.
TALD_INTERFACE(IGPReplicas, "{12AE744E-EB1D-46F5-8E94-650EA55BC9F9}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, IGPReplica** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(IGPReplica* item) = 0;
  // -1 or the count appends.
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, IGPReplica* item) = 0;
};

// ---- Replica datasets ---------------------------------------------------------------------------------------

// One dataset of a replica and the rows it brings.
TALD_INTERFACE(IGPReplicaDataset, "{7B913E1B-4DE7-4D37-82FC-81E458964CD6}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DatasetType(taldDatasetType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetType(taldDatasetType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RowsType(taldRowsType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RowsType(taldRowsType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsPrivate(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsPrivate(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_UseGeometry(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_UseGeometry(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefQuery(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefQuery(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_SelectionIDs(ILongArray* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SelectionIDs(ILongArray** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RelExtractDirection(taldRelExtractDirection value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RelExtractDirection(taldRelExtractDirection* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RelOriginClass(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RelOriginClass(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RelDestinationClass(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RelDestinationClass(BSTR* value) = 0;
};

// Extends the base dataset, whose ten property pairs fill slots 3 to 22, so put_TargetName is slot
// 23 and the last getter slot 32. TargetName is separate from the Name of the base, and setting
// one is a different call from setting the other. DatasetID and LayerID are two different numbers
// of the same LONG type, so the compiler does not notice when they are exchanged. IGPSyncDataset
// has properties with these same two names but is not related by inheritance, so values are
// carried between the two kinds of dataset property by property.
TALD_INTERFACE(IGPReplicaDataset2, "{A2FF6696-842F-442D-A5B4-03985379A578}") : IGPReplicaDataset {
  virtual HRESULT STDMETHODCALLTYPE put_TargetName(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TargetName(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ParentOwner(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ParentOwner(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ParentDBase(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ParentDBase(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DatasetID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LayerID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LayerID(LONG* value) = 0;
};

// The attachment flags of a replica dataset and three values it carries while a replica is made; these
// are never persisted. The second object is read before it is set.
TALD_INTERFACE(IGPReplicaDatasetImpl, "{2B6A5C0E-91F9-41D3-92F1-137FEFCC7C93}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_HasAttachments(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasAttachments(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsAttachment(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsAttachment(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_RuntimeObject(IUnknown* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeObject(IUnknown** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuntimeText(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeText(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeObject2(IUnknown** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_RuntimeObject2(IUnknown* value) = 0;
};

// The typed collection of replica datasets.
TALD_INTERFACE(IGPReplicaDatasets, "{871E789A-BB4D-4CF6-822E-6B6BEFA4E76E}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, IGPReplicaDataset** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(IGPReplicaDataset* item) = 0;
  // -1 or the count appends.
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, IGPReplicaDataset* item) = 0;
};

// ---- Replica descriptions and options --------------------------------------------------------------------

// What a replica holds: its model, filter and datasets.
TALD_INTERFACE(IGPReplicaDescription, "{3B8093A8-C4AE-4D76-81ED-98E1CF1B8426}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Init(IUnknown* replica) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ModelType(taldReplicaModelType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ModelType(taldReplicaModelType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SingleGeneration(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SingleGeneration(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SpatialRelation(taldSpatialRelEnum value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SpatialRelation(taldSpatialRelEnum* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_QueryGeometry(IGeometry* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_QueryGeometry(IGeometry** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_ReplicaDatasets(IGPReplicaDatasets* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaDatasets(IGPReplicaDatasets** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TransferRelatedObjects(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TransferRelatedObjects(VARIANT_BOOL* value) = 0;
};

// Getters first.
TALD_INTERFACE(IGPReplicaDescription2, "{76FAC34B-026F-473A-83A8-183550F3A7E7}") : IGPReplicaDescription {
  virtual HRESULT STDMETHODCALLTYPE get_IgnoreWhereClauseForDeletes(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IgnoreWhereClauseForDeletes(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IgnoreEditsOutsideFilterForUpdates(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IgnoreEditsOutsideFilterForUpdates(VARIANT_BOOL value) = 0;
};

// The rest of a description, and the values it carries while a replica is made (never persisted). The
// target kind reads as a flag (true for 3) or as its raw value.
TALD_INTERFACE(IGPReplicaDescriptionImpl, "{59C39628-E9B6-4EE5-9CFE-DDC7B44E8717}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE InitFromReplicaDescription(IUnknown* replica, VARIANT_BOOL qualify_names) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsTargetKind(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsTargetKind(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeText(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuntimeText(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeText2(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuntimeText2(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_RuntimeObject(IUnknown* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeObject(IUnknown** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Direction(taldSyncDirection value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Direction(taldSyncDirection* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuntimeFlag(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeFlag(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TargetType(taldReplicaTargetType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TargetType(taldReplicaTargetType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuntimeFlag2(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeFlag2(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuntimeFlag3(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeFlag3(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TargetKind(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TargetKind(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_GeoTransformations(IGeoTransformations* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_GeoTransformations(IGeoTransformations** value) = 0;
};

// The description of the sync replica a description was made for; read before it is set.
TALD_INTERFACE(IGPSyncReplicaDescriptionImpl, "{E7C7F742-48B9-499B-A34E-17E5E8325A8F}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_SyncReplicaDescription(IUnknown** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_SyncReplicaDescription(IUnknown* value) = 0;
};

// How a replica is created between a parent and a child geodatabase.
TALD_INTERFACE(IGPReplicaOptions, "{F3101F64-9991-4A37-8B2F-0512CAEF4772}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_IsChildFirstSender(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsChildFirstSender(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AccessType(taldReplicaAccessType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AccessType(taldReplicaAccessType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ChildReconcilePolicy(taldReconcilePolicyType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ChildReconcilePolicy(taldReconcilePolicyType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ParentReconcilePolicy(taldReconcilePolicyType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ParentReconcilePolicy(taldReconcilePolicyType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RegisterReplicaOnly(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RegisterReplicaOnly(VARIANT_BOOL* value) = 0;
};

// Continues IGPReplicaOptions, whose five property pairs fill slots 3 to 12, so
// put_ChildConnectionString is slot 13 and the last getter slot 24. Code given only an
// IGPReplicaOptions has to ask for this interface with QueryInterface and handle its absence; a
// plain downcast would call past the end of the table if the object implements just the base.
// UseArchiving and ResolveDatasetNameConflicts also exist on the replica interfaces as separate
// properties. The flags are VARIANT_BOOL, where true is -1, so they are better tested against
// VARIANT_FALSE than compared with 1.
TALD_INTERFACE(IGPReplicaOptions2, "{82513D22-0EDF-42B4-B63E-FB867574A5C4}") : IGPReplicaOptions {
  virtual HRESULT STDMETHODCALLTYPE put_ChildConnectionString(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ChildConnectionString(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ParentConnectionString(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ParentConnectionString(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_UseArchiving(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_UseArchiving(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IncludeMapLayers(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IncludeMapLayers(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReturnAllExpandedDatasets(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReturnAllExpandedDatasets(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ResolveDatasetNameConflicts(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ResolveDatasetNameConflicts(VARIANT_BOOL* value) = 0;
};

// Four values the options carry while a replica is made; never persisted.
TALD_INTERFACE(IGPReplicaOptionsImpl, "{5A9736AB-A420-4DDC-AAB5-FA20A6FBB965}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_RuntimeFlag(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeFlag(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuntimeValue(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeValue(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuntimeValue2(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeValue2(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuntimeFlag2(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeFlag2(VARIANT_BOOL* value) = 0;
};

// ---- Offline synchronisation ------------------------------------------------------------------------------

// A replica of a feature service, as its client keeps it.
TALD_INTERFACE(IGPSyncReplica, "{BDE719BE-0FC6-4FC1-9A6E-9D3E84B1897E}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaName(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaName(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaID(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaID(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Role(taldReplicaRole value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Role(taldReplicaRole* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CreationDate(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CreationDate(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LastSyncDate(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LastSyncDate(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ServiceName(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ServiceName(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Owner(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Owner(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaServerGen(LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaServerGen(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaServerSibGen(LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaServerSibGen(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaClientDownloadGen(LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaClientDownloadGen(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaClientUploadGen(LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaClientUploadGen(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaClientAcknowledgeUploadGen(LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaClientAcknowledgeUploadGen(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReturnsAttachments(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReturnsAttachments(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_QueryGeometry(IGeometry* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_QueryGeometry(IGeometry** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SpatialRelation(taldSpatialRelEnum value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SpatialRelation(taldSpatialRelEnum* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_SyncDatasets(IGPSyncDatasets* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SyncDatasets(IGPSyncDatasets** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SyncModel(taldSyncModel value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SyncModel(taldSyncModel* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Direction(taldSyncDirection value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Direction(taldSyncDirection* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_SpatialReference(ISpatialReference* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AttachmentsSyncDirection(taldAttachmentsSyncDirection value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AttachmentsSyncDirection(taldAttachmentsSyncDirection* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_TargetType(taldReplicaTargetType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TargetType(taldReplicaTargetType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaVersion(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaVersion(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuntimeValue(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuntimeValue(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE putref_GeoTransformations(IGeoTransformations* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_GeoTransformations(IGeoTransformations** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SupportsReplicaTracking(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SupportsReplicaTracking(VARIANT_BOOL* value) = 0;
};

// The typed collection of sync replicas.
TALD_INTERFACE(IGPSyncReplicas, "{1B1C3C78-9E65-4D5C-AEB7-73B047D795B3}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, IGPSyncReplica** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(IGPSyncReplica* item) = 0;
  // -1 or the count appends.
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, IGPSyncReplica* item) = 0;
};

// One dataset of a sync replica with its generations.
TALD_INTERFACE(IGPSyncDataset, "{3F205918-B0B9-48D2-9140-854BD7877201}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_DatasetID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DatasetName(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetName(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DatasetType(taldDatasetType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DatasetType(taldDatasetType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Direction(taldSyncDirection value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Direction(taldSyncDirection* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LayerID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LayerID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LayerName(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LayerName(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaServerGen(LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaServerGen(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaServerSibGen(LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaServerSibGen(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaClientDownloadGen(LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaClientDownloadGen(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaClientUploadGen(LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaClientUploadGen(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaClientAcknowledgeUploadGen(LONGLONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaClientAcknowledgeUploadGen(LONGLONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_UseGeometry(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_UseGeometry(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Where(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Where(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RelExtractDirection(taldRelExtractDirection value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RelExtractDirection(taldRelExtractDirection* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IncludeRelated(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IncludeRelated(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_QueryOption(taldRowsType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_QueryOption(taldRowsType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_HasAttachments(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasAttachments(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsAttachment(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsAttachment(VARIANT_BOOL* value) = 0;
};

// The typed collection of sync datasets.
TALD_INTERFACE(IGPSyncDatasets, "{3BDD5E0F-861D-4211-B9CE-E055F0EDA316}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, IGPSyncDataset** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(IGPSyncDataset* item) = 0;
  // -1 or the count appends.
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, IGPSyncDataset* item) = 0;
};

// How one layer takes part in a synchronisation. Getters first.
TALD_INTERFACE(IGPSyncLayerOption, "{C365FB8C-8F5C-4354-80FC-E37424324925}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_LayerID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LayerID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SyncDirection(taldSyncDirection* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SyncDirection(taldSyncDirection value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetAll(LONG layer_id, taldSyncDirection direction) = 0;
};

// The typed collection of sync layer options.
TALD_INTERFACE(IGPSyncLayerOptions, "{182281C8-6C23-4F93-8125-33C9838C6348}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, IGPSyncLayerOption** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(IGPSyncLayerOption* item) = 0;
  // -1 or the count appends.
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, IGPSyncLayerOption* item) = 0;
};

// The parameters of a synchronisation. Getters first.
TALD_INTERFACE(IGPSyncGeodatabaseParams, "{2A1C978D-3DF0-4242-860B-F217E70427B4}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_LayerOptions(IGPSyncLayerOptions** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LayerOptions(IGPSyncLayerOptions* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Direction(taldSyncDirection* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Direction(taldSyncDirection value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RollbackFailure(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RollbackFailure(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetAll(IGPSyncLayerOptions* layer_options, VARIANT_BOOL rollback_failure, taldSyncDirection direction) = 0;
};

// How one layer is taken offline. Getters first.
TALD_INTERFACE(IGPGenerateLayerOption, "{299FB4E6-FC59-42B3-942D-00D996B9477A}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_LayerID(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LayerID(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Where(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Where(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_UseGeometry(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_UseGeometry(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IncludeRelated(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IncludeRelated(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_QueryOption(taldRowsType* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_QueryOption(taldRowsType value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetAll(LONG layer_id, BSTR where, VARIANT_BOOL use_geometry, VARIANT_BOOL include_related,
                                         taldRowsType query_option) = 0;
};

// The typed collection of generate layer options.
TALD_INTERFACE(IGPGenerateLayerOptions, "{6EDD7CFA-922E-4D60-9217-7976330C33CD}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, IGPGenerateLayerOption** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE Add(IGPGenerateLayerOption* item) = 0;
  // -1 or the count appends.
  virtual HRESULT STDMETHODCALLTYPE Insert(LONG index, IGPGenerateLayerOption* item) = 0;
};

// The parameters of taking a geodatabase offline. Getters first.
TALD_INTERFACE(IGPGenerateGeodatabaseParams, "{CFA84BFD-639B-444F-8155-4C867E2BB516}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_LayerOptions(IGPGenerateLayerOptions** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LayerOptions(IGPGenerateLayerOptions* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Extent(IGeometry** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Extent(IGeometry* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OutSR(ISpatialReference** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_OutSR(ISpatialReference* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReturnsAttachments(VARIANT_BOOL* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReturnsAttachments(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SyncModel(taldSyncModel* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_SyncModel(taldSyncModel value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AttachmentsSyncDirection(taldAttachmentsSyncDirection* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AttachmentsSyncDirection(taldAttachmentsSyncDirection value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReplicaOptionsJSON(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ReplicaOptionsJSON(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetAll(IGPGenerateLayerOptions* layer_options, IGeometry* extent, ISpatialReference* out_sr,
                                         VARIANT_BOOL returns_attachments, taldSyncModel sync_model,
                                         taldAttachmentsSyncDirection attachments_direction, BSTR replica_options_json) = 0;
};

// ---- Preplanned map areas -------------------------------------------------------------------------------

// Plain property holders of a preplanned map area, for the host. Getters first.
TALD_INTERFACE(IGPPreplannedMapAreaInfo, "{BCE5C1DD-73B5-4750-B35F-1CC0C5C499CF}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Text1(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text1(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text2(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text2(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text3(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text3(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text4(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text4(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text5(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text5(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text6(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text6(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text7(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text7(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text8(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text8(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Date1(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Date1(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Date2(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Date2(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value1(SHORT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Value1(SHORT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value2(SHORT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Value2(SHORT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text9(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text9(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text10(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text10(BSTR value) = 0;
};

// Has the same name, IID and slot order as the declaration in preplanned.h. The IID promises one
// fixed layout, so a change to either declaration has to be matched in the other, or callers built
// against one would reach the wrong slot of an object built against the other. Five property pairs
// fill slots 3 to 12: the three texts up to slot 8, Count1 at 9 and 10, and Value1 at 11 and 12.
// By the COM rules the caller frees the BSTR a getter returns with SysFreeString, and still owns
// the one it passes to a setter.
TALD_INTERFACE(IGPPreplannedMapAreaUpdateInfo, "{569B81F5-8C52-460A-B321-023E22BFE342}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Text1(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text1(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text2(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text2(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text3(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text3(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Count1(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Count1(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value1(SHORT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Value1(SHORT value) = 0;
};
