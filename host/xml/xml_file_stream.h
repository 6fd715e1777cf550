// XMLFileStream: an XML file read as a stream. Whether its bytes are a document is for the reader to say, so that
// a caller can pass over a file that holds none and go on with the next.
#pragma once

#include "frame/object.h"
#include "kvcore/com_ptr.h"
#include "varnholt/host_classes.h"
#include "varnholt/messages.h"

namespace tald::host::xml {

class XmlFileStream : public IXMLFileStream, public IStream {
 public:
  static constexpr const CLSID& kClsid = CLSID_XMLFileStream;
  static constexpr const char16_t* kClassName = u"XMLFileStream";
  using Interfaces = Answers<IXMLFileStream, IStream, ISequentialStream>;

  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  // Reads the whole file; one that can't be opened or read fails, with the thread's error object saying why, and
  // leaves the stream empty. Its content is not looked at: an empty or malformed file loads.
  HRESULT STDMETHODCALLTYPE LoadFile(BSTR path) override;

  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override;
  HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) override;
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override;
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) override;
  HRESULT STDMETHODCALLTYPE CopyTo(IStream* target, ULARGE_INTEGER size, ULARGE_INTEGER* read,
                                   ULARGE_INTEGER* written) override;
  HRESULT STDMETHODCALLTYPE Commit(DWORD flags) override;
  HRESULT STDMETHODCALLTYPE Revert() override;
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) override;
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) override;
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD flags) override;
  HRESULT STDMETHODCALLTYPE Clone(IStream** copy) override;

 private:
  HRESULT Bytes(IStream*& stream);

  ComPtr<IStream> bytes_;  // a memory stream with the file's bytes
};

}  // namespace tald::host::xml
