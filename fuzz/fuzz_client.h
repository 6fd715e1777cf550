// What the fuzz targets share: the module and the host loaded and registered once for the process, the
// classes of the table that answer an interface, and a check that keeps the input when it fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "class_list.h"
#include "com_client.h"
#include "varnholt/collections.h"

namespace tald::fuzz {

// Loads and registers both libraries on first use; they stay for the life of the process.
void UseLibraries();

// The classes of the table that answer `iid` and have none of `excluded` traits, in table order.
std::vector<const test::ExpectedClass*> ClassesAnswering(const GUID& iid, unsigned excluded = 0);

// The class that the first byte of an input picks, or null for an empty input or list.
const test::ExpectedClass* PickClass(const std::vector<const test::ExpectedClass*>& classes,
                                     std::span<const uint8_t> input);

// An input's bytes read as UTF-8 text. A surrogate encoded on its own (ED A0 80 to ED BF BF) stands for that lone
// surrogate, so that texts reach the module with them too; any other byte that doesn't decode becomes a
// replacement character.
std::u16string TextOf(std::span<const uint8_t> bytes);

// True when the bytes are well-formed UTF-8 throughout: TextOf then gives the text they encode.
bool IsUtf8(std::span<const uint8_t> bytes);

// A stream of the bytes that reads forward only, as a pipe does: it can't seek, tell its size or be written.
ComPtr<IStream> ForwardStream(std::span<const uint8_t> bytes);

// True for a class whose JSON form serves only the documents of services and schema reports: it answers E_NOTIMPL
// to any other write and writes nothing.
bool WritesJsonOnlyForServices(const test::ExpectedClass& type);

// The options a class's JSON form is written and read with: empty ones for most; for a class that writes only for
// services, a service's objective and the layer ids of two feature classes, by which such a document names them.
ComPtr<IPropertySet> JsonOptions(const test::ExpectedClass& type);

// Ends the run with a report of the broken promise: the fuzzer keeps the input that led here.
[[noreturn]] void Broken(const char* promise, const test::ExpectedClass* type = nullptr);

// True when both objects answer IClone and compare equal; also when the class has no comparison, or when the
// first doesn't equal its own copy (a NaN among its values).
bool EqualWhereCompared(IUnknown* a, IUnknown* b);

}  // namespace tald::fuzz

#define FUZZ_EXPECT(condition, promise, type)              \
  do {                                                     \
    if (!(condition)) ::tald::fuzz::Broken(promise, type); \
  } while (false)
