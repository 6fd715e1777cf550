// DEQualifier: qualified names of geodatabase objects: as texts, through a workspace's SQL syntax, and over a
// whole data element tree, which it rewrites in place.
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

  HRESULT STDMETHODCALLTYPE QualifyDataElement(IUnknown* workspace, IUnknown* element) override;
  HRESULT STDMETHODCALLTYPE UnqualifyDataElement(IUnknown* workspace, IUnknown* element) override;
  HRESULT STDMETHODCALLTYPE QualifyName(IUnknown* workspace, BSTR name, BSTR* qualified) override;
  HRESULT STDMETHODCALLTYPE UnqualifyName(BSTR name, BSTR* unqualified) override;
  HRESULT STDMETHODCALLTYPE QualifyFields(IUnknown* workspace, IFields* fields) override;
  HRESULT STDMETHODCALLTYPE UnqualifyFields(IFields* fields) override;
  HRESULT STDMETHODCALLTYPE ParseQualifiedName(BSTR name, BSTR* database, BSTR* owner, BSTR* table) override;
  HRESULT STDMETHODCALLTYPE BuildQualifiedName(BSTR table, BSTR owner, BSTR database, BSTR* name) override;

 private:
  // The tree and workspace of the strip under way; the workspace stays after a strip that failed.
  ComPtr<IUnknown> held_element_;
  ComPtr<IUnknown> held_workspace_;
};

}  // namespace tald
