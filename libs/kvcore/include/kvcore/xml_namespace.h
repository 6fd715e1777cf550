// The XML namespaces of the releases, and how a document's namespace gives its version.
#pragma once

#include <string_view>

#include "com.h"
#include "kvcore/bstring.h"
#include "varnholt/document_version.h"

namespace tald {

inline constexpr char16_t c_xml_ns_tald_90[] = u"urn:varnholt:schema:9.0";
inline constexpr char16_t c_xml_ns_tald_92[] = u"urn:varnholt:schema:9.2";
inline constexpr char16_t c_xml_ns_tald_93[] = u"urn:varnholt:schema:9.3";
inline constexpr char16_t c_xml_ns_tald_10[] = u"urn:varnholt:schema:10.0";
inline constexpr char16_t c_xml_ns_tald_101[] = u"urn:varnholt:schema:10.1";
// The namespace of taldMorvelVersionCurrent, in which documents are written unless they name another.
inline constexpr char16_t c_xml_ns_tald[] = u"urn:varnholt:schema:12.3";
inline const BSTR c_bstr_xml_ns_tald = StaticBstr<c_xml_ns_tald>();

namespace XmlNamespaceUtil {

// The namespace the serialize-data object's document is in (IXMLDocumentNamespace), else c_xml_ns_tald.
BString GetDocumentNamespace(IUnknown* data);

// The version of a release namespace; an unknown or empty namespace is taldMorvelVersionCurrent.
taldMorvelVersion MapNamespaceToVersion(std::u16string_view name_space);

// The namespace of a version, as a BSTR constant (never freed); versions without one give c_xml_ns_tald.
BSTR MapVersionToNamespace(int32_t version);

// The 10.x version a desktop version stands for (taldMorvelVersion111); other versions are their own.
taldMorvelVersion GetEquivalentMorvel10XVersionForQelVersion(int32_t version);

}  // namespace XmlNamespaceUtil

}  // namespace tald
