// The base part of an element: its properties listed once, layer by layer, and walked by one visitor per
// form. A layer names each property for the forms that carry it; every property travels in the stream.
//
//   void DataElement::OwnParts(PartVisitor& v) {
//     v.Text({u"Name", c_name, u"Name"}, name_);
//     v.Flag({u"ChildrenExpanded", c_childrenExpanded, u"ChildrenExpanded"}, children_expanded_);
//   }
//
// The visitors write or read the stream, the XML elements and the JSON members, or describe one property by
// name; a visitor's first failure sticks and is its answer.
#pragma once

#include <cstdint>
#include <type_traits>

#include "com.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"

namespace tald {

// How a property is known in each form: its XML element, its JSON key and its described name. A null name
// leaves the property out of that form (the element classes write some of them themselves).
struct PartKey {
  const char16_t* xml = nullptr;
  BSTR json = nullptr;
  const char16_t* describe = nullptr;
};

class PartVisitor {
 public:
  virtual void Text(const PartKey& key, BString& value) = 0;
  virtual void Flag(const PartKey& key, VARIANT_BOOL& value) = 0;
  virtual void Integer(const PartKey& key, LONG& value) = 0;
  virtual void Real(const PartKey& key, double& value) = 0;
  virtual void Guid(const PartKey& key, GUID& value) = 0;
  // A held object of any interface; it carries its class in every form.
  virtual void Object(const PartKey& key, ComPtr<IUnknown>& value) = 0;
  // A held object whose own stream form is missing or keeps less than its XML form: the stream carries its XML
  // document instead; every other form carries it as an Object.
  virtual void Document(const PartKey& key, ComPtr<IUnknown>& value) { Object(key, value); }

  // Enumerations travel as their 32-bit values.
  template <class E>
  requires std::is_enum_v<E> &&(sizeof(E) == sizeof(LONG)) void Enum(const PartKey& key, E& value) {
    LONG number = static_cast<LONG>(value);
    Integer(key, number);
    value = static_cast<E>(number);
  }

  HRESULT Result() const { return result_; }

 protected:
  ~PartVisitor() = default;
  bool Going() const { return SUCCEEDED(result_); }
  void Fail(HRESULT hr) {
    if (FAILED(hr) && SUCCEEDED(result_)) result_ = hr;
  }

 private:
  HRESULT result_ = S_OK;
};

}  // namespace tald
