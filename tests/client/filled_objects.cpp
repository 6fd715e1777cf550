/*
 * Creates an object of a given class and puts fixed sample values into it through the interfaces
 * it answers. FilledObject is the way in: it starts a fresh digest, and Fill creates the object
 * and offers it to one filler after another, each of which runs only if the query for its
 * interface succeeds. Fillers that need a filled object to hand over call Filled, which leads back
 * into FilledObject, so the fill recurses into held objects. The digest is a per-thread value that
 * Put updates, which makes the order of calls part of the result. A refused put does not stop the
 * fill.
 */
#include "filled_objects.h"

#include <cstdint>
#include <new>
#include <utility>

#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/geometry.h"
#include "varnholt/host_classes.h"
#include "varnholt/messages.h"
#include "varnholt/replication.h"
#include "varnholt/schema.h"
#include "varnholt/support.h"
#include "varnholt/gp.h"

namespace tald::test {
namespace {

// A digest of every answer the creations, puts and arguments of the fill gave on this thread, in order.
thread_local uint64_t t_fill_answers = 0;

// The answer is xored in, then the digest is multiplied and incremented, so both the values and
// their order count. The increment keeps successes visible: S_OK is 0, and from 0 a product alone
// would stay 0, while here one S_OK gives 1 and two give 0x100000001b4. The cast to uint32_t stops
// a failure code, which is negative, from spreading its sign over the upper half.
void Put(HRESULT hr) { t_fill_answers = (t_fill_answers ^ static_cast<uint32_t>(hr)) * 0x100000001b3 + 1; }

// A new object of a registered class, as Create makes it; a creation that fails is noted.
template <class I>
ComPtr<I> Made(const CLSID& clsid) {
  ComPtr<I> result;
  Put(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid_of<I>, result.put_void()));
  // A failed creation thus enters twice, as its own code and as E_FAIL. The second also covers a
  // call that reports success but yields no pointer.
  if (!result) Put(E_FAIL);
  return result;
}

// An argument's text; one that could not be made is noted rather than passed on as an empty text.
BString Text(const char16_t* text) {
  // A failed allocation does not stop the put that wanted the text. E_OUTOFMEMORY enters the
  // digest first, because arguments are evaluated before the surrounding Put runs; the setter is
  // then called with null and its answer enters next. In the callers the returned holder is a
  // temporary that lives until the whole statement is done, which keeps its get() pointer valid
  // during the call.
  BString made = BString::Adopt(BString::Allocate(text));
  if (!made.get()) Put(E_OUTOFMEMORY);
  return made;
}
// Building a Variant from text can throw, so the failure is caught here and becomes a noted
// E_OUTOFMEMORY and an empty Variant. The property is still put, and the fill goes on.
Variant TextValue(const char16_t* text) {
  try {
    return Variant(text);
  } catch (const std::bad_alloc&) {
    Put(E_OUTOFMEMORY);
    return Variant();
  }
}

void FillElement(IDataElement* element) {
  Put(element->put_Name(Text(u"roads").get()));
  Put(element->put_CatalogPath(Text(u"C:\\data\\city.gdb\\roads").get()));
  Put(element->put_FullPropsRetrieved(VARIANT_TRUE));
  Put(element->put_ChildrenExpanded(VARIANT_TRUE));
  auto children = Made<IArray>(CLSID_ObjectArray);
  // Made rather than Filled: the child answers IDataElement too, so filling it would run this
  // filler again, which would make another child, without end.
  auto child = Made<IDataElement>(CLSID_DETable);
  // Without both parts Children is left alone; the properties put above stay.
  if (!children || !child) return;
  Put(child->put_Name(Text(u"signs").get()));
  Put(children->Add(child.get()));
  // The array is completed before it is handed over, so the result is the same whether the element
  // keeps the array itself or a copy.
  Put(element->putref_Children(children.get()));
}

void FillMetadata(IMetadata* metadata) {
  auto properties = Made<IPropertySet>(CLSID_PropertySet);
  if (!properties) return;
  // One text and one integer, so the set holds two kinds of variant.
  Put(properties->SetProperty(Text(u"Owner").get(), TextValue(u"city").get()));
  Put(properties->SetProperty(Text(u"Level").get(), Variant(int32_t{3}).get()));
  Put(metadata->put_Metadata(properties.get()));
}

void FillDataset(IDEDataset3* dataset) {
  Put(dataset->put_DSID(42));
  Put(dataset->put_CanVersion(VARIANT_TRUE));
  Put(dataset->put_ConfigurationKeyword(Text(u"DEFAULTS").get()));
  Put(dataset->put_ChangeTracked(VARIANT_TRUE));
  Put(dataset->put_VersioningModel(taldVMBranch));
}

void FillTable(IDEGdbTable4* table) {
  Put(table->put_HasOID(VARIANT_TRUE));
  Put(table->put_OIDFieldName(Text(u"OBJECTID").get()));
  Put(table->put_AliasName(Text(u"Roads").get()));
  Put(table->put_ModelName(Text(u"RoadModel").get()));
  Put(table->put_HasGlobalID(VARIANT_TRUE));
  Put(table->put_GlobalIDFieldName(Text(u"GlobalID").get()));
  Put(table->put_SubtypeFieldName(Text(u"kind").get()));
  Put(table->put_DefaultSubtypeCode(2));
  Put(table->put_CatalogID("{11111111-2222-3333-4444-555555555555}"_guid));
  // Each of these parts has its own block, so a list that cannot be made does not keep the
  // extension properties from being put. The list comes from Made and starts empty; one from
  // Filled would already hold the two names FillNames adds.
  if (auto names = Made<IStringArray>(CLSID_StringList)) {
    Put(names->Add(Text(u"RoadsHaveSigns").get()));
    Put(names->Add(Text(u"RoadsCrossRails").get()));
    Put(table->putref_RelationshipClassNames(names.get()));
  }
  if (auto extension = Made<IPropertySet>(CLSID_PropertySet)) {
    Put(extension->SetProperty(Text(u"Speed").get(), Variant(2.5).get()));
    Put(table->putref_ExtensionProperties(extension.get()));
  }
}

// The members a table's stream carries as their XML documents: the rules, groups and field infos. Every table kind
// carries them through the same base, so the table info alone holds them (their documents make each load slow).
void FillDocumentMembers(IDEGdbTable4* table) {
  auto rules = Made<IArray>(CLSID_ObjectArray);
  auto rule = Made<IGPAttributeRule2>(CLSID_GPAttributeRule);
  // A member needs both its array and its item. If either is missing the member is skipped, and
  // the next one is still tried.
  if (rules && rule) {
    Put(rule->put_Name(Text(u"Speed limit set").get()));
    Put(rule->put_ScriptExpression(Text(u"$feature.SPEED > 0").get()));
    Put(rules->Add(rule.get()));
    Put(table->putref_AttributeRules(rules.get()));
  }
  auto groups = Made<IArray>(CLSID_ObjectArray);
  auto group = Made<IGPFieldGroup2>(CLSID_GPFieldGroup);
  if (groups && group) {
    Put(group->put_Name(Text(u"Signage").get()));
    Put(groups->Add(group.get()));
    Put(table->put_FieldGroups(groups.get()));
  }
  auto infos = Made<IArray>(CLSID_ObjectArray);
  auto info = Made<IGPFieldInfoEx>(CLSID_GPFieldInfoEx);
  // Returning here works because the field infos are the last part; a part added below would be
  // skipped along with them.
  if (!infos || !info) return;
  Put(info->put_Name(Text(u"SPEED").get()));
  Put(info->put_AliasName(Text(u"Speed limit").get()));
  Put(info->put_FieldType(taldFieldTypeInteger));
  Put(infos->Add(info.get()));
  // FieldInfos is put through another interface of the same object. If that query fails, the put
  // is skipped and nothing enters the digest for it.
  if (auto info_table = QueryOf<IDETableInfo>(table)) Put(info_table->putref_FieldInfos(infos.get()));
}

void FillTracking(IDEEditorTracking* tracking) {
  Put(tracking->put_EditorTrackingEnabled(VARIANT_TRUE));
  Put(tracking->put_CreatorFieldName(Text(u"created_by").get()));
  Put(tracking->put_EditedAtFieldName(Text(u"edited_at").get()));
}

void FillFeatureClass(IDEFeatureClass* feature_class) {
  Put(feature_class->put_ShapeType(taldGeometryPolyline));
  Put(feature_class->put_ShapeFieldName(Text(u"Shape").get()));
  Put(feature_class->put_HasZ(VARIANT_TRUE));
  Put(feature_class->put_HasSpatialIndex(VARIANT_TRUE));
}

// One entry of each kind; only the error is given a code, 12.
void FillMessages(IGPMessages* messages) {
  Put(messages->AddMessage(Text(u"Started.").get()));
  Put(messages->AddWarning(Text(u"Two rows were skipped.").get()));
  Put(messages->AddError(12, Text(u"The table is locked.").get()));
}

void FillMessage(IGPMessage* message) {
  Put(message->put_MessageType(2));
  Put(message->put_MessageCode(117));
  // The escape is the letter a with a grave accent. It brings a character beyond ASCII into the
  // text without making the source depend on the file's encoding.
  Put(message->put_Description(Text(u"Cancelled \u00e0 mi-chemin.").get()));
}

// Fill runs this before FillCodedValues and FillRange, so a domain that answers those interfaces
// as well has its integer field type in place before it is given integer codes or bounds.
void FillDomain(IGPDomain2* domain) {
  Put(domain->put_DomainName(Text(u"RoadClass").get()));
  Put(domain->put_Description(Text(u"Classes of road").get()));
  Put(domain->put_Owner(Text(u"city").get()));
  Put(domain->put_DomainNumber(7));
  Put(domain->put_FieldType(taldFieldTypeInteger));
}

void FillCodedValues(IGPCodedValueDomain2* domain) {
  Put(domain->AddCode(Variant(int32_t{1}).get(), Text(u"Highway").get()));
  Put(domain->AddCode(Variant(int32_t{2}).get(), Text(u"Street").get()));
}

void FillRange(IGPRangeDomain2* range) {
  // The lower bound is negative, so a stored form that loses the sign would show.
  Put(range->put_MinValue(Variant(int32_t{-5}).get()));
  Put(range->put_MaxValue(Variant(int32_t{120}).get()));
}

void FillSubtype(IGPSubtype* subtype) {
  Put(subtype->put_SubtypeName(Text(u"Paved").get()));
  Put(subtype->put_SubtypeCode(3));
}

void FillFieldInfo(IGPFieldInfoEx* field) {
  Put(field->put_Name(Text(u"Lanes").get()));
  Put(field->put_AliasName(Text(u"Number of lanes").get()));
  Put(field->put_DomainName(Text(u"LaneCount").get()));
  // The Double type goes in ahead of the default 2.5, a value an integer field could not hold.
  Put(field->put_FieldType(taldFieldTypeDouble));
  Put(field->put_DefaultValueNumeric(2.5));
  Put(field->put_IsNullable(VARIANT_FALSE));
  Put(field->put_Required(VARIANT_TRUE));
}

void FillNetworkMembership(IGPGeometricNetworkMembership* membership) {
  Put(membership->put_GeometricNetworkName(Text(u"Water").get()));
  Put(membership->put_EnabledFieldName(Text(u"Enabled").get()));
  Put(membership->put_AncillaryRoleFieldName(Text(u"Role").get()));
}

void FillTopologyMembership(IGPTopologyMembership* membership) {
  Put(membership->put_TopologyName(Text(u"Parcels").get()));
  // 5.25 is exact in binary, so it can be compared for equality after a round trip. The two ranks
  // below differ, so a mix-up between them would show.
  Put(membership->put_Weight(5.25));
  Put(membership->put_XYRank(2));
  Put(membership->put_ZRank(1));
  Put(membership->put_EventNotificationOnValidate(VARIANT_TRUE));
}

void FillVersion(IGPVersionInfo* version) {
  Put(version->put_VersionName(Text(u"sde.DEFAULT").get()));
  Put(version->put_Description(Text(u"The default version").get()));
  Put(version->put_ParentName(Text(u"sde.ROOT").get()));
  // A VT_DATE is a double that counts days, with the time of day as its fraction: .25 is six in
  // the morning, and the .5 and .75 used further down are noon and six in the evening. Quarters
  // are exact in binary, so no rounding enters.
  Put(version->put_Created(Variant(45000.25, VT_DATE).get()));
  if (auto children = Made<IStringArray>(CLSID_StringList)) {
    Put(children->Add(Text(u"sde.Edits").get()));
    Put(version->put_ChildrenNames(children.get()));
  }
}

void FillMarker(IGPHistoricalMarker* marker) {
  Put(marker->put_Name(Text(u"Before the merge").get()));
  Put(marker->put_TimeStamp(Variant(45000.5, VT_DATE).get()));
}

void FillExtension(IGPWorkspaceExtension* extension) {
  Put(extension->put_Name(Text(u"Survey").get()));
  Put(extension->put_CLSID("{11111111-2222-3333-4444-555555555555}"_guid));
}

// Puts the replica's plain values; its description follows in FillReplicaDescriptionOf, which
// needs Filled, declared further down. The two generation numbers, 4 and 3, differ so that a swap
// would show.
void FillReplica(IGPReplica* replica) {
  Put(replica->put_Name(Text(u"city.Field").get()));
  Put(replica->put_ID(12));
  Put(replica->put_GUID(Text(u"{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}").get()));
  Put(replica->put_CreationDate(Variant(45000.75, VT_DATE).get()));
  Put(replica->put_ReplicaVersion(Text(u"sde.Field").get()));
  Put(replica->put_MyGenerationNumber(4));
  Put(replica->put_SibGenerationNumber(3));
  Put(replica->put_SibConnectionString(Text(u"server=field").get()));
  Put(replica->put_HasConflicts(VARIANT_TRUE));
}

void FillReplicaDataset(IGPReplicaDataset2* dataset) {
  Put(dataset->put_Name(Text(u"city.Parcels").get()));
  Put(dataset->put_IsPrivate(VARIANT_TRUE));
  Put(dataset->put_DefQuery(Text(u"ZONE = 'R1'").get()));
  Put(dataset->put_RelOriginClass(Text(u"city.Owners").get()));
  Put(dataset->put_TargetName(Text(u"Parcels").get()));
  Put(dataset->put_ParentOwner(Text(u"city").get()));
}

void FillReplicaOptions(IGPReplicaOptions2* options) {
  Put(options->put_IsChildFirstSender(VARIANT_TRUE));
  Put(options->put_RegisterReplicaOnly(VARIANT_TRUE));
  Put(options->put_ChildConnectionString(Text(u"child=1").get()));
  Put(options->put_ParentConnectionString(Text(u"parent=1").get()));
  Put(options->put_UseArchiving(VARIANT_TRUE));
}

// The shared parts of the replication values: an area, a spatial reference and its transformations.
ComPtr<IGeometry> Area() {
  auto envelope = Made<IEnvelope>(CLSID_Envelope);
  // The callers of this and the next two helpers do not check for null. They pass on what they
  // get, and the digest records how the receiving object answered.
  if (!envelope) return nullptr;
  // The minimum lies below the maximum on both axes, -8.5 to -7.75 and 41.25 to 42.5, and a double
  // holds these multiples of a quarter exactly.
  Put(envelope->PutCoords(-8.5, 41.25, -7.75, 42.5));
  return envelope.Query<IGeometry>();
}

ComPtr<ISpatialReference> Reference() {
  auto reference = Made<ISpatialReference>(CLSID_SpatialReference);
  if (!reference) return nullptr;
  Put(reference->put_Name(Text(u"ETRS89 / Portugal TM06").get()));
  Put(reference->put_FactoryCode(3763));
  return reference;
}

ComPtr<IGeoTransformations> Transformations() {
  auto transformations = Made<IGeoTransformations>(CLSID_GeoTransformations);
  if (!transformations) return nullptr;
  Put(transformations->Add(Text(u"ETRS_1989_To_WGS_1984").get(), 1149));
  return transformations;
}

// A filled object of `clsid`, as interface I; null when that fails.
template <class I>
ComPtr<I> Filled(const CLSID& clsid) {
  // FilledObject folds the digest of the new object into its caller's, so a different answer deep
  // inside a held object reaches the top. The recursion has no guard: a filler must not ask for a
  // class whose own fill leads back to it. A collection of replicas, for example, goes through
  // replica, description, dataset collection and dataset, and ends there because the dataset's
  // fillers use Made only.
  return FilledObject(clsid).Query<I>();
}

// An object that answers both dataset interfaces gets FillReplicaDataset first and then this. The
// two put different properties, so neither undoes the other.
void FillReplicaDatasetSelection(IGPReplicaDataset* dataset) {
  Put(dataset->put_DatasetType(taldDTFeatureClass));
  Put(dataset->put_RowsType(taldRowsTypeSelection));
  Put(dataset->put_UseGeometry(VARIANT_TRUE));
  Put(dataset->put_RelExtractDirection(taldRelExtractForward));
  Put(dataset->put_RelDestinationClass(Text(u"city.Deeds").get()));
  // The ids belong to the selection rows type put above. If the list cannot be made, the type
  // stays at selection and no ids are put.
  if (auto ids = Made<ILongArray>(CLSID_IntegerList)) {
    Put(ids->Add(7));
    Put(ids->Add(19));
    Put(dataset->putref_SelectionIDs(ids.get()));
  }
}

void FillReplicaDescription(IGPReplicaDescription2* description) {
  Put(description->put_ModelType(taldReplicaFullModel));
  Put(description->put_SingleGeneration(VARIANT_TRUE));
  Put(description->put_SpatialRelation(taldSpatialRelContains));
  // The pointer comes from a temporary that lets go of its reference at the end of the statement,
  // so the description must hold a reference of its own to whatever it keeps.
  Put(description->putref_QueryGeometry(Area().get()));
  Put(description->putref_ReplicaDatasets(Filled<IGPReplicaDatasets>(CLSID_GPReplicaDatasets).get()));
  Put(description->put_TransferRelatedObjects(VARIANT_TRUE));
  Put(description->put_IgnoreWhereClauseForDeletes(VARIANT_TRUE));
  Put(description->put_IgnoreEditsOutsideFilterForUpdates(VARIANT_TRUE));
}

void FillReplicaDescriptionTarget(IGPReplicaDescriptionImpl* description) {
  Put(description->put_TargetType(taldReplicaTargetClient));
  Put(description->putref_GeoTransformations(Transformations().get()));
}

// The value uses both 32-bit halves, 5 above and 3 below; cut to 32 bits it would read 3.
void FillSyncDataOptions(ISyncDataOptionsImpl* options) { options->put_SyncDataOptions(0x0000000500000003); }

void FillReplicaDescriptionOf(IGPReplica* replica) {
  Put(replica->putref_Description(Filled<IGPReplicaDescription>(CLSID_GPReplicaDescription).get()));
}

void FillSyncReplica(IGPSyncReplica* replica) {
  Put(replica->put_ReplicaName(Text(u"city.Mobile").get()));
  Put(replica->put_ID(21));
  Put(replica->put_ReplicaID(Text(u"{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}").get()));
  Put(replica->put_Role(taldReplicaRoleChild));
  Put(replica->put_CreationDate(Variant(45100.5, VT_DATE).get()));
  Put(replica->put_LastSyncDate(Variant(45120.25, VT_DATE).get()));
  Put(replica->put_ServiceName(Text(u"CityFeatures").get()));
  Put(replica->put_Owner(Text(u"editor").get()));
  // 0x100000002 lies beyond 32 bits: truncated, it would come back as 2. The five generation
  // numbers here all differ, so a value stored under the wrong member would show too.
  Put(replica->put_ReplicaServerGen(0x100000002));
  Put(replica->put_ReplicaServerSibGen(17));
  Put(replica->put_ReplicaClientDownloadGen(5));
  Put(replica->put_ReplicaClientUploadGen(6));
  Put(replica->put_ReplicaClientAcknowledgeUploadGen(4));
  Put(replica->put_ReturnsAttachments(VARIANT_TRUE));
  Put(replica->putref_QueryGeometry(Area().get()));
  Put(replica->put_SpatialRelation(taldSpatialRelIntersects));
  Put(replica->putref_SyncDatasets(Filled<IGPSyncDatasets>(CLSID_GPSyncDatasets).get()));
  Put(replica->put_SyncModel(taldSyncModelPerLayer));
  Put(replica->put_Direction(taldSyncDirectionBidirectional));
  Put(replica->putref_SpatialReference(Reference().get()));
  Put(replica->put_AttachmentsSyncDirection(taldAttachmentsSyncDirectionUpload));
  Put(replica->put_TargetType(taldReplicaTargetClient));
  Put(replica->put_ReplicaVersion(Text(u"sde.Mobile").get()));
  Put(replica->putref_GeoTransformations(Transformations().get()));
  Put(replica->put_SupportsReplicaTracking(VARIANT_TRUE));
}

void FillSyncDataset(IGPSyncDataset* dataset) {
  Put(dataset->put_DatasetID(8));
  Put(dataset->put_DatasetName(Text(u"city.Hydrants").get()));
  Put(dataset->put_DatasetType(taldDTFeatureClass));
  Put(dataset->put_Direction(taldSyncDirectionUpload));
  Put(dataset->put_LayerID(3));
  Put(dataset->put_LayerName(Text(u"Hydrants").get()));
  Put(dataset->put_ReplicaServerGen(0x200000001));
  Put(dataset->put_ReplicaServerSibGen(9));
  Put(dataset->put_ReplicaClientDownloadGen(2));
  Put(dataset->put_ReplicaClientUploadGen(3));
  Put(dataset->put_ReplicaClientAcknowledgeUploadGen(1));
  Put(dataset->put_UseGeometry(VARIANT_TRUE));
  // The clause contains <, which XML text has to escape, and quotes that should come back
  // unchanged.
  Put(dataset->put_Where(Text(u"STATUS <> 'retired'").get()));
  Put(dataset->put_IncludeRelated(VARIANT_TRUE));
  Put(dataset->put_QueryOption(taldRowsTypeAll));
  Put(dataset->put_HasAttachments(VARIANT_TRUE));
}

void FillSyncLayerOption(IGPSyncLayerOption* option) { option->SetAll(4, taldSyncDirectionDownload); }

// SetAll takes its values in one call, so a refusal is a single answer for the whole set. The
// layer options are filled as an argument, so their digest is folded in before that answer.
void FillSyncParameters(IGPSyncGeodatabaseParams* parameters) {
  Put(parameters->SetAll(Filled<IGPSyncLayerOptions>(CLSID_GPSyncLayerOptions).get(), VARIANT_TRUE,
                         taldSyncDirectionUpload));
}

void FillGenerateLayerOption(IGPGenerateLayerOption* option) {
  Put(option->SetAll(6, Text(u"DIAMETER >= 100").get(), VARIANT_TRUE, VARIANT_TRUE, taldRowsTypeSchemaOnly));
}

// The filled options, the area, the reference and the text are temporaries of this one statement:
// their pointers hold for the length of the call, and the references are dropped right after it.
void FillGenerateParameters(IGPGenerateGeodatabaseParams* parameters) {
  Put(parameters->SetAll(Filled<IGPGenerateLayerOptions>(CLSID_GPGenerateLayerOptions).get(), Area().get(),
                         Reference().get(), VARIANT_TRUE, taldSyncModelPerLayer,
                         taldAttachmentsSyncDirectionBidirectional, Text(u"{\"registerExistingData\":true}").get()));
}

void FillClassKey(IGPRelationshipClassKey* key) {
  Put(key->put_KeyRole(taldRelKeyRoleDestinationForeign));
  Put(key->put_ObjectKeyName(Text(u"PARCEL_ID").get()));
  Put(key->put_ClassKeyName(Text(u"PARCEL_CLASS").get()));
}

// Applies to an object that is itself a string list. The lists that FillTable and FillVersion hand
// over come from Made, so these two names do not turn up in them.
void FillNames(IStringArray* names) {
  Put(names->Add(Text(u"Roads").get()));
  Put(names->Add(Text(u"Rails").get()));
}

void FillBrowseOptions(IDEBrowseOptions* options) {
  Put(options->put_ExpandType(taldDEExpandDescendants));
  Put(options->put_RetrieveFullProperties(VARIANT_TRUE));
  Put(options->put_RetrieveMetadata(VARIANT_TRUE));
  Put(options->put_RetrieveExtendedProperties(VARIANT_TRUE));
  Put(options->put_RetrieveContingentValues(VARIANT_TRUE));
}

void FillPortion(IResultPortionInfo* portion) {
  Put(portion->put_ResultID(Text(u"result-7").get()));
  Put(portion->put_StartIndex(100));
  Put(portion->put_Count(25));
}

void FillName(IGPName* name) {
  Put(name->put_Name(Text(u"DETable").get()));
  Put(name->put_DisplayName(Text(u"Table").get()));
  Put(name->put_Description(Text(u"A table of a geodatabase").get()));
  Put(name->put_Category(Text(u"Tables").get()));
}

// Calls the filler when the object answers its interface.
template <class I>
void FillAs(IUnknown* object, void (*fill)(I*)) {
  // An interface the object does not answer is passed over without a Put, so the digest says
  // nothing of it. The queried pointer holds a reference for as long as the filler runs.
  if (ComPtr<I> as = QueryOf<I>(object)) fill(as.get());
}

// A typed collection that answers `Collection` takes one filled item of the class `item`.
template <class Collection, class Item>
void FillCollection(IUnknown* object, const CLSID& item) {
  ComPtr<Collection> collection = QueryOf<Collection>(object);
  if (!collection) return;
  // The item is made only after the object has answered the collection interface, and that check
  // also ends the recursion: without it, filling a replica would ask for another replica to add,
  // and so on.
  if (ComPtr<Item> filled = Filled<Item>(item)) Put(collection->Add(filled.get()));
}

// Declared ahead because the calls form a ring: Filled calls FilledObject, which calls Fill, whose
// fillers call Filled. FilledObject has to be visible to other sources, so the unnamed namespace
// closes before it and opens again after it; both parts are the same namespace.
ComPtr<IUnknown> Fill(const CLSID& clsid);

}  // namespace

ComPtr<IUnknown> FilledObject(const CLSID& clsid, uint64_t* answers) {
  // Sets aside the digest of the fill in progress and starts a new one at 0, so what `answers`
  // receives does not depend on earlier fills on this thread.
  const uint64_t outer = std::exchange(t_fill_answers, 0);
  ComPtr<IUnknown> object = Fill(clsid);
  // The other half of the pair: takes this fill's digest out and puts the holder's back. It has to
  // come before the two Puts below, which are meant for the holder's digest.
  const uint64_t own = std::exchange(t_fill_answers, outer);
  Put(static_cast<HRESULT>(own));  // a nested fill's answers are its holder's too
  // Put takes 32 bits, so the 64-bit digest goes in as two halves: 0x0000000500000003 would enter
  // as 3 and then as 5.
  Put(static_cast<HRESULT>(own >> 32));
  // The caller gets this fill's digest as it was taken out, not the thread's value, which now has
  // the holder's answers in it. Nested calls through Filled pass no pointer.
  if (answers) *answers = own;
  return object;
}

namespace {

// Creates the object as a plain IUnknown and tries the fillers in a fixed order. The order counts:
// moving a line can change the digest, and where two fillers put the same property on one object
// the later value stays. A new filler has no effect until it has a line here.
ComPtr<IUnknown> Fill(const CLSID& clsid) {
  ComPtr<IUnknown> object = Made<IUnknown>(clsid);
  if (!object) return nullptr;
  FillAs<IDataElement>(object.get(), FillElement);
  FillAs<IMetadata>(object.get(), FillMetadata);
  FillAs<IDEDataset3>(object.get(), FillDataset);
  FillAs<IDEGdbTable4>(object.get(), FillTable);
  // Chosen by class id, because other table classes can answer IDEGdbTable4 as well and the
  // interface alone would not tell them apart.
  if (IsEqualGUID(clsid, CLSID_DETableInfo)) FillAs<IDEGdbTable4>(object.get(), FillDocumentMembers);
  FillAs<IDEEditorTracking>(object.get(), FillTracking);
  FillAs<IDEFeatureClass>(object.get(), FillFeatureClass);
  FillAs<IGPMessages>(object.get(), FillMessages);
  FillAs<IGPMessage>(object.get(), FillMessage);
  FillAs<IGPDomain2>(object.get(), FillDomain);
  FillAs<IGPCodedValueDomain2>(object.get(), FillCodedValues);
  FillAs<IGPRangeDomain2>(object.get(), FillRange);
  FillAs<IGPSubtype>(object.get(), FillSubtype);
  FillAs<IGPFieldInfoEx>(object.get(), FillFieldInfo);
  FillAs<IGPGeometricNetworkMembership>(object.get(), FillNetworkMembership);
  FillAs<IGPTopologyMembership>(object.get(), FillTopologyMembership);
  FillAs<IGPVersionInfo>(object.get(), FillVersion);
  FillAs<IGPHistoricalMarker>(object.get(), FillMarker);
  FillAs<IGPWorkspaceExtension>(object.get(), FillExtension);
  FillAs<IGPReplica>(object.get(), FillReplica);
  FillAs<IGPReplicaDataset2>(object.get(), FillReplicaDataset);
  FillAs<IGPReplicaOptions2>(object.get(), FillReplicaOptions);
  FillAs<IGPReplicaDataset>(object.get(), FillReplicaDatasetSelection);
  FillAs<IGPReplicaDescription2>(object.get(), FillReplicaDescription);
  FillAs<IGPReplicaDescriptionImpl>(object.get(), FillReplicaDescriptionTarget);
  FillAs<ISyncDataOptionsImpl>(object.get(), FillSyncDataOptions);
  // A second pass over IGPReplica, which adds the description, itself a filled object, to the
  // values FillReplica put.
  FillAs<IGPReplica>(object.get(), FillReplicaDescriptionOf);
  FillAs<IGPSyncReplica>(object.get(), FillSyncReplica);
  FillAs<IGPSyncDataset>(object.get(), FillSyncDataset);
  FillAs<IGPSyncLayerOption>(object.get(), FillSyncLayerOption);
  FillAs<IGPSyncGeodatabaseParams>(object.get(), FillSyncParameters);
  FillAs<IGPGenerateLayerOption>(object.get(), FillGenerateLayerOption);
  FillAs<IGPGenerateGeodatabaseParams>(object.get(), FillGenerateParameters);
  FillAs<IGPRelationshipClassKey>(object.get(), FillClassKey);
  FillAs<IStringArray>(object.get(), FillNames);
  FillAs<IDEBrowseOptions>(object.get(), FillBrowseOptions);
  FillAs<IResultPortionInfo>(object.get(), FillPortion);
  FillAs<IGPName>(object.get(), FillName);
  // The class named here has to answer the item interface, or Filled gives null and nothing is
  // added. The item goes through Fill as well, so the DEGPServer added to a collection of data
  // elements gets a name, a path and a child table from FillElement.
  FillCollection<IDataElements, IDataElement>(object.get(), CLSID_DEGPServer);
  FillCollection<IGPVersionInfos, IGPVersionInfo>(object.get(), CLSID_GPVersionInfo);
  FillCollection<IGPReplicas, IGPReplica>(object.get(), CLSID_GPReplica);
  FillCollection<IGPReplicaDatasets, IGPReplicaDataset>(object.get(), CLSID_GPReplicaDataset);
  FillCollection<IGPSyncReplicas, IGPSyncReplica>(object.get(), CLSID_GPSyncReplica);
  FillCollection<IGPSyncDatasets, IGPSyncDataset>(object.get(), CLSID_GPSyncDataset);
  FillCollection<IGPSyncLayerOptions, IGPSyncLayerOption>(object.get(), CLSID_GPSyncLayerOption);
  FillCollection<IGPGenerateLayerOptions, IGPGenerateLayerOption>(object.get(), CLSID_GPGenerateLayerOption);
  return object;
}

}  // namespace
}  // namespace tald::test
