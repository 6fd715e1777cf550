// DEQualifier: qualified names of geodatabase objects as texts. The walks that re-express a data
// element tree or a field collection in a workspace's SQL syntax are not available yet and answer
// E_NOTIMPL.
#pragma once

#include "frame/object.h"
#include "varnholt/classes.h"
#include "varnholt/error_codes.h"
#include "varnholt/support.h"

namespace tald {

class DEQualifier : public IDEQualifier {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEQualifier;
  static constexpr const char16_t* kClassName = u"DEQualifier";
  using Interfaces = Answers<IDEQualifier>;

  HRESULT STDMETHODCALLTYPE QualifyDataElement(IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UnqualifyDataElement(IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QualifyName(IUnknown*, BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UnqualifyName(BSTR name, BSTR* unqualified) override;
  HRESULT STDMETHODCALLTYPE QualifyFields(IUnknown*, IFields*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UnqualifyFields(IFields*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ParseQualifiedName(BSTR name, BSTR* database, BSTR* owner, BSTR* table) override;
  HRESULT STDMETHODCALLTYPE BuildQualifiedName(BSTR table, BSTR owner, BSTR database, BSTR* name) override;
};

}  // namespace tald
