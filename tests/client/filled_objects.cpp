#include "filled_objects.h"

#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/host_classes.h"
#include "varnholt/messages.h"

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
  FillAs<IDEEditorTracking>(object.get(), FillTracking);
  FillAs<IDEFeatureClass>(object.get(), FillFeatureClass);
  FillAs<IGPMessages>(object.get(), FillMessages);
  FillAs<IGPMessage>(object.get(), FillMessage);
  return object;
}

}  // namespace tald::test
