// DataElementHelper: parks one object pointer for hosts, without owning it.
#pragma once

#include "frame/object.h"
#include "kvcore/com_ptr.h"
#include "varnholt/classes.h"
#include "varnholt/data_elements.h"

namespace tald {

class DataElementHelper : public IDataElementHelper, public IDataElementHelperImpl {
 public:
  static constexpr const CLSID& kClsid = CLSID_DataElementHelper;
  static constexpr const char16_t* kClassName = u"DataElementHelper";
  using Interfaces = Answers<IDataElementHelper, IDataElementHelperImpl>;

  HRESULT STDMETHODCALLTYPE get_HeldObject(IUnknown** object) override {
    // The caller's reference; the helper holds none of its own.
    return ComPtr<IUnknown>(held_).CopyTo(object);
  }

  // The caller keeps the object alive for as long as it is parked here.
  HRESULT STDMETHODCALLTYPE putref_HeldObject(IUnknown* object) override {
    held_ = object;
    return S_OK;
  }

 private:
  IUnknown* held_ = nullptr;
};

}  // namespace tald
