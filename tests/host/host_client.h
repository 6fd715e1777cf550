// What the host's tests share: the class identifiers a client knows, a memory stream whose bytes the
// tests can read, and the thread's error description.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client_stream.h"
#include "com_client.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"

namespace tald::test {

inline constexpr CLSID kJsonObjectClass = "{DB25E387-8D9F-4D79-B1DF-8F65694465F0}"_guid;
inline constexpr CLSID kJsonArrayClass = "{7F763998-814E-45BD-9EBD-28CDA2A10FC6}"_guid;
inline constexpr CLSID kObjectArrayClass = "{8F2B6061-AB00-11D2-87F4-0000F8751720}"_guid;
inline constexpr CLSID kStringListClass = "{A7F92065-36CE-47B6-A463-4763DA947CC2}"_guid;
inline constexpr CLSID kIntegerListClass = "{98BFB808-E91F-11D2-9F81-00C04F8ECE27}"_guid;
inline constexpr CLSID kPropertySetClass = "{588E5A11-D09B-11D1-AA7C-00C04FA33A15}"_guid;
inline constexpr CLSID kIdentifierClass = "{78FF7FA1-FB2F-11D1-94A2-080009EEBECB}"_guid;
inline constexpr CLSID kErrorBuilderClass = "{8768D0C9-2423-11D3-80B2-00C04F686238}"_guid;
inline constexpr CLSID kDateFormatterClass = "{DCB0F748-2D17-40B5-90C2-7D0B39660405}"_guid;
inline constexpr CLSID kEnvelopeClass = "{30707212-52D5-11D0-A8F2-00608C85EDE5}"_guid;
inline constexpr CLSID kGeometryJsonConverterClass = "{AD041A31-21A7-4FB7-9309-3836A7333E6C}"_guid;
inline constexpr CLSID kCodedValueClass = "{D92DD225-463F-4383-937D-B314486FD817}"_guid;

// A growable stream in memory: what was written can be compared byte for byte.
class MemoryStream : public StreamOfClient {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override;
  HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) override;
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override;
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) override;
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD) override;

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  void Rewind() { at_ = 0; }

 private:
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
};

// A new stream holding `bytes`, read from the start.
ComPtr<IStream> StreamOf(std::vector<uint8_t> bytes = {});
// The bytes of a stream made by StreamOf.
const std::vector<uint8_t>& BytesOf(const ComPtr<IStream>& stream);
void Rewind(const ComPtr<IStream>& stream);

// Little-endian pieces of expected stream forms.
std::vector<uint8_t> U16(uint16_t value);
std::vector<uint8_t> U32(uint32_t value);
std::vector<uint8_t> F64(double value);
// A text as the host's streams carry it: a 32-bit count of UTF-16 units, then the units.
std::vector<uint8_t> Text(std::u16string_view text);
std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts);

// The description of the thread's error object (taken from the thread); empty when there is none.
std::u16string ErrorText();

// A text to pass as a BSTR.
inline BString B(std::u16string_view text) { return BString(text); }

}  // namespace tald::test
