// The frame of a geoprocessing value that has its own clone and its own dirty mark: GPValue's base
// part with IClone through the class's own interface, IsDirty from the class's mark, no text form, and
// document support from version 10.0 on.
//
// T supplies kClsid, kProperties (property_clone.h) and kCloneAnswers, derives from I, and lists its
// stream fields with `HRESULT Fields(auto&& stream)`; a class whose stream carries the base part writes
// it with BasePart(stream).
#pragma once

#include "elementkit/gp_value.h"
#include "frame/barrier.h"
#include "support/property_clone.h"
#include "support/stream_fields.h"
#include "support/version_support.h"

namespace tald {

// What these values answer: a different object is not equal and not identical, and says so with S_OK.
inline constexpr CloneAnswers kOwnValueCloneAnswers{.not_created = E_OUTOFMEMORY,
                                                    .not_equal = S_OK,
                                                    .null_other_is_equal_error = true,
                                                    .not_identical = S_OK,
                                                    .null_other_is_identical_error = true};

template <class T, class I>
class OwnValue : public GPValue, public DocumentVersionSupportGEN<taldMorvelVersion10> {
  using Copy = PropertyCopy<T, I>;

 public:
  static constexpr uint16_t kStreamVersion = 1;

  HRESULT STDMETHODCALLTYPE GetAsText(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAsText(BSTR, IGPMessage**) override { return E_NOTIMPL; }

  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override { return Copy::Clone(this, clone); }
  // The dirty mark stays as it was.
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override { return Copy::Assign(this, source); }
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override {
    return Copy::IsEqual(this, other, equal);
  }
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override {
    return Copy::IsIdentical(this, other, identical);
  }

  HRESULT STDMETHODCALLTYPE IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override {
    RETURN_IF_NULL(stream, E_POINTER);
    return Barrier([&] {
      StreamReader in(stream, kStreamVersion);
      RETURN_IF_FAILED(in.Result());
      RETURN_IF_FAILED(Self().Fields(in));
      dirty_ = false;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override {
    RETURN_IF_NULL(stream, E_POINTER);
    return Barrier([&] {
      StreamWriter out(stream, kStreamVersion, clear_dirty);
      RETURN_IF_FAILED(Self().Fields(out));
      if (clear_dirty) dirty_ = false;
      return S_OK;
    });
  }

 protected:
  OwnValue() : GPValue(T::kClsid, CLSID{}) {}

  // The base part as a stream field: GPValue's own stream form.
  struct BasePart {
    GPValue* value;
    HRESULT operator()(IStream* stream, BOOL clear_dirty) const { return value->GPValue::Save(stream, clear_dirty); }
    HRESULT operator()(IStream* stream) const { return value->GPValue::Load(stream); }
  };
  BasePart Base() { return BasePart{this}; }

  bool dirty_ = false;

 private:
  T& Self() { return static_cast<T&>(*this); }
};

}  // namespace tald
