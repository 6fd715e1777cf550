#include "filled_objects.h"

#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/host_classes.h"
#include "varnholt/messages.h"
#include "varnholt/replication.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

BString Text(const char16_t* text) { return BString(text); }

void FillElement(IDataElement* element) {
  element->put_Name(Text(u"roads").get());
  element->put_CatalogPath(Text(u"C:\\data\\city.gdb\\roads").get());
  element->put_FullPropsRetrieved(VARIANT_TRUE);
  element->put_ChildrenExpanded(VARIANT_TRUE);
  auto children = Create<IArray>(CLSID_ObjectArray);
  auto child = Create<IDataElement>(CLSID_DETable);
  if (!children || !child) return;
  child->put_Name(Text(u"signs").get());
  children->Add(child.get());
  element->putref_Children(children.get());
}

void FillMetadata(IMetadata* metadata) {
  auto properties = Create<IPropertySet>(CLSID_PropertySet);
  if (!properties) return;
  properties->SetProperty(Text(u"Owner").get(), Variant(u"city").get());
  properties->SetProperty(Text(u"Level").get(), Variant(int32_t{3}).get());
  metadata->put_Metadata(properties.get());
}

void FillDataset(IDEDataset3* dataset) {
  dataset->put_DSID(42);
  dataset->put_CanVersion(VARIANT_TRUE);
  dataset->put_ConfigurationKeyword(Text(u"DEFAULTS").get());
  dataset->put_ChangeTracked(VARIANT_TRUE);
  dataset->put_VersioningModel(taldVMBranch);
}

void FillTable(IDEGdbTable4* table) {
  table->put_HasOID(VARIANT_TRUE);
  table->put_OIDFieldName(Text(u"OBJECTID").get());
  table->put_AliasName(Text(u"Roads").get());
  table->put_ModelName(Text(u"RoadModel").get());
  table->put_HasGlobalID(VARIANT_TRUE);
  table->put_GlobalIDFieldName(Text(u"GlobalID").get());
  table->put_SubtypeFieldName(Text(u"kind").get());
  table->put_DefaultSubtypeCode(2);
  table->put_CatalogID("{11111111-2222-3333-4444-555555555555}"_guid);
  if (auto names = Create<IStringArray>(CLSID_StringList)) {
    names->Add(Text(u"RoadsHaveSigns").get());
    names->Add(Text(u"RoadsCrossRails").get());
    table->putref_RelationshipClassNames(names.get());
  }
  if (auto extension = Create<IPropertySet>(CLSID_PropertySet)) {
    extension->SetProperty(Text(u"Speed").get(), Variant(2.5).get());
    table->putref_ExtensionProperties(extension.get());
  }
}

// The members a table's stream carries as their XML documents: the rules, groups and field infos. Every table kind
// carries them through the same base, so the table info alone holds them (their documents make each load slow).
void FillDocumentMembers(IDEGdbTable4* table) {
  auto rules = Create<IArray>(CLSID_ObjectArray);
  auto rule = Create<IGPAttributeRule2>(CLSID_GPAttributeRule);
  if (rules && rule) {
    rule->put_Name(Text(u"Speed limit set").get());
    rule->put_ScriptExpression(Text(u"$feature.SPEED > 0").get());
    rules->Add(rule.get());
    table->putref_AttributeRules(rules.get());
  }
  auto groups = Create<IArray>(CLSID_ObjectArray);
  auto group = Create<IGPFieldGroup2>(CLSID_GPFieldGroup);
  if (groups && group) {
    group->put_Name(Text(u"Signage").get());
    groups->Add(group.get());
    table->put_FieldGroups(groups.get());
  }
  auto infos = Create<IArray>(CLSID_ObjectArray);
  auto info = Create<IGPFieldInfoEx>(CLSID_GPFieldInfoEx);
  if (!infos || !info) return;
  info->put_Name(Text(u"SPEED").get());
  info->put_AliasName(Text(u"Speed limit").get());
  info->put_FieldType(taldFieldTypeInteger);
  infos->Add(info.get());
  if (auto info_table = QueryOf<IDETableInfo>(table)) info_table->putref_FieldInfos(infos.get());
}

void FillTracking(IDEEditorTracking* tracking) {
  tracking->put_EditorTrackingEnabled(VARIANT_TRUE);
  tracking->put_CreatorFieldName(Text(u"created_by").get());
  tracking->put_EditedAtFieldName(Text(u"edited_at").get());
}

void FillFeatureClass(IDEFeatureClass* feature_class) {
  feature_class->put_ShapeType(taldGeometryPolyline);
  feature_class->put_ShapeFieldName(Text(u"Shape").get());
  feature_class->put_HasZ(VARIANT_TRUE);
  feature_class->put_HasSpatialIndex(VARIANT_TRUE);
}

void FillMessages(IGPMessages* messages) {
  messages->AddMessage(Text(u"Started.").get());
  messages->AddWarning(Text(u"Two rows were skipped.").get());
  messages->AddError(12, Text(u"The table is locked.").get());
}

void FillMessage(IGPMessage* message) {
  message->put_MessageType(2);
  message->put_MessageCode(117);
  message->put_Description(Text(u"Cancelled \u00e0 mi-chemin.").get());
}

void FillDomain(IGPDomain2* domain) {
  domain->put_DomainName(Text(u"RoadClass").get());
  domain->put_Description(Text(u"Classes of road").get());
  domain->put_Owner(Text(u"city").get());
  domain->put_DomainNumber(7);
  domain->put_FieldType(taldFieldTypeInteger);
}

void FillCodedValues(IGPCodedValueDomain2* domain) {
  domain->AddCode(Variant(int32_t{1}).get(), Text(u"Highway").get());
  domain->AddCode(Variant(int32_t{2}).get(), Text(u"Street").get());
}

void FillRange(IGPRangeDomain2* range) {
  range->put_MinValue(Variant(int32_t{-5}).get());
  range->put_MaxValue(Variant(int32_t{120}).get());
}

void FillSubtype(IGPSubtype* subtype) {
  subtype->put_SubtypeName(Text(u"Paved").get());
  subtype->put_SubtypeCode(3);
}

void FillFieldInfo(IGPFieldInfoEx* field) {
  field->put_Name(Text(u"Lanes").get());
  field->put_AliasName(Text(u"Number of lanes").get());
  field->put_DomainName(Text(u"LaneCount").get());
  field->put_FieldType(taldFieldTypeDouble);
  field->put_DefaultValueNumeric(2.5);
  field->put_IsNullable(VARIANT_FALSE);
  field->put_Required(VARIANT_TRUE);
}

void FillNetworkMembership(IGPGeometricNetworkMembership* membership) {
  membership->put_GeometricNetworkName(Text(u"Water").get());
  membership->put_EnabledFieldName(Text(u"Enabled").get());
  membership->put_AncillaryRoleFieldName(Text(u"Role").get());
}

void FillTopologyMembership(IGPTopologyMembership* membership) {
  membership->put_TopologyName(Text(u"Parcels").get());
  membership->put_Weight(5.25);
  membership->put_XYRank(2);
  membership->put_ZRank(1);
  membership->put_EventNotificationOnValidate(VARIANT_TRUE);
}

void FillVersion(IGPVersionInfo* version) {
  version->put_VersionName(Text(u"sde.DEFAULT").get());
  version->put_Description(Text(u"The default version").get());
  version->put_ParentName(Text(u"sde.ROOT").get());
  version->put_Created(Variant(45000.25, VT_DATE).get());
  if (auto children = Create<IStringArray>(CLSID_StringList)) {
    children->Add(Text(u"sde.Edits").get());
    version->put_ChildrenNames(children.get());
  }
}

void FillVersions(IGPVersionInfos* versions) {
  auto version = Create<IGPVersionInfo>(CLSID_GPVersionInfo);
  if (!version) return;
  FillVersion(version.get());
  versions->Add(version.get());
}

void FillMarker(IGPHistoricalMarker* marker) {
  marker->put_Name(Text(u"Before the merge").get());
  marker->put_TimeStamp(Variant(45000.5, VT_DATE).get());
}

void FillExtension(IGPWorkspaceExtension* extension) {
  extension->put_Name(Text(u"Survey").get());
  extension->put_CLSID("{11111111-2222-3333-4444-555555555555}"_guid);
}

void FillReplica(IGPReplica* replica) {
  replica->put_Name(Text(u"city.Field").get());
  replica->put_ID(12);
  replica->put_GUID(Text(u"{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}").get());
  replica->put_CreationDate(Variant(45000.75, VT_DATE).get());
  replica->put_ReplicaVersion(Text(u"sde.Field").get());
  replica->put_MyGenerationNumber(4);
  replica->put_SibGenerationNumber(3);
  replica->put_SibConnectionString(Text(u"server=field").get());
  replica->put_HasConflicts(VARIANT_TRUE);
}

void FillReplicaDataset(IGPReplicaDataset2* dataset) {
  dataset->put_Name(Text(u"city.Parcels").get());
  dataset->put_IsPrivate(VARIANT_TRUE);
  dataset->put_DefQuery(Text(u"ZONE = 'R1'").get());
  dataset->put_RelOriginClass(Text(u"city.Owners").get());
  dataset->put_TargetName(Text(u"Parcels").get());
  dataset->put_ParentOwner(Text(u"city").get());
}

void FillReplicaOptions(IGPReplicaOptions2* options) {
  options->put_IsChildFirstSender(VARIANT_TRUE);
  options->put_RegisterReplicaOnly(VARIANT_TRUE);
  options->put_ChildConnectionString(Text(u"child=1").get());
  options->put_ParentConnectionString(Text(u"parent=1").get());
  options->put_UseArchiving(VARIANT_TRUE);
}

// Calls the filler when the object answers its interface.
template <class I>
void FillAs(IUnknown* object, void (*fill)(I*)) {
  if (ComPtr<I> as = QueryOf<I>(object)) fill(as.get());
}

}  // namespace

ComPtr<IUnknown> FilledObject(const CLSID& clsid) {
  ComPtr<IUnknown> object = Create<IUnknown>(clsid);
  if (!object) return nullptr;
  FillAs<IDataElement>(object.get(), FillElement);
  FillAs<IMetadata>(object.get(), FillMetadata);
  FillAs<IDEDataset3>(object.get(), FillDataset);
  FillAs<IDEGdbTable4>(object.get(), FillTable);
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
  FillAs<IGPVersionInfos>(object.get(), FillVersions);
  FillAs<IGPHistoricalMarker>(object.get(), FillMarker);
  FillAs<IGPWorkspaceExtension>(object.get(), FillExtension);
  FillAs<IGPReplica>(object.get(), FillReplica);
  FillAs<IGPReplicaDataset2>(object.get(), FillReplicaDataset);
  FillAs<IGPReplicaOptions2>(object.get(), FillReplicaOptions);
  return object;
}

}  // namespace tald::test
