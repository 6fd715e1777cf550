// KVClone<T>: IClone for a persistable class, done entirely through the class's own IPersistStream.
//
// A clone is a save into a memory stream loaded into a new object of the class identifier read
// back; an assignment loads the source's saved form into this object; two objects are equal when
// they save to the same bytes (so objects of different classes never are). T derives from
// IPersistStream and from KVClone<T>.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/barrier.h"
#include "kvcore/com_ptr.h"
#include "kvcore/memory_stream.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "varnholt/persistence.h"
#include "varnholt/streams.h"

namespace tald {

namespace detail {

HRESULT Rewind(IStream* stream);
// A memory stream holding `object` as SaveObject writes it, standing at its start.
HRESULT SavedImage(IUnknown* object, ComPtr<IObjectStream>& image);
// The bytes of a saved image, from its start.
HRESULT ImageBytes(IObjectStream* image, std::vector<uint8_t>& bytes);

}  // namespace detail

template <class T>
class KVClone : public IClone {
 public:
  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override {
    RETURN_IF_NULL(clone, E_INVALIDARG);
    *clone = nullptr;
    return Barrier([&] {
      ComPtr<IObjectStream> image;
      RETURN_IF_FAILED(detail::SavedImage(Persist(), image));
      ComPtr<IClone> copy;
      RETURN_IF_FAILED(LoadObject(copy.put(), image.get()));
      RETURN_IF_NULL(copy, E_FAIL);  // the object had no form to copy
      *clone = copy.Detach();
      return S_OK;
    });
  }

  // Only a source of the same class is taken; its form replaces this object's whole state.
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override {
    RETURN_IF_NULL(source, E_INVALIDARG);
    if (SameObject(source, Persist())) return S_OK;
    return Barrier([&] {
      ComPtr<IObjectStream> image;
      RETURN_IF_FAILED(detail::SavedImage(source, image));
      ComPtr<IStream> bytes;
      RETURN_IF_FAILED(image->get_Stream(bytes.put()));
      RETURN_IF_NULL(bytes, E_FAIL);
      CLSID theirs{};
      CLSID ours{};
      RETURN_IF_FAILED(KvStreamRead(bytes.get(), &theirs));
      RETURN_IF_FAILED(Persist()->GetClassID(&ours));
      if (!IsEqualGUID(theirs, ours)) return E_FAIL;
      uint32_t length = 0;  // what SaveObject writes between the class identifier and the form
      RETURN_IF_FAILED(KvStreamRead(bytes.get(), &length));
      RETURN_IF_FAILED(Persist()->Load(bytes.get()));
      return S_OK;
    });
  }

  // An object equals itself, even one without a saved form; otherwise any failure to save or read either
  // object answers "not equal".
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override {
    RETURN_IF_NULL(equal, E_POINTER);
    *equal = VARIANT_FALSE;
    if (!other) return S_OK;
    if (SameObject(other, Persist())) {
      *equal = VARIANT_TRUE;
      return S_OK;
    }
    return Barrier([&] {
      ComPtr<IObjectStream> mine;
      ComPtr<IObjectStream> theirs;
      std::vector<uint8_t> my_bytes;
      std::vector<uint8_t> their_bytes;
      if (FAILED(detail::SavedImage(Persist(), mine)) || FAILED(detail::SavedImage(other, theirs)) ||
          FAILED(detail::ImageBytes(mine.get(), my_bytes)) || FAILED(detail::ImageBytes(theirs.get(), their_bytes))) {
        return S_OK;
      }
      *equal = my_bytes == their_bytes ? VARIANT_TRUE : VARIANT_FALSE;
      return S_OK;
    });
  }

  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override {
    RETURN_IF_NULL(identical, E_POINTER);
    const bool same = other && SameObject(other, Persist());
    *identical = same ? VARIANT_TRUE : VARIANT_FALSE;
    return same ? S_OK : S_FALSE;
  }

 private:
  IPersistStream* Persist() { return static_cast<IPersistStream*>(static_cast<T*>(this)); }
};

}  // namespace tald
