// ValueRoot<T>: the replication values' common root: a geoprocessing value whose stream form is the class's
// own field list (stream_fields.h) and whose text form it does not have. The class writes its XML itself.
#pragma once

#include "varnholt/error_codes.h"

#include "elementkit/gp_value.h"
#include "frame/barrier.h"
#include "frame/accessors.h"
#include "kvcore/variant.h"
#include "frame/object.h"
#include "kvcore/xml_namespace.h"
#include "support/persist_stream.h"
#include "support/version_support.h"

namespace tald {

template <class T>
class ValueRoot : public PersistStream<T, GPValue> {
 protected:
  // Replication values have no data type of their own.
  ValueRoot() : PersistStream<T, GPValue>(T::kClsid, CLSID{}) {}

 public:
  HRESULT STDMETHODCALLTYPE GetAsText(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAsText(BSTR, IGPMessage**) override { return E_NOTIMPL; }
};

// The XML operations of a class whose writer and reader are two functions: a null data object is refused
// and no exception leaves.
template <class Body>
HRESULT OnXml(IXMLSerializeData* data, Body&& body) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] { return body(data); });
}

// A replica's identifier is given once: a put while one is held answers kIdAlreadySet and changes nothing.
inline HRESULT StoreId(LONG value, LONG& id, bool& dirty) {
  if (id != -1) return kIdAlreadySet;
  return Store(value, id, dirty);
}

// A date or loose value, copied deeply as it comes.
inline HRESULT StoreVariant(const VARIANT& value, Variant& field) {
  Variant copy;
  RETURN_IF_FAILED(::VariantCopy(copy.Out(), const_cast<VARIANT*>(&value)));  // the source is only read
  field = std::move(copy);
  return S_OK;
}

// Stream version 1 from document version 10 on; nothing before.
inline constexpr int16_t kNewestValueSaveVersions[] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1};

// A value that belongs to the newest documents only, with its own interface I: supported from the desktop
// edition's last version on and streamed from the last save-version entry on.
template <class T, class I>
class NewestValue : public ValueRoot<T>,
                    public I,
                    public DocumentVersionSupport<taldMorvelVersionDesktop4>,
                    public XmlVersionSupport<c_xml_ns_tald> {
 public:
  using Interfaces =
      Answers<IGPValue, I, IXMLSerialize, IPersist, IPersistStream, IDocumentVersionSupport, IXMLVersionSupport>;
  static constexpr const auto& kSaveVersions = kNewestValueSaveVersions;
};

}  // namespace tald
