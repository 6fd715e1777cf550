// The workspace element and its data type. The element stands directly on the data element: it describes a
// workspace at connection level (its kind, factory, connection, domains and release) and writes its own part
// in every form after the base part.
#pragma once

#include <vector>

#include "elementkit/data_element.h"
#include "elementkit/data_type.h"
#include "elements/element_type.h"
#include "kvcore/xml_namespace.h"
#include "support/version_support.h"
#include "varnholt/classes.h"
#include "varnholt/geodatabase.h"
#include "varnholt/json.h"

namespace tald {

class DEWorkspace : public DataElement,
                    public IDEWorkspace3,
                    public IDEWorkspaceImpl,
                    public IJSONObjectSerialize,
                    public DocumentVersionSupportGEN<taldMorvelVersion90, NullOut::kIgnored>,
                    public XmlVersionSupport<c_xml_ns_tald_90> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEWorkspace;
  static constexpr const char16_t* kClassName = u"DEWorkspace";
  using Interfaces = Answers<IDEWorkspace, IDEWorkspace2, IDEWorkspace3, IDEWorkspaceImpl, IDataElement,
                             IDataElementImpl, IMetadata, IGPValue, IGPDescribe, IXMLSerialize, IJSONObjectSerialize,
                             IClone, IPersist, IPersistStream, IDocumentVersionSupportGEN, IXMLVersionSupport>;

  DEWorkspace();

  // IDEWorkspace3
  HRESULT STDMETHODCALLTYPE get_WorkspaceType(taldWorkspaceType* type) override;
  HRESULT STDMETHODCALLTYPE put_WorkspaceType(taldWorkspaceType type) override;
  HRESULT STDMETHODCALLTYPE get_WorkspaceFactoryProgID(BSTR* progid) override;
  HRESULT STDMETHODCALLTYPE put_WorkspaceFactoryProgID(BSTR progid) override;
  HRESULT STDMETHODCALLTYPE get_ConnectionString(BSTR* connection) override;
  HRESULT STDMETHODCALLTYPE put_ConnectionString(BSTR connection) override;
  HRESULT STDMETHODCALLTYPE get_ConnectionProperties(IPropertySet** properties) override;
  HRESULT STDMETHODCALLTYPE putref_ConnectionProperties(IPropertySet* properties) override;
  // A new host array holding the element's own domain objects.
  HRESULT STDMETHODCALLTYPE get_Domains(IArray** domains) override;
  // Every entry must be a domain; at the first that is not, E_INVALIDARG keeps those taken before it.
  HRESULT STDMETHODCALLTYPE putref_Domains(IArray* domains) override;
  HRESULT STDMETHODCALLTYPE get_MajorVersion(LONG* version) override;
  HRESULT STDMETHODCALLTYPE get_MinorVersion(LONG* version) override;
  HRESULT STDMETHODCALLTYPE get_BugfixVersion(LONG* version) override;
  HRESULT STDMETHODCALLTYPE get_CurrentRelease(VARIANT_BOOL* current) override;
  HRESULT STDMETHODCALLTYPE get_Realm(BSTR* realm) override;
  HRESULT STDMETHODCALLTYPE put_Realm(BSTR realm) override;

  // IDEWorkspaceImpl: the mapper's filling, which does not mark the value modified.
  HRESULT STDMETHODCALLTYPE put_MajorVersion(LONG version) override;
  HRESULT STDMETHODCALLTYPE put_MinorVersion(LONG version) override;
  HRESULT STDMETHODCALLTYPE put_BugfixVersion(LONG version) override;
  HRESULT STDMETHODCALLTYPE put_CurrentRelease(VARIANT_BOOL current) override;
  HRESULT STDMETHODCALLTYPE get_User(BSTR* user) override;
  HRESULT STDMETHODCALLTYPE put_User(BSTR user) override;
  HRESULT STDMETHODCALLTYPE get_MaxAttributeRuleID(LONG* id) override;
  HRESULT STDMETHODCALLTYPE put_MaxAttributeRuleID(LONG id) override;

  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  // Own members after the base part; nothing of its own is read back.
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override;
  // Assign takes the kind, connection, domains (as clones), release and realm, then the base part; User and
  // CurrentRelease stay. IsEqual compares the release, realm, highest rule identifier and the base part only.
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;

 private:
  HRESULT SaveOwn(IStream* stream, uint16_t version, BOOL clear_dirty);
  HRESULT LoadOwn(IStream* stream, uint16_t version);
  HRESULT NewDomainArray(ComPtr<IArray>& array) const;
  void ClearDomains() { domains_.clear(); }

  LONG major_version_ = -1;
  LONG minor_version_ = -1;
  LONG bugfix_version_ = -1;
  taldWorkspaceType workspace_type_ = taldLocalDatabaseWorkspace;
  BString factory_progid_;
  BString connection_string_;
  ComPtr<IPropertySet> connection_properties_;
  VARIANT_BOOL current_release_ = VARIANT_TRUE;
  BString realm_;
  BString user_;
  LONG max_attribute_rule_id_ = 0;
  std::vector<ComPtr<IDomain>> domains_;
};

class DEWorkspaceTypeBase : public DataElementType, public IDEWorkspaceType {
 protected:
  using DataElementType::DataElementType;
  ~DEWorkspaceTypeBase() = default;
};

inline constexpr CLSID kWorkspaceFilters[] = {CLSID_WorkspaceFilter, CLSID_WorkspaceFilter2};
inline constexpr DataTypeInfo kWorkspaceTypeInfo{
    u"DEWorkspace",       CLSID_DEWorkspaceType,    CLSID_DEFeatureDataTypeFactory,
    CLSID_DEWorkspace,    CLSID_DataElementControl, iid_of<IDEWorkspaceType>,
    iid_of<IDEWorkspace>, kWorkspaceFilters,        kWorkspaceFilters};
inline constexpr TypeClass kWorkspaceType{kWorkspaceTypeInfo, u"DEWorkspaceType", 2281};

// The catalog's two workspace filters, in order; without the first there is no list at all.
class DEWorkspaceType : public ElementType<kWorkspaceType, DEWorkspaceTypeBase, IDEWorkspaceType> {
 public:
  HRESULT STDMETHODCALLTYPE get_OpenGxObjectFilters(IArray** filters) override;
  HRESULT STDMETHODCALLTYPE get_SaveGxObjectFilters(IArray** filters) override;
};

}  // namespace tald
