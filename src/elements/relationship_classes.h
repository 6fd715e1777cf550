// The relationship class elements and their data type. A relationship class relates the rows of its origin
// classes to those of its destination classes through keys; when it is attributed or many-to-many it is a
// table of its own, and only then does it take table properties.
//
// Stream form: a 16-bit version (5, or 6 from the newest documents on), the table's base part, then the name
// lists, KeyType, ClassKey, the two labels, Cardinality, Notification, IsReflexive, IsAttributed,
// IsComposite, each key array and the rules (a 32-bit count, then each object as SaveObject writes it) and,
// in version 6, IsAttachmentRelationship. SplitPolicy has no stream form.
#pragma once

#include <vector>

#include "elementkit/table.h"
#include "elements/element_type.h"
#include "support/xml_elements.h"
#include "support/version_support.h"
#include "varnholt/classes.h"
#include "varnholt/geodatabase.h"
#include "varnholt/schema.h"

namespace tald {

class DERelationshipClassBase : public DETableBase, public IDERelationshipClassEx3 {
 public:
  using DETableBase::DeserializeJSONObject;
  using DETableBase::SerializeJSONObject;

  // IDERelationshipClassEx3. The name getters hand out copies; the setters copy into the lists held.
  HRESULT STDMETHODCALLTYPE get_OriginClassNames(IStringArray** names) override;
  HRESULT STDMETHODCALLTYPE put_OriginClassNames(IStringArray* names) override;
  HRESULT STDMETHODCALLTYPE get_DestinationClassNames(IStringArray** names) override;
  HRESULT STDMETHODCALLTYPE put_DestinationClassNames(IStringArray* names) override;
  // The key and rule getters hand out new arrays of the objects held, not copies of them.
  HRESULT STDMETHODCALLTYPE get_OriginClassKeys(IArray** keys) override;
  HRESULT STDMETHODCALLTYPE put_OriginClassKeys(IArray* keys) override;
  HRESULT STDMETHODCALLTYPE get_DestinationClassKeys(IArray** keys) override;
  HRESULT STDMETHODCALLTYPE put_DestinationClassKeys(IArray* keys) override;
  HRESULT STDMETHODCALLTYPE get_KeyType(taldRelKeyType* type) override;
  HRESULT STDMETHODCALLTYPE put_KeyType(taldRelKeyType type) override;
  HRESULT STDMETHODCALLTYPE get_ClassKey(taldRelClassKey* key) override;
  HRESULT STDMETHODCALLTYPE put_ClassKey(taldRelClassKey key) override;
  HRESULT STDMETHODCALLTYPE get_IsReflexive(VARIANT_BOOL* reflexive) override;
  HRESULT STDMETHODCALLTYPE put_IsReflexive(VARIANT_BOOL reflexive) override;
  HRESULT STDMETHODCALLTYPE get_ForwardPathLabel(BSTR* label) override;
  HRESULT STDMETHODCALLTYPE put_ForwardPathLabel(BSTR label) override;
  HRESULT STDMETHODCALLTYPE get_BackwardPathLabel(BSTR* label) override;
  HRESULT STDMETHODCALLTYPE put_BackwardPathLabel(BSTR label) override;
  HRESULT STDMETHODCALLTYPE get_Cardinality(taldRelCardinality* cardinality) override;
  HRESULT STDMETHODCALLTYPE put_Cardinality(taldRelCardinality cardinality) override;
  HRESULT STDMETHODCALLTYPE get_Notification(taldRelNotification* notification) override;
  HRESULT STDMETHODCALLTYPE put_Notification(taldRelNotification notification) override;
  HRESULT STDMETHODCALLTYPE get_IsAttributed(VARIANT_BOOL* attributed) override;
  HRESULT STDMETHODCALLTYPE put_IsAttributed(VARIANT_BOOL attributed) override;
  HRESULT STDMETHODCALLTYPE get_IsComposite(VARIANT_BOOL* composite) override;
  HRESULT STDMETHODCALLTYPE put_IsComposite(VARIANT_BOOL composite) override;
  HRESULT STDMETHODCALLTYPE get_RelationshipRules(IArray** rules) override;
  HRESULT STDMETHODCALLTYPE put_RelationshipRules(IArray* rules) override;
  HRESULT STDMETHODCALLTYPE get_IsAttachmentRelationship(VARIANT_BOOL* attachment) override;
  HRESULT STDMETHODCALLTYPE put_IsAttachmentRelationship(VARIANT_BOOL attachment) override;
  HRESULT STDMETHODCALLTYPE get_SplitPolicy(taldRSP* policy) override;
  HRESULT STDMETHODCALLTYPE put_SplitPolicy(taldRSP policy) override;

  // The table's schema setters answer E_UNEXPECTED, storing nothing, until the class is a table of its own.
  HRESULT STDMETHODCALLTYPE put_HasOID(VARIANT_BOOL has_oid) override;
  HRESULT STDMETHODCALLTYPE put_OIDFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE putref_Indexes(IIndexes* indexes) override;
  HRESULT STDMETHODCALLTYPE putref_Fields(IFields* fields) override;
  HRESULT STDMETHODCALLTYPE put_CLSID(BSTR clsid) override;
  HRESULT STDMETHODCALLTYPE put_EXTCLSID(BSTR clsid) override;
  HRESULT STDMETHODCALLTYPE putref_ExtensionProperties(IPropertySet* properties) override;
  HRESULT STDMETHODCALLTYPE put_SubtypeFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_DefaultSubtypeCode(LONG code) override;
  HRESULT STDMETHODCALLTYPE putref_Subtypes(IArray* subtypes) override;
  HRESULT STDMETHODCALLTYPE put_AliasName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_ModelName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE putref_RelationshipClassNames(IStringArray* names) override;
  HRESULT STDMETHODCALLTYPE putref_ControllerMemberships(IArray* memberships) override;
  HRESULT STDMETHODCALLTYPE put_HasGlobalID(VARIANT_BOOL has_global_id) override;
  HRESULT STDMETHODCALLTYPE put_GlobalIDFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_RasterFieldName(BSTR name) override;

  // IGeodatabaseVersionSupportImpl: also a split policy of its own and replica tracking need newer releases.
  HRESULT STDMETHODCALLTYPE get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) override;

  // IGPValue: written as JSON, never read from it.
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;

  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 protected:
  DERelationshipClassBase(const CLSID& clsid, const char16_t* xml_type, uint8_t field_info_mode);
  ~DERelationshipClassBase() = default;

 private:
  bool IsTable() const { return is_attributed_ || cardinality_ == taldRelCardinalityManyToMany; }
  template <class Setter>
  HRESULT TableSetter(Setter&& set) {
    return IsTable() ? set() : E_UNEXPECTED;
  }
  HRESULT SaveOwn(IStream* stream, uint16_t version, BOOL clear_dirty);
  HRESULT LoadOwn(IStream* stream, uint16_t version);
  HRESULT SerializeOwn(XmlWriter& xml);
  HRESULT DeserializeOwn(IXMLSerializeData* data);

  const char16_t* xml_type_;
  ComPtr<IStringArray> origin_class_names_;
  ComPtr<IStringArray> destination_class_names_;
  taldRelKeyType key_type_ = static_cast<taldRelKeyType>(0);
  taldRelClassKey class_key_ = static_cast<taldRelClassKey>(0);
  BString forward_path_label_;
  BString backward_path_label_;
  taldRelCardinality cardinality_ = static_cast<taldRelCardinality>(1);
  taldRelNotification notification_ = static_cast<taldRelNotification>(1);
  VARIANT_BOOL is_reflexive_ = VARIANT_FALSE;
  VARIANT_BOOL is_attributed_ = VARIANT_FALSE;
  VARIANT_BOOL is_composite_ = VARIANT_FALSE;
  VARIANT_BOOL is_attachment_relationship_ = VARIANT_FALSE;
  std::vector<ComPtr<IGPRelationshipClassKey>> origin_class_keys_;
  std::vector<ComPtr<IGPRelationshipClassKey>> destination_class_keys_;
  std::vector<ComPtr<GdbRelationshipRule>> relationship_rules_;
  taldRSP split_policy_ = taldRSPUseDefault;
};

class DERelationshipClass : public DERelationshipClassBase, public DocumentVersionSupportGEN<taldMorvelVersion90> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DERelationshipClass;
  static constexpr const char16_t* kClassName = u"DERelationshipClass";
  using Interfaces =
      Answers<IDERelationshipClassEx, IDERelationshipClassEx2, IDERelationshipClassEx3, IDETable, IDETableInfo,
              IDEDelayLoadIndex, IDEGdbTable, IDEGdbTable2, IDEGdbTable3, IDEGdbTable4, IDEGdbTable5, IDEGdbTable6,
              IDEGdbTable7, IDataElement, IDataElementImpl, IDEDataset, IDEDataset2, IDEDataset3, IDEDataset4,
              IMetadata, IGPValue, IGPDescribe, IXMLSerialize, IJSONObjectSerialize, IClone, IPersistStream, IPersist,
              IDocumentVersionSupportGEN, IGeodatabaseVersionSupportImpl, IDEEditorTracking>;

  DERelationshipClass() : DERelationshipClassBase(CLSID_DERelationshipClass, u"DERelationshipClass", 0) {}
};

class DERelationshipClassInfo : public DERelationshipClassBase, public DocumentVersionSupportGEN<taldMorvelVersion10> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DERelationshipClassInfo;
  static constexpr const char16_t* kClassName = u"DERelationshipClassInfo";
  using Interfaces =
      Answers<IDERelationshipClassEx, IDERelationshipClassEx2, IDERelationshipClassEx3, IDETable, IDETableInfo,
              IDEGdbTable, IDEGdbTable2, IDEGdbTable3, IDEGdbTable4, IDEGdbTable5, IDEGdbTable6, IDEGdbTable7,
              IDataElement, IDataElementImpl, IDEDataset, IDEDataset2, IDEDataset3, IDEDataset4, IMetadata, IGPValue,
              IGPDescribe, IXMLSerialize, IClone, IPersistStream, IPersist, IGeodatabaseVersionSupportImpl,
              IDocumentVersionSupportGEN, IDEEditorTracking>;

  DERelationshipClassInfo() : DERelationshipClassBase(CLSID_DERelationshipClassInfo, u"DERelationshipClassInfo", 1) {}
};

inline constexpr DataTypeInfo kRelationshipClassTypeInfo{
    u"DERelationshipClass",        CLSID_DERelationshipClassType, CLSID_DEFeatureDataTypeFactory,
    CLSID_DERelationshipClass,     CLSID_DataElementControl,      iid_of<IDERelationshipClassType>,
    iid_of<IDERelationshipClassEx>};
inline constexpr TypeClass kRelationshipClassType{kRelationshipClassTypeInfo, u"DERelationshipClassType", 2254};

class DERelationshipClassType : public FilteredElementType<kRelationshipClassType, CLSID_RelationshipClassFilter,
                                                           MarkedTypeBase<DETableTypeBase, IDERelationshipClassType>,
                                                           IDERelationshipClassType, IDETableType, IDEDatasetType> {};

}  // namespace tald
