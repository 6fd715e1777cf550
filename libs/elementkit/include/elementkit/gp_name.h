// GPName: the persistable name of a geoprocessing object. It holds the object's name and texts, and the factory
// that opens it, or, after it has been read back, the factory's class identifier, from which it makes the
// factory again when asked.
//
// Its part, in order: Name, DisplayName, Description, Category (texts), FactoryCLSID (the factory's class
// identifier; the null identifier when none is known). Stream: a 16-bit version, then each as gp_value.cpp
// describes; XML: one element each, the identifier as its registry text.
#pragma once

#include <utility>

#include "com.h"
#include "elementkit/parts.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "varnholt/collections.h"
#include "varnholt/gp.h"
#include "varnholt/persistence.h"

namespace tald {

class GPName : public IName, public IGPName, public IXMLSerialize, public IPersistStream {
 public:
  // IName. The name string is the name. Opening is the kind's.
  HRESULT STDMETHODCALLTYPE put_NameString(BSTR name_string) override;
  HRESULT STDMETHODCALLTYPE get_NameString(BSTR* name_string) override;
  HRESULT STDMETHODCALLTYPE Open(IUnknown** object) override;
  // The next slot of IName's table: takes the stored identifier from the factory held. Here, its class.
  virtual HRESULT STDMETHODCALLTYPE RefreshFactoryCLSID();

  // IGPName
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_DisplayName(BSTR* display_name) override;
  HRESULT STDMETHODCALLTYPE put_DisplayName(BSTR display_name) override;
  HRESULT STDMETHODCALLTYPE get_Description(BSTR* description) override;
  HRESULT STDMETHODCALLTYPE put_Description(BSTR description) override;
  HRESULT STDMETHODCALLTYPE get_Category(BSTR* category) override;
  HRESULT STDMETHODCALLTYPE put_Category(BSTR category) override;
  // The factory held, made from the stored identifier when there is none yet.
  HRESULT STDMETHODCALLTYPE get_Factory(IUnknown** factory) override;
  HRESULT STDMETHODCALLTYPE putref_Factory(IUnknown* factory) override;

  // IXMLSerialize: the part's elements; a kind sets its type name and namespace first.
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

  // IPersistStream
  HRESULT STDMETHODCALLTYPE IsDirty() override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override;

 protected:
  GPName() = default;
  ~GPName() = default;

  // Makes the factory from the stored identifier when none is held; S_FALSE when there is nothing to make.
  HRESULT ResolveFactory();
  // The identifier the name keeps; a new one lets go of the factory, which is made again from it.
  void SetFactoryCLSID(const CLSID& clsid);

  BString name_;
  BString display_name_;
  BString description_;
  BString category_;
  CLSID factory_clsid_{};
  ComPtr<IUnknown> factory_;
  bool dirty_ = false;

 private:
  void Parts(PartVisitor& visitor);
};

// Localised texts of a data type, when the library knows better ones than the factory's resources.
namespace ElementKitUtil {
// The display name and description of the named data type; empty texts when it has none.
std::pair<BString, BString> try_localize_datatype(std::u16string_view name);
}  // namespace ElementKitUtil

}  // namespace tald
