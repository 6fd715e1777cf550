// Owns one VARIANT for the XML code's temporaries.
#pragma once

#include "com.h"

namespace tald::host::xml {

class VariantOwner {
 public:
  VariantOwner() { ::VariantInit(&value_); }
  ~VariantOwner() { ::VariantClear(&value_); }
  VariantOwner(const VariantOwner&) = delete;
  VariantOwner& operator=(const VariantOwner&) = delete;

  VARIANT* get() { return &value_; }
  // Hands the value over to a caller's VARIANT, which must hold nothing that needs freeing.
  void MoveTo(VARIANT* target) {
    *target = value_;
    ::VariantInit(&value_);
  }

 private:
  VARIANT value_;
};

}  // namespace tald::host::xml
