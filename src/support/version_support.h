// The oldest document version and XML namespace in which an object can be saved.
#pragma once

#include <type_traits>

#include "frame/barrier.h"
#include "kvcore/bstring.h"
#include "varnholt/document_version.h"
#include "varnholt/persistence.h"

namespace tald {

// How ConvertToSupportedObject treats a null out pointer. The datasets and values refuse it; the workspace,
// the browse options and the server elements never look at the pointer, as they hand nothing out.
enum class NullOut { kRefused, kIgnored };

// Saved from document version kMin on; no object stands in for it at older versions. Through
// IDocumentVersionSupport the conversion hands out null; through the GEN interface it leaves its out value as
// it was.
template <class I, taldMorvelVersion kMin, NullOut kNullOut = NullOut::kRefused>
class SupportedFrom : public I {
  static_assert(kNullOut == NullOut::kRefused || !std::is_same_v<I, IDocumentVersionSupport>,
                "a conversion that hands out null needs the pointer");

 public:
  HRESULT STDMETHODCALLTYPE IsSupportedAtVersion(taldMorvelVersion version, VARIANT_BOOL* supported) override {
    RETURN_IF_NULL(supported, E_POINTER);
    *supported = version >= kMin ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ConvertToSupportedObject(taldMorvelVersion, IUnknown** object) override {
    if constexpr (kNullOut == NullOut::kRefused) RETURN_IF_NULL(object, E_POINTER);
    if constexpr (std::is_same_v<I, IDocumentVersionSupport>) *object = nullptr;
    return S_OK;
  }
};

template <taldMorvelVersion kMin>
using DocumentVersionSupport = SupportedFrom<IDocumentVersionSupport, kMin>;
template <taldMorvelVersion kMin, NullOut kNullOut = NullOut::kRefused>
using DocumentVersionSupportGEN = SupportedFrom<IDocumentVersionSupportGEN, kMin, kNullOut>;

// kNamespace is one of the release namespaces (c_xml_ns_tald_92, c_xml_ns_tald_101, ...).
template <const char16_t* kNamespace>
class XmlVersionSupport : public IXMLVersionSupport {
 public:
  HRESULT STDMETHODCALLTYPE MinNamespaceSupported(BSTR* xml_namespace) override {
    return Barrier([&] { return BString(kNamespace).CopyTo(xml_namespace); });
  }
};

}  // namespace tald
