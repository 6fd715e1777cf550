// GPVersionInfo: one version of a versioned geodatabase: its name and description, when it was created and
// last changed, who may see it, its parent and the names of its children and ancestors.
#pragma once

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "kvcore/variant.h"
#include "kvcore/xml_namespace.h"
#include "support/persist_stream.h"
#include "support/version_support.h"
#include "support/xml_elements.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/schema.h"

namespace tald {

class GPVersionInfo : public IGPVersionInfo,
                      public XmlSerializable<GPVersionInfo>,
                      public PersistStream<GPVersionInfo>,
                      public DocumentVersionSupport<taldMorvelVersion92>,
                      public XmlVersionSupport<c_xml_ns_tald_92> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPVersionInfo;
  static constexpr const char16_t* kClassName = u"GPVersionInfo";
  static inline const BSTR kXmlType = u"GPVersionInfo"_bstr;
  using Interfaces =
      Answers<IGPVersionInfo, IXMLSerialize, IPersistStream, IPersist, IDocumentVersionSupport, IXMLVersionSupport>;
  static constexpr uint16_t kStreamVersion = 1;
  static constexpr bool kLoadKeepsDirty = true;

  GPVersionInfo();

  HRESULT STDMETHODCALLTYPE get_VersionName(BSTR* name) override { return HandOut(version_name_, name); }
  HRESULT STDMETHODCALLTYPE put_VersionName(BSTR name) override { return Store(name, version_name_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) override { return HandOut(description_, text); }
  HRESULT STDMETHODCALLTYPE put_Description(BSTR text) override { return Store(text, description_, dirty_); }
  // Any value is kept; one without a text is written as public.
  HRESULT STDMETHODCALLTYPE get_Access(taldVersionAccess* access) override { return HandOut(access_, access); }
  HRESULT STDMETHODCALLTYPE put_Access(taldVersionAccess access) override { return Store(access, access_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Created(VARIANT* created) override { return created_.CopyTo(created); }
  HRESULT STDMETHODCALLTYPE put_Created(VARIANT created) override { return StoreDate(created, created_); }
  HRESULT STDMETHODCALLTYPE get_Modified(VARIANT* modified) override { return modified_.CopyTo(modified); }
  HRESULT STDMETHODCALLTYPE put_Modified(VARIANT modified) override { return StoreDate(modified, modified_); }
  HRESULT STDMETHODCALLTYPE get_ParentName(BSTR* name) override { return HandOut(parent_name_, name); }
  HRESULT STDMETHODCALLTYPE put_ParentName(BSTR name) override { return Store(name, parent_name_, dirty_); }
  // The lists are handed out as held: changing one changes the version info, unmarked.
  HRESULT STDMETHODCALLTYPE get_ChildrenNames(IStringArray** names) override;
  HRESULT STDMETHODCALLTYPE put_ChildrenNames(IStringArray* names) override { return TakeNames(names, children_); }
  HRESULT STDMETHODCALLTYPE get_AncestorNames(IStringArray** names) override;
  HRESULT STDMETHODCALLTYPE put_AncestorNames(IStringArray* names) override { return TakeNames(names, ancestors_); }

  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

  HRESULT Fields(auto&& stream) {
    return stream.Field(version_name_)
        .Field(description_)
        .Field(created_)
        .Field(modified_)
        .Field(access_)
        .Field(parent_name_)
        .Field(Names(children_))
        .Field(Names(ancestors_))
        .Result();
  }

  HRESULT Elements(XmlWriter&& xml) {
    return xml.Optional(u"VersionName"_bstr, version_name_)
        .Optional(u"Description"_bstr, description_)
        .WhenSet(u"Created"_bstr, XmlDate{created_, &dirty_})
        .WhenSet(u"Modified"_bstr, XmlDate{modified_, &dirty_})
        .Optional(u"Access"_bstr, Access())
        .Optional(u"ParentName"_bstr, parent_name_)
        .Optional(u"ChildrenNames"_bstr, ChildrenNames())
        .Optional(u"AncestorNames"_bstr, AncestorNames())
        .Result();
  }
  // The texts are read first, the parent's name with them, so that a date that can't be read leaves them taken.
  // A date is stored through the marking put, and a list that isn't there becomes an empty one.
  HRESULT Elements(XmlReader&& xml) {
    return xml.Optional(u"VersionName"_bstr, version_name_)
        .Optional(u"Description"_bstr, description_)
        .Optional(u"ParentName"_bstr, parent_name_)
        .Optional(u"Created"_bstr, XmlDate{created_, &dirty_})
        .Optional(u"Modified"_bstr, XmlDate{modified_, &dirty_})
        .Optional(u"Access"_bstr, Access())
        .Optional(u"ChildrenNames"_bstr, ChildrenNames())
        .Optional(u"AncestorNames"_bstr, AncestorNames())
        .Result();
  }

 private:
  HRESULT StoreDate(const VARIANT& date, Variant& field);
  HRESULT TakeNames(IStringArray* names, ComPtr<IStringArray>& field);
  // The held list, made anew when a document or stream left none.
  static ComPtr<IStringArray>& Names(ComPtr<IStringArray>& list);
  XmlEnum<taldVersionAccess> Access() { return {access_, enum_texts::kVersionAccess}; }
  XmlObject<IStringArray> ChildrenNames() { return {Names(children_), u"Names"_bstr}; }
  XmlObject<IStringArray> AncestorNames() { return {Names(ancestors_), u"Names"_bstr}; }

  BString version_name_;
  BString description_;
  Variant created_ = Variant::Null();
  Variant modified_ = Variant::Null();
  taldVersionAccess access_ = taldVersionAccessPublic;
  BString parent_name_;
  ComPtr<IStringArray> children_;
  ComPtr<IStringArray> ancestors_;
};

}  // namespace tald
