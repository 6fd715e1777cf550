// IClone over a class's own stream form: a copy is what loading the saved bytes gives, and two
// objects are equal when they save the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/barrier.h"
#include "frame/object.h"
#include "host/common/persist_base.h"
#include "kvcore/memory_stream.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::host {

// The stream form of `object`, in a memory stream positioned at its start.
HRESULT SaveToMemory(IPersistStream* object, ComPtr<IStream>& stream);
// The bytes of `object`'s stream form.
HRESULT SavedBytes(IPersistStream* object, std::vector<uint8_t>& bytes);

// T derives from IPersistStream and StreamClone<T> and names itself with kClsid.
template <class T>
class StreamClone : public IClone {
 public:
  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override {
    return Barrier([&]() -> HRESULT {
      RETURN_IF_NULL(clone, E_POINTER);
      *clone = nullptr;
      ComPtr<IStream> stream;
      RETURN_IF_FAILED(SaveToMemory(Self(), stream));
      ComPtr<IPersistStream> copy = New<T, IPersistStream>();
      RETURN_IF_NULL(copy, E_OUTOFMEMORY);
      RETURN_IF_FAILED(copy->Load(stream.get()));
      return copy.QueryTo(clone);
    });
  }

  // The source must be of the same class; assigning an object to itself changes nothing.
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override {
    return Barrier([&]() -> HRESULT {
      RETURN_IF_NULL(source, E_INVALIDARG);
      if (SameObject(source, static_cast<IClone*>(this))) return S_OK;
      ComPtr<IPersistStream> other = QueryOf<IPersistStream>(source);
      CLSID clsid{};
      if (!other || FAILED(other->GetClassID(&clsid)) || !IsEqualGUID(clsid, T::kClsid)) return E_INVALIDARG;
      ComPtr<IStream> stream;
      RETURN_IF_FAILED(SaveToMemory(other.get(), stream));
      return Self()->Load(stream.get());
    });
  }

  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override {
    return Barrier([&]() -> HRESULT {
      RETURN_IF_NULL(equal, E_POINTER);
      *equal = VARIANT_FALSE;
      ComPtr<IPersistStream> theirs = QueryOf<IPersistStream>(other);
      CLSID clsid{};
      if (!theirs || FAILED(theirs->GetClassID(&clsid)) || !IsEqualGUID(clsid, T::kClsid)) return S_OK;
      std::vector<uint8_t> mine, their_bytes;
      RETURN_IF_FAILED(SavedBytes(Self(), mine));
      RETURN_IF_FAILED(SavedBytes(theirs.get(), their_bytes));
      if (mine == their_bytes) *equal = VARIANT_TRUE;
      return S_OK;
    });
  }

  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override {
    RETURN_IF_NULL(identical, E_POINTER);
    *identical = SameObject(other, static_cast<IClone*>(this)) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }

 private:
  IPersistStream* Self() { return static_cast<IPersistStream*>(static_cast<T*>(this)); }
};

// The bases of a class with a stream, an XML and a JSON form, and what it answers: its own interfaces first,
// then those forms'. The class writes the forms; the copy and comparison come with the stream form.
template <class T>
class StoredForms : public PersistBase<T>, public StreamClone<T>, public IXMLSerialize, public IJSONObjectSerialize {};

template <class... Own>
using StoredInterfaces = Answers<Own..., IClone, IPersistStream, IPersist, IXMLSerialize, IJSONObjectSerialize>;

}  // namespace tald::host
