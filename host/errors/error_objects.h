// Error objects with several texts, and the builder that posts them to the calling thread.
//
// Each PostError adds an entry and sets, as the thread's error object, one that holds every entry
// posted through this builder so far: its texts are the entries' texts in order, its description
// those texts joined by line feeds, its source, interface and help context the first entry's.
#pragma once

#include <string>
#include <vector>

#include "frame/object.h"
#include "varnholt/errors.h"

namespace tald::host {

inline constexpr CLSID CLSID_ErrorInfoBuilder = "{8768D0C9-2423-11D3-80B2-00C04F686238}"_guid;

struct ErrorEntry {
  HRESULT hr;
  LONG help_context;
  std::u16string source;
  GUID iid;
  std::u16string text;
};

class ErrorObject : public IErrorInfo, public ErrorInfoTexts {
 public:
  static constexpr const char16_t* kClassName = u"ErrorObject";
  using Interfaces = Answers<IErrorInfo, ErrorInfoTexts>;

  explicit ErrorObject(std::vector<ErrorEntry> entries) : entries_(std::move(entries)) {}

  HRESULT STDMETHODCALLTYPE GetGUID(GUID* guid) override;
  HRESULT STDMETHODCALLTYPE GetSource(BSTR* source) override;
  HRESULT STDMETHODCALLTYPE GetDescription(BSTR* description) override;
  HRESULT STDMETHODCALLTYPE GetHelpFile(BSTR* help_file) override;
  HRESULT STDMETHODCALLTYPE GetHelpContext(DWORD* help_context) override;

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Text(LONG index, BSTR* text) override;

 private:
  std::vector<ErrorEntry> entries_;
};

class ErrorBuilder : public ErrorInfoBuilder {
 public:
  static constexpr CLSID kClsid = CLSID_ErrorInfoBuilder;
  static constexpr const char16_t* kClassName = u"ErrorInfoBuilder";
  using Interfaces = Answers<ErrorInfoBuilder>;

  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  // A null interface pointer stands for no interface (GUID_NULL).
  HRESULT STDMETHODCALLTYPE PostError(HRESULT hr, LONG help_context, BSTR source, const IID* iid, BSTR text) override;

 private:
  std::vector<ErrorEntry> entries_;
};

}  // namespace tald::host
