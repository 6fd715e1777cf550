// DEServerObjectBase: a resource that a server offers, known by its kind and its address.
//
// Its part, after the data element's: ServerObjectType, URL (texts). The element classes add only their
// identity and the versions from which they can be saved.
#pragma once

#include "elementkit/data_element.h"

namespace tald {

class DEServerObjectBase : public DataElement, public IDEServerObject {
 public:
  // IDEServerObject
  HRESULT STDMETHODCALLTYPE get_ServerObjectType(BSTR* type) override;
  HRESULT STDMETHODCALLTYPE put_ServerObjectType(BSTR type) override;
  HRESULT STDMETHODCALLTYPE get_URL(BSTR* url) override;
  HRESULT STDMETHODCALLTYPE put_URL(BSTR url) override;

 protected:
  using DataElement::DataElement;
  ~DEServerObjectBase() = default;

  void Parts(PartVisitor& visitor) override;

  BString server_object_type_;
  BString url_;

 private:
  void OwnParts(PartVisitor& visitor);
};

}  // namespace tald
