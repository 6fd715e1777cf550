// The resources a server offers (geodata, geometry, globe, geoprocessing and map services), the connection
// to a server, and their data types. The resources hold nothing beyond their base; each says only who it
// is and from which release on it can be saved.
#pragma once

#include "elementkit/server_object.h"
#include "elements/element_type.h"
#include "kvcore/xml_namespace.h"
#include "support/version_support.h"
#include "varnholt/classes.h"

namespace tald {

struct ServerKind {
  const CLSID& clsid;
  const CLSID& type;
  const char16_t* name;  // the class name, its Type text and its XML type name
};

template <const ServerKind& kKind, class Marker, const char16_t* kMinNamespace, taldMorvelVersion kMinVersion>
class ServerElement : public DEServerObjectBase,
                      public Marker,
                      public DocumentVersionSupportGEN<kMinVersion, NullOut::kIgnored>,
                      public XmlVersionSupport<kMinNamespace> {
 public:
  static constexpr const CLSID& kClsid = kKind.clsid;
  static constexpr const char16_t* kClassName = kKind.name;
  using Interfaces =
      Answers<Marker, IDEServerObject, IDataElement, IDataElementImpl, IMetadata, IGPValue, IGPDescribe, IXMLSerialize,
              IClone, IPersistStream, IPersist, IDocumentVersionSupportGEN, IXMLVersionSupport>;

  ServerElement() : DEServerObjectBase(kKind.clsid, kKind.type, kKind.name) {}

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    if (!data) return E_POINTER;
    HRESULT hr = data->put_TypeName(BString(kKind.name).get());
    if (SUCCEEDED(hr)) hr = data->put_TypeNamespace(c_bstr_xml_ns_tald);
    if (SUCCEEDED(hr)) hr = DEServerObjectBase::Serialize(data);
    return FAILED(hr) ? hr : S_OK;
  }
};

inline constexpr ServerKind kGeoDataServer{CLSID_DEGeoDataServer, CLSID_DEGeoDataServerType, u"DEGeoDataServer"};
inline constexpr ServerKind kGeometryServer{CLSID_DEGeometryServer, CLSID_DEGeometryServerType, u"DEGeometryServer"};
inline constexpr ServerKind kGlobeServer{CLSID_DEGlobeServer, CLSID_DEGlobeServerType, u"DEGlobeServer"};
inline constexpr ServerKind kGPServer{CLSID_DEGPServer, CLSID_DEGPServerType, u"DEGPServer"};
inline constexpr ServerKind kMapServer{CLSID_DEMapServer, CLSID_DEMapServerType, u"DEMapServer"};

class DEGeoDataServer : public ServerElement<kGeoDataServer, IDEGeoDataServer, c_xml_ns_tald_92, taldMorvelVersion92> {
};
class DEGeometryServer
    : public ServerElement<kGeometryServer, IDEGeometryServer, c_xml_ns_tald_101, taldMorvelVersion101> {};
class DEGlobeServer : public ServerElement<kGlobeServer, IDEGlobeServer, c_xml_ns_tald_93, taldMorvelVersion93> {};
class DEGPServer : public ServerElement<kGPServer, IDEGPServer, c_xml_ns_tald_93, taldMorvelVersion93> {};
class DEMapServer : public ServerElement<kMapServer, IDEMapServer, c_xml_ns_tald_93, taldMorvelVersion93> {};

// A connection to a server by its name and address. Its name is the data element's name, so that the base
// part and its own part carry the same text and either reads back.
class DEServerConnection : public DataElement,
                           public IDEServerConnection,
                           public DocumentVersionSupportGEN<taldMorvelVersion101, NullOut::kIgnored>,
                           public XmlVersionSupport<c_xml_ns_tald_10> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEServerConnection;
  static constexpr const char16_t* kClassName = u"DEServerConnection";
  using Interfaces =
      Answers<IDEServerConnection, IDataElement, IDataElementImpl, IMetadata, IGPValue, IGPDescribe, IXMLSerialize,
              IClone, IPersistStream, IPersist, IDocumentVersionSupportGEN, IXMLVersionSupport>;

  DEServerConnection() : DataElement(CLSID_DEServerConnection, CLSID_DEServerConnectionType, u"DEServerConnection") {}

  // IDEServerConnection and IDataElement's name: the setters don't mark the value modified.
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_URL(BSTR* url) override;
  HRESULT STDMETHODCALLTYPE put_URL(BSTR url) override;

  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  // An empty connection writes nothing at all.
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  // Names and addresses compare without regard to case, the rest as the base compares it.
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;

 private:
  BString url_;
};

// A new host array with one filter of the class; null when the filter or the array can't be made.
HRESULT ServerFilterArray(const CLSID& filter, IArray** filters);

// The server Types answer their own marker and make one catalog filter; without it their filter list is null.
template <const TypeClass& kType, class Base, class OwnMarker, class... Markers>
class ServerType : public ElementType<kType, Base, OwnMarker, Markers...>, public OwnMarker {
 public:
  HRESULT STDMETHODCALLTYPE get_OpenGxObjectFilters(IArray** filters) override { return Filters(filters); }
  HRESULT STDMETHODCALLTYPE get_SaveGxObjectFilters(IArray** filters) override { return Filters(filters); }

 private:
  static HRESULT Filters(IArray** filters) { return ServerFilterArray(kType.info.open_filters.front(), filters); }
};

// Each server Type names one catalog filter, for opening and for saving alike, and edits its values in the
// data element control.
template <class TypeMarker, class ElementMarker>
constexpr DataTypeInfo ServerTypeInfo(const char16_t* name, const CLSID& type, const CLSID& element,
                                      std::span<const CLSID> filter) {
  return {.name = name,
          .clsid = type,
          .factory = CLSID_DEServerDataTypeFactory,
          .value = element,
          .control = CLSID_DataElementControl,
          .marker = iid_of<TypeMarker>,
          .element = iid_of<ElementMarker>,
          .open_filters = filter,
          .save_filters = filter};
}

inline constexpr CLSID kGeoDataServerFilter[] = {"{1208F728-F2D1-4AF1-97C7-6E8FCEC94DD1}"_guid};
inline constexpr DataTypeInfo kGeoDataServerTypeInfo = ServerTypeInfo<IDEGeoDataServerType, IDEGeoDataServer>(
    u"DEGeoDataServer", CLSID_DEGeoDataServerType, CLSID_DEGeoDataServer, kGeoDataServerFilter);
inline constexpr TypeClass kGeoDataServerType{kGeoDataServerTypeInfo, u"DEGeoDataServerType", 2297};
inline constexpr CLSID kGlobeServerFilter[] = {"{214F0F87-F421-4CFC-BE6F-3DE1EB4C6C98}"_guid};
inline constexpr DataTypeInfo kGlobeServerTypeInfo = ServerTypeInfo<IDEGlobeServerType, IDEGlobeServer>(
    u"DEGlobeServer", CLSID_DEGlobeServerType, CLSID_DEGlobeServer, kGlobeServerFilter);
inline constexpr TypeClass kGlobeServerType{kGlobeServerTypeInfo, u"DEGlobeServerType", 2307};
inline constexpr CLSID kGPServerFilter[] = {"{AB49479B-2F39-44F8-89F8-246DFF78D276}"_guid};
inline constexpr DataTypeInfo kGPServerTypeInfo = ServerTypeInfo<IDEGPServerType, IDEGPServer>(
    u"DEGPServer", CLSID_DEGPServerType, CLSID_DEGPServer, kGPServerFilter);
inline constexpr TypeClass kGPServerType{kGPServerTypeInfo, u"DEGPServerType", 2313};
inline constexpr CLSID kMapServerFilter[] = {"{D5222D62-3809-4863-8E81-FDB2C9047EB8}"_guid};
inline constexpr DataTypeInfo kMapServerTypeInfo = ServerTypeInfo<IDEMapServerType, IDEMapServer>(
    u"DEMapServer", CLSID_DEMapServerType, CLSID_DEMapServer, kMapServerFilter);
inline constexpr TypeClass kMapServerType{kMapServerTypeInfo, u"DEMapServerType", 2304};
inline constexpr CLSID kServerConnectionFilter[] = {"{E0BBF5D7-5C0F-4EEB-B29D-0E84B32AC1BB}"_guid};
inline constexpr DataTypeInfo kServerConnectionTypeInfo = ServerTypeInfo<IDEServerConnectionType, IDEServerConnection>(
    u"DEServerConnection", CLSID_DEServerConnectionType, CLSID_DEServerConnection, kServerConnectionFilter);
inline constexpr TypeClass kServerConnectionType{kServerConnectionTypeInfo, u"DEServerConnectionType", 2319};

class DEGeoDataServerType
    : public ServerType<kGeoDataServerType, DEServerObjectTypeBase, IDEGeoDataServerType, IDEServerObjectType> {};
class DEGlobeServerType
    : public ServerType<kGlobeServerType, DEServerObjectTypeBase, IDEGlobeServerType, IDEServerObjectType> {};
class DEGPServerType : public ServerType<kGPServerType, DEServerObjectTypeBase, IDEGPServerType, IDEServerObjectType> {
};
class DEMapServerType
    : public ServerType<kMapServerType, DEServerObjectTypeBase, IDEMapServerType, IDEServerObjectType> {};
class DEServerConnectionType : public ServerType<kServerConnectionType, DataElementType, IDEServerConnectionType> {};

}  // namespace tald
