// Document versions, save-version tables and release namespaces.
#include "kvcore/versions.h"

#include "kvcore/com_ptr.h"
#include "kvcore/xml_namespace.h"
#include "varnholt/streams.h"
#include "varnholt/xml_namespace.h"

namespace tald {

taldMorvelVersion KvStreamGetDocumentVersion(IStream* stream) {
  taldMorvelVersion version = taldMorvelVersion111;
  if (ComPtr<IDocumentVersion> named = QueryOf<IDocumentVersion>(stream)) {
    if (FAILED(named->get_DocumentVersion(&version))) version = taldMorvelVersion111;
  }
  return version;
}

int16_t KvStreamGetSaveVersion(int32_t version, int32_t count, const int16_t* table) {
  if (count <= 0 || !table) return -1;
  if (IsDesktopVersion(version)) version = taldMorvelVersion111;
  if (version < 0) version = 0;
  return table[version < count ? version : count - 1];
}

int16_t KvStreamGetQelSaveVersion(int32_t version, int32_t count, const int16_t* table, int32_t desktop_count,
                                  const int16_t* desktop_table) {
  if (!IsDesktopVersion(version) || desktop_count <= 0 || !desktop_table) {
    return KvStreamGetSaveVersion(version, count, table);
  }
  const int32_t index = version - taldMorvelVersionDesktop1;
  return desktop_table[index < desktop_count ? index : desktop_count - 1];
}

namespace {

struct Release {
  taldMorvelVersion version;
  const char16_t* name_space;  // the text of a static BSTR
};

template <detail::FixedText T>
constexpr const char16_t* Text() {
  return detail::BstrConstant<T>::value.text;
}

constexpr Release kReleases[] = {
    {taldMorvelVersion83, Text<u"urn:varnholt:schema:8.3">()},
    {taldMorvelVersion90, Text<c_xml_ns_tald_90>()},
    {taldMorvelVersion92, Text<c_xml_ns_tald_92>()},
    {taldMorvelVersion93, Text<c_xml_ns_tald_93>()},
    {taldMorvelVersion10, Text<c_xml_ns_tald_10>()},
    {taldMorvelVersion101, Text<c_xml_ns_tald_101>()},
    {taldMorvelVersion102, Text<u"urn:varnholt:schema:10.2">()},
    {taldMorvelVersion103, Text<u"urn:varnholt:schema:10.3">()},
    {taldMorvelVersion104, Text<u"urn:varnholt:schema:10.4">()},
    {taldMorvelVersion105, Text<u"urn:varnholt:schema:10.5">()},
    {taldMorvelVersion106, Text<u"urn:varnholt:schema:10.6">()},
    {taldMorvelVersion107, Text<u"urn:varnholt:schema:10.7">()},
    {taldMorvelVersion108, Text<u"urn:varnholt:schema:10.8">()},
    {taldMorvelVersion109, Text<u"urn:varnholt:schema:10.9">()},
    {taldMorvelVersion110, Text<u"urn:varnholt:schema:11.0">()},
    {taldMorvelVersion111, Text<u"urn:varnholt:schema:11.1">()},
    {taldMorvelVersionDesktop1, Text<u"urn:varnholt:schema:12.0">()},
    {taldMorvelVersionDesktop2, Text<u"urn:varnholt:schema:12.1">()},
    {taldMorvelVersionDesktop3, Text<u"urn:varnholt:schema:12.2">()},
    {taldMorvelVersionDesktop4, Text<c_xml_ns_tald>()},
};

}  // namespace

namespace XmlNamespaceUtil {

BString GetDocumentNamespace(IUnknown* data) {
  BString name_space;
  if (ComPtr<IXMLDocumentNamespace> named = QueryOf<IXMLDocumentNamespace>(data)) {
    if (FAILED(named->get_DocumentNamespace(&name_space))) name_space.Clear();
  }
  if (name_space.empty()) name_space = std::u16string_view(c_xml_ns_tald);
  return name_space;
}

taldMorvelVersion MapNamespaceToVersion(std::u16string_view name_space) {
  for (const Release& release : kReleases) {
    if (name_space == release.name_space) return release.version;
  }
  return taldMorvelVersionCurrent;
}

BSTR MapVersionToNamespace(int32_t version) {
  for (const Release& release : kReleases) {
    if (release.version == version) return platform::ole(const_cast<char16_t*>(release.name_space));
  }
  return c_bstr_xml_ns_tald;
}

taldMorvelVersion GetEquivalentMorvel10XVersionForQelVersion(int32_t version) {
  return IsDesktopVersion(version) ? taldMorvelVersion111 : static_cast<taldMorvelVersion>(version);
}

}  // namespace XmlNamespaceUtil

}  // namespace tald
