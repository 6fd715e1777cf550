// DEBrowseOptions: how much of a dataset the mapper retrieves: how deep it expands children and which
// optional properties it reads. No setter marks the options changed.
#pragma once

#include "frame/accessors.h"
#include "frame/object.h"
#include "kvcore/xml_namespace.h"
#include "support/persist_stream.h"
#include "support/version_support.h"
#include "support/xml_elements.h"
#include "varnholt/classes.h"
#include "varnholt/support.h"

namespace tald {

class DEBrowseOptions : public IDEBrowseOptions,
                        public XmlSerializable<DEBrowseOptions>,
                        public PersistStream<DEBrowseOptions>,
                        public DocumentVersionSupportGEN<taldMorvelVersion92, NullOut::kIgnored>,
                        public XmlVersionSupport<c_xml_ns_tald_92> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEBrowseOptions;
  static constexpr const char16_t* kClassName = u"DEBrowseOptions";
  static inline const BSTR kXmlType = u"DEBrowseOptions"_bstr;
  using Interfaces = Answers<IDEBrowseOptions, IXMLSerialize, IPersist, IPersistStream, IDocumentVersionSupportGEN,
                             IXMLVersionSupport>;
  static constexpr uint16_t kStreamVersion = 1;

  HRESULT STDMETHODCALLTYPE get_ExpandType(taldDEExpand* expand) override { return HandOut(expand_, expand); }
  HRESULT STDMETHODCALLTYPE put_ExpandType(taldDEExpand expand) override { return Store(expand, expand_); }
  HRESULT STDMETHODCALLTYPE get_RetrieveFullProperties(VARIANT_BOOL* retrieve) override {
    return HandOut(full_properties_, retrieve);
  }
  HRESULT STDMETHODCALLTYPE put_RetrieveFullProperties(VARIANT_BOOL retrieve) override {
    return Store(retrieve, full_properties_);
  }
  HRESULT STDMETHODCALLTYPE get_RetrieveMetadata(VARIANT_BOOL* retrieve) override {
    return HandOut(metadata_, retrieve);
  }
  HRESULT STDMETHODCALLTYPE put_RetrieveMetadata(VARIANT_BOOL retrieve) override { return Store(retrieve, metadata_); }
  HRESULT STDMETHODCALLTYPE get_RetrieveExtendedProperties(VARIANT_BOOL* retrieve) override {
    return HandOut(extended_properties_, retrieve);
  }
  HRESULT STDMETHODCALLTYPE put_RetrieveExtendedProperties(VARIANT_BOOL retrieve) override {
    return Store(retrieve, extended_properties_);
  }
  HRESULT STDMETHODCALLTYPE get_RetrieveContingentValues(VARIANT_BOOL* retrieve) override {
    return HandOut(contingent_values_, retrieve);
  }
  HRESULT STDMETHODCALLTYPE put_RetrieveContingentValues(VARIANT_BOOL retrieve) override {
    return Store(retrieve, contingent_values_);
  }

  // RetrieveExtendedProperties lives only as long as the object; the contingent values are not streamed.
  HRESULT Fields(auto&& stream) { return stream.Field(expand_).Field(metadata_).Field(full_properties_).Result(); }

  HRESULT Elements(auto&& xml) {
    return xml.Required(u"ExpandType"_bstr, XmlEnum{expand_, enum_texts::kExpandType})
        .Required(u"RetrieveMetadata"_bstr, metadata_)
        .Required(u"RetrieveFullProperties"_bstr, full_properties_)
        .Required(u"RetrieveContingentValues"_bstr, contingent_values_)
        .Result();
  }

 private:
  taldDEExpand expand_ = taldDEExpandNone;
  VARIANT_BOOL metadata_ = VARIANT_FALSE;
  VARIANT_BOOL full_properties_ = VARIANT_FALSE;
  VARIANT_BOOL extended_properties_ = VARIANT_TRUE;
  VARIANT_BOOL contingent_values_ = VARIANT_FALSE;
};

}  // namespace tald
