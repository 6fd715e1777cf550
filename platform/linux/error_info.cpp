// The thread's error object and the error objects CreateErrorInfo builds.
#include <new>

#include "runtime.h"

using namespace tald::runtime;

namespace {

// Holds the error in plain fields: the ICreateErrorInfo setters fill them and the IErrorInfo
// getters hand out copies, so one object serves both as builder and as result.
class ErrorInfo final : public Object<IErrorInfo, ICreateErrorInfo> {
 public:
  HRESULT STDMETHODCALLTYPE GetGUID(GUID* guid) override {
    if (!guid) return E_INVALIDARG;
    *guid = guid_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetSource(BSTR* source) override { return Give(source_, source); }
  HRESULT STDMETHODCALLTYPE GetDescription(BSTR* description) override { return Give(description_, description); }
  HRESULT STDMETHODCALLTYPE GetHelpFile(BSTR* help_file) override { return Give(help_file_, help_file); }
  HRESULT STDMETHODCALLTYPE GetHelpContext(DWORD* help_context) override {
    if (!help_context) return E_INVALIDARG;
    *help_context = help_context_;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE SetGUID(REFGUID guid) override {
    guid_ = guid;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetSource(LPOLESTR source) override { return Keep(source, &source_); }
  HRESULT STDMETHODCALLTYPE SetDescription(LPOLESTR description) override { return Keep(description, &description_); }
  HRESULT STDMETHODCALLTYPE SetHelpFile(LPOLESTR help_file) override { return Keep(help_file, &help_file_); }
  HRESULT STDMETHODCALLTYPE SetHelpContext(DWORD help_context) override {
    help_context_ = help_context;
    return S_OK;
  }

 private:
  // A null text is kept as none and handed out as a null BSTR.
  struct Text {
    // Tells a text set to null from one set to an empty string, which value alone can't.
    bool present = false;
    std::u16string value;
  };

  // The result is a fresh BSTR that the caller frees. *out is nulled first, so a failed allocation
  // leaves no stale pointer behind.
  static HRESULT Give(const Text& text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (!text.present) return S_OK;
    *out = NewBstr(text.value);
    return *out ? S_OK : E_OUTOFMEMORY;
  }
  static HRESULT Keep(const OLECHAR* text, Text* target) {
    return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
      // The new string is complete before it is moved into the target, so an allocation that
      // throws leaves the old text and its present flag as they were.
      target->value = std::u16string(View(text));
      target->present = text != nullptr;
      return S_OK;
    });
  }

  GUID guid_{};
  Text source_;
  Text description_;
  Text help_file_;
  DWORD help_context_ = 0;
};

// Released when the thread ends, so that an error left behind does not leak.
thread_local Ref<IErrorInfo> t_error;

}  // namespace

TALD_COM_API HRESULT CreateErrorInfo(ICreateErrorInfo** info) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!info) return E_INVALIDARG;
    *info = new (std::nothrow) ErrorInfo;
    return *info ? S_OK : E_OUTOFMEMORY;
  });
}

TALD_COM_API HRESULT SetErrorInfo(ULONG, IErrorInfo* info) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    // The slot holds one error per thread: a new one takes the place of the last, and the first
    // argument is ignored.
    t_error = Ref<IErrorInfo>::Share(info);
    return S_OK;
  });
}

// Detach hands the thread's reference to the caller and empties the slot, so an error is fetched
// once: a second call with no SetErrorInfo between answers S_FALSE and a null pointer.
TALD_COM_API HRESULT GetErrorInfo(ULONG, IErrorInfo** info) {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!info) return E_INVALIDARG;
    *info = t_error.Detach();
    return *info ? S_OK : S_FALSE;
  });
}
