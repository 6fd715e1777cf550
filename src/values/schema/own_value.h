// OwnValue<T, I>: a geoprocessing value with a clone of its own: the replication values' root (its stream
// form from the class's field list, no text form), IClone through the class's own interface I (the dirty
// mark stays as it was), and document support from version 10.0 on.
//
// T supplies kClsid, kStreamVersion, `HRESULT Fields(auto&& stream)`, kProperties (property_clone.h) and
// kCloneAnswers, and derives from I. A class whose stream carries the base part lists it as Part(Base()).
#pragma once

#include "support/property_clone.h"
#include "support/version_support.h"
#include "values/replication/value_root.h"

namespace tald {

// What these values answer: a different object is not equal and not identical, and says so with S_OK.
inline constexpr CloneAnswers kOwnValueCloneAnswers{.not_created = E_OUTOFMEMORY,
                                                    .not_equal = S_OK,
                                                    .null_other_is_equal_error = true,
                                                    .not_identical = S_OK,
                                                    .null_other_is_identical_error = true};

template <class T, class I>
class OwnValue : public PropertyClone<T, I, ValueRoot<T>>, public DocumentVersionSupportGEN<taldMorvelVersion10> {
 public:
  // The copy goes through the marking puts, so the mark is put back as it was.
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override {
    const bool dirty = this->dirty_;
    const HRESULT hr = PropertyClone<T, I, ValueRoot<T>>::Assign(source);
    this->dirty_ = dirty;
    return hr;
  }

 protected:
  // The base part as a stream field: GPValue's own stream form.
  struct BasePart {
    GPValue* value;
    HRESULT operator()(IStream* stream, BOOL clear_dirty) const { return value->GPValue::Save(stream, clear_dirty); }
    HRESULT operator()(IStream* stream) const { return value->GPValue::Load(stream); }
  };
  BasePart Base() { return BasePart{this}; }
};

}  // namespace tald
