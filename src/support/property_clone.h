// IClone for property holders: copied and compared property by property through the class's own
// interface, so that a source or other object of another implementation of it works too.
//
// The class lists its properties once:
//
//   static constexpr std::tuple kProperties{
//       Property{&IGPSequence::get_Name, &IGPSequence::put_Name, Compare::kNoCase},
//       Property{&IGPSequence::get_StartValue, &IGPSequence::put_StartValue},
//   };
#pragma once

#include <tuple>
#include <type_traits>

#include "kvcore/bstring.h"
#include "kvcore/case_fold.h"
#include "kvcore/com_ptr.h"
#include "kvcore/create.h"
#include "kvcore/variant.h"
#include "varnholt/persistence.h"

namespace tald {

enum class Compare { kExact, kNoCase, kOrdered };

template <class I, class V>
struct Property {
  HRESULT (STDMETHODCALLTYPE I::*get)(V*);
  HRESULT (STDMETHODCALLTYPE I::*put)(V);
  Compare compare = Compare::kExact;
};

// Spelled out for compilers without deduction for aggregates.
template <class I, class V>
Property(HRESULT (STDMETHODCALLTYPE I::*)(V*), HRESULT (STDMETHODCALLTYPE I::*)(V), Compare = Compare::kExact)
    -> Property<I, V>;

namespace detail {

// What a getter hands out, owned: texts as BString, everything else as it is.
template <class V>
struct Held {
  V value{};
  V* out() { return &value; }
  V in() const { return value; }
  bool Equals(const Held& other, Compare) const { return value == other.value; }
};
template <>
struct Held<BSTR> {
  BString value;
  BSTR* out() { return &value; }
  BSTR in() const { return value.get(); }
  bool Equals(const Held& other, Compare compare) const {
    return compare == Compare::kNoCase ? CompareNoCase(value.view(), other.value.view()) == 0 : value == other.value;
  }
};

// A loose value, compared by value: exactly, or as VarCmp orders them (a date equals the same number).
template <>
struct Held<VARIANT> {
  Variant value;
  VARIANT* out() { return value.Out(); }
  VARIANT in() const { return value.get(); }  // the put copies it
  bool Equals(const Held& other, Compare compare) const {
    if (compare == Compare::kOrdered) {
      return ::VarCmp(value.ptr(), other.value.ptr(), LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
    }
    return value == other.value;
  }
};

template <class I, class V>
HRESULT Copy(I* from, I* to, const Property<I, V>& property) {
  Held<V> value;
  if (const HRESULT hr = (from->*property.get)(value.out()); FAILED(hr)) return hr;
  return (to->*property.put)(value.in());
}

template <class I, class V>
bool Same(I* a, I* b, const Property<I, V>& property) {
  Held<V> left, right;
  return SUCCEEDED((a->*property.get)(left.out())) && SUCCEEDED((b->*property.get)(right.out())) &&
         left.Equals(right, property.compare);
}

}  // namespace detail

// The answers in which the classes differ. The defaults: a different or foreign object is S_FALSE and
// a null one to compare with is E_POINTER. A class with other answers gives its own as kCloneAnswers.
struct CloneAnswers {
  HRESULT not_created = E_OUTOFMEMORY;         // Clone could not make the new object
  HRESULT not_equal = S_FALSE;                 // IsEqual found a difference or another kind of object
  bool null_other_is_equal_error = true;       // IsEqual(null): E_POINTER, or else not equal
  HRESULT not_identical = S_FALSE;             // IsIdentical with another object
  bool null_other_is_identical_error = false;  // IsIdentical(null): E_POINTER, or else not identical
};

namespace detail {
template <class T>
constexpr CloneAnswers AnswersOf() {
  if constexpr (requires { T::kCloneAnswers; }) {
    return T::kCloneAnswers;
  } else {
    return CloneAnswers{};
  }
}
}  // namespace detail

// T supplies kClsid and kProperties and derives from I.
// The four operations over T's properties, for a class whose IClone is another base's to override.
// `self` is the object's own IClone.
template <class T, class I>
struct PropertyCopy {
  static constexpr CloneAnswers kAnswers = detail::AnswersOf<T>();

  static HRESULT Clone(IClone* self, IClone** clone) {
    if (!clone) return E_POINTER;
    *clone = nullptr;
    ComPtr<IUnknown> created;
    if (FAILED(KvCreateInstance(T::kClsid, created))) return kAnswers.not_created;
    ComPtr<IClone> copy = created.template Query<IClone>();
    if (!copy || !created.template Query<I>()) return kAnswers.not_created;
    const HRESULT hr = copy->Assign(self);
    if (SUCCEEDED(hr)) *clone = copy.Detach();
    return hr;
  }

  // A source that is not of this kind answers E_INVALIDARG and changes nothing.
  static HRESULT Assign(IClone* self, IClone* source) {
    if (!source) return E_POINTER;
    const ComPtr<I> from = QueryOf<I>(source);
    if (!from) return E_INVALIDARG;
    I* to = Own(self);
    if (SameObject(from.get(), to)) return S_OK;
    return CopyProperties(from.get(), to);
  }

  // Every property through `from`'s get and `to`'s put, in the listed order; the first failure ends it.
  static HRESULT CopyProperties(I* from, I* to) {
    HRESULT hr = S_OK;
    std::apply([&](const auto&... p) { ((SUCCEEDED(hr) ? (hr = detail::Copy(from, to, p)) : hr), ...); },
               T::kProperties);
    return FAILED(hr) ? hr : S_OK;
  }

  // Another kind of object is not equal.
  static HRESULT IsEqual(IClone* self, IClone* other, VARIANT_BOOL* equal) {
    if (!equal || (!other && kAnswers.null_other_is_equal_error)) return E_POINTER;
    *equal = VARIANT_FALSE;
    const ComPtr<I> them = QueryOf<I>(other);
    if (!them) return kAnswers.not_equal;
    const bool same =
        std::apply([&](const auto&... p) { return (detail::Same(Own(self), them.get(), p) && ...); }, T::kProperties);
    *equal = same ? VARIANT_TRUE : VARIANT_FALSE;
    return same ? S_OK : kAnswers.not_equal;
  }

  // The same COM object, whichever of its interfaces the other is.
  static HRESULT IsIdentical(IClone* self, IClone* other, VARIANT_BOOL* identical) {
    if (!identical || (!other && kAnswers.null_other_is_identical_error)) return E_POINTER;
    const bool same = other && SameObject(other, self);
    *identical = same ? VARIANT_TRUE : VARIANT_FALSE;
    return same ? S_OK : kAnswers.not_identical;
  }

 private:
  static I* Own(IClone* self) { return static_cast<I*>(static_cast<T*>(self)); }
};

// IClone over T's properties; T supplies kClsid and kProperties and derives from I. Base is IClone, or a
// base class whose IClone these operations override.
template <class T, class I, class Base = IClone>
class PropertyClone : public Base {
  using Copy = PropertyCopy<T, I>;

 public:
  using Base::Base;

  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override { return Copy::Clone(this, clone); }
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override { return Copy::Assign(this, source); }
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override {
    return Copy::IsEqual(this, other, equal);
  }
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override {
    return Copy::IsIdentical(this, other, identical);
  }

 protected:
  static HRESULT CopyProperties(I* from, I* to) { return Copy::CopyProperties(from, to); }
  I* Self() { return static_cast<I*>(static_cast<T*>(this)); }
};

}  // namespace tald
