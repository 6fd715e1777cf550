/*
 * Adds a server object's type and URL to the parts of DataElement. Parts visits the inherited
 * parts first and these two after them, so visitors meet one fixed order; both setters pass
 * modified_ to Set along with the value.
 */
#include "elementkit/server_object.h"

#include "elementkit/property.h"
#include "storekit/json_keys.h"

namespace tald {

using property::Get;
using property::Set;

void DEServerObjectBase::OwnParts(PartVisitor& v) {
  v.Text({u"ServerObjectType", c_serverObjectType, u"ServerObjectType"}, server_object_type_);
  v.Text({u"URL", c_url, u"URL"}, url_);
}

void DEServerObjectBase::Parts(PartVisitor& v) {
  DataElement::Parts(v);
  OwnParts(v);
}

HRESULT DEServerObjectBase::get_ServerObjectType(BSTR* type) { return Get(server_object_type_, type); }
HRESULT DEServerObjectBase::put_ServerObjectType(BSTR type) { return Set(type, server_object_type_, modified_); }
HRESULT DEServerObjectBase::get_URL(BSTR* url) { return Get(url_, url); }
HRESULT DEServerObjectBase::put_URL(BSTR url) { return Set(url, url_, modified_); }

}  // namespace tald
