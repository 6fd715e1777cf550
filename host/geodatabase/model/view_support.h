// What every COM view of the in-memory geodatabase shares: the model it looks at, the object it speaks for, and
// the fault plan that every call passes first.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/barrier.h"
#include "frame/object.h"
#include "host/geodatabase/model/model.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "varnholt/collections.h"
#include "varnholt/geometry.h"

namespace tald::gdb {

class ModelView {
 public:
  ModelView(std::shared_ptr<Workspace> workspace, Text object)
      : workspace_(std::move(workspace)), object_(std::move(object)) {}

  // Interfaces the fault plan withholds from this object.
  HRESULT ScreenInterface(REFIID riid, void** out) {
    if (!workspace_->faults.Withholds(riid, object_)) return S_FALSE;
    *out = nullptr;
    return E_NOINTERFACE;
  }

 protected:
  // Passes the fault plan, then runs the body behind the exception barrier.
  template <class Body>
  HRESULT Serve(std::u16string_view call, Body&& body) {
    RETURN_IF_FAILED(workspace_->faults.Enter(call, object_));
    return Barrier(std::forward<Body>(body));
  }

  std::shared_ptr<Workspace> workspace_;
  Text object_;
};

inline VARIANT_BOOL Bool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

template <class T>
HRESULT Put(T value, T* out) {
  RETURN_IF_NULL(out, E_POINTER);
  *out = value;
  return S_OK;
}

inline HRESULT Put(std::u16string_view text, BSTR* out) { return BString(text).CopyTo(out); }

// Hands out `object` as I (null stays null).
template <class I, class J>
HRESULT PutAs(const ComPtr<J>& object, I** out) {
  RETURN_IF_NULL(out, E_POINTER);
  *out = nullptr;
  if (!object) return S_OK;
  return object->QueryInterface(iid_of<I>, reinterpret_cast<void**>(out));
}

// A host property set holding the pairs as texts.
// A new property set of the texts, handed out; the out pointer is untouched on failure.
HRESULT MakePropertySet(const Pairs& pairs, IPropertySet** out);
HRESULT MakeEnvelope(const Extent* extent, ComPtr<IEnvelope>& out);  // null: an empty envelope
HRESULT MakeSpatialReference(int32_t code, ComPtr<ISpatialReference>& out);

// Objects in order, one by one; the enumeration interfaces of the model share it.
class ObjectList {
 public:
  explicit ObjectList(std::vector<ComPtr<IUnknown>> items) : items_(std::move(items)) {}

 protected:
  template <class I>
  HRESULT NextAs(I** item) {
    RETURN_IF_NULL(item, E_POINTER);
    *item = nullptr;
    if (next_ >= items_.size()) return S_FALSE;
    const ComPtr<IUnknown>& found = items_[next_++];
    if (!found) return S_OK;
    return found->QueryInterface(iid_of<I>, reinterpret_cast<void**>(item));
  }
  void Rewind() { next_ = 0; }

 private:
  std::vector<ComPtr<IUnknown>> items_;
  size_t next_ = 0;
};

}  // namespace tald::gdb
