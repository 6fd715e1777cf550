#include "support/stream_fields.h"

namespace tald {

StreamWriter::StreamWriter(IStream* stream, uint16_t version, BOOL clear_dirty)
    : stream_(stream), version_(version), clear_dirty_(clear_dirty) {
  result_ = KvStreamWrite(stream_, version_);
  if (SUCCEEDED(result_)) result_ = S_OK;
}

HRESULT StreamWriter::Write(const StringArray& values) {
  if (const HRESULT hr = KvStreamWrite(stream_, values.Count()); FAILED(hr)) return hr;
  for (const String& value : values) {
    if (const HRESULT hr = value.Write(stream_); FAILED(hr)) return hr;
  }
  return S_OK;
}

StreamReader::StreamReader(IStream* stream, uint16_t max_version) : stream_(stream) {
  result_ = KvStreamRead(stream_, &version_);
  if (SUCCEEDED(result_) && version_ > max_version) result_ = E_FAIL;
}

HRESULT StreamReader::Read(BString& target) {
  BString read;
  const HRESULT hr = ReadString(stream_, &read);
  if (SUCCEEDED(hr)) target = std::move(read);
  return hr;
}

// The count only bounds the loop: every text must arrive before it is kept.
HRESULT StreamReader::Read(StringArray& target) {
  target.RemoveAll();
  int32_t count = 0;
  if (const HRESULT hr = KvStreamReadCount(stream_, sizeof(uint32_t), count); FAILED(hr)) return hr;
  for (int32_t i = 0; i < count; ++i) {
    String text;
    if (const HRESULT hr = text.Read(stream_); FAILED(hr)) return hr;
    target.Insert(text);
  }
  return S_OK;
}

}  // namespace tald
