/*
 * Carries a workspace extension's name and class identifier to and from XML. Serialize has a host
 * UID object spell the GUID as text; Deserialize parses that text with TALD_CLSIDFromString.
 */
#include "values/schema/workspace_extension.h"

#include "kvcore/create.h"
#include "support/xml_elements.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"

namespace tald {

HRESULT GPWorkspaceExtension::get_CLSID(GUID* clsid) {
  RETURN_IF_NULL(clsid, E_POINTER);
  *clsid = clsid_;
  return S_OK;
}

HRESULT GPWorkspaceExtension::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    ComPtr<IUIDGuid> identifier;
    if (FAILED(KvCreateInstance(CLSID_UID, identifier)) || !identifier) return E_FAIL;
    // Two interfaces of one object: the GUID set through identifier is read back as text through
    // text_form, so SetGuid must come first.
    const ComPtr<IUID> text_form = identifier.Query<IUID>();
    RETURN_IF_NULL(text_form, E_FAIL);
    RETURN_IF_FAILED(identifier->SetGuid(&clsid_, 0));
    Variant text;
    RETURN_IF_FAILED(text_form->get_Value(text.Out()));
    if (text.type() != VT_BSTR) return E_FAIL;
    // The writer starts only once the text is ready, so a failed conversion leaves data untouched.
    return XmlWriter(data, u"GPWorkspaceExtension"_bstr)
        .Required(u"Name"_bstr, name_)
        .Required(u"CLSID"_bstr, BString::CopyOf(text.get().bstrVal))
        .Result();
  });
}

// A class identifier that doesn't parse is refused and leaves the one held.
HRESULT GPWorkspaceExtension::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    BString text;
    RETURN_IF_FAILED(XmlReader(data)
                         .Required(u"Name"_bstr, EmptyWhenAbsent{name_})
                         .Required(u"CLSID"_bstr, EmptyWhenAbsent{text})
                         .Result());
    CLSID parsed{};
    // Any parse failure is answered as E_FAIL, whatever code the parser gave.
    if (FAILED(TALD_CLSIDFromString(text.view(), &parsed))) return E_FAIL;
    clsid_ = parsed;
    return S_OK;
  });
}

}  // namespace tald
