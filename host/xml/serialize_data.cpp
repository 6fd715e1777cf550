#include "host/xml/serialize_data.h"

#include <algorithm>
#include <cstring>

#include "frame/barrier.h"
#include "host/xml/variant_owner.h"
#include "host/xml/variant_xml.h"
#include "host/xml/xml_nodes.h"
#include "host/xml/xml_text.h"
#include "kvcore/bstring.h"

namespace tald::host::xml {

namespace {

std::u16string Decimal(int64_t value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

SerializeData* Implementation(IXMLSerializeData* data) { return static_cast<SerializeData*>(data); }

// Whether a local name of the document is the name asked for, both ASCII: unit for byte.
bool SameAscii(std::string_view local, std::u16string_view name) {
  if (local.size() != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] >= 0x80 || static_cast<unsigned char>(local[i]) != name[i]) return false;
  }
  return true;
}

}  // namespace

SerializeData::SerializeData(std::shared_ptr<Document> document, pugi::xml_node element, size_t depth,
                             std::u16string type_namespace, std::u16string type_name)
    : document_(std::move(document)),
      element_(element),
      depth_(depth),
      type_namespace_(std::move(type_namespace)),
      type_name_(std::move(type_name)) {}

HRESULT SerializeData::get_TypeName(BSTR* type_name) { return BString(type_name_).CopyTo(type_name); }

HRESULT SerializeData::get_TypeNamespace(BSTR* type_namespace) {
  return BString(type_namespace_).CopyTo(type_namespace);
}

HRESULT SerializeData::put_TypeName(BSTR type_name) {
  return Barrier([&] {
    type_name_ = View(type_name);
    // The root is named after its type at once, so that paths in messages read as the document will.
    if (!document_->reading() && element_ == document_->root() && IsElementName(type_name_)) {
      element_.set_name(Utf8(type_name_).c_str());
    }
    return S_OK;
  });
}

HRESULT SerializeData::put_TypeNamespace(BSTR type_namespace) {
  return Barrier([&] {
    type_namespace_ = View(type_namespace);
    return S_OK;
  });
}

void SerializeData::Index() {
  if (indexed_) return;
  children_.clear();
  children_.reserve(16);  // an object's members, mostly, without growing one at a time
  by_name_.clear();
  repeats_marked_ = false;
  next_ = 0;
  for (pugi::xml_node child = element_.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) children_.push_back(Indexed(child));
  }
  indexed_ = true;
}

SerializeData::IndexedChild SerializeData::Indexed(pugi::xml_node child) {
  // The local name follows the first colon; its fingerprint (FNV-1a) is taken in the same pass over the name.
  constexpr uint64_t kBasis = 14695981039346656037u;
  constexpr uint64_t kPrime = 1099511628211u;
  const char* const name = child.name();
  const char* local = name;
  bool prefixed = false;
  uint64_t print = kBasis;
  const char* at = name;
  for (; *at != '\0'; ++at) {
    if (*at == ':' && !prefixed) {
      prefixed = true;
      local = at + 1;
      print = kBasis;
      continue;
    }
    print = (print ^ static_cast<unsigned char>(*at)) * kPrime;
  }
  return {child, std::string_view(local, static_cast<size_t>(at - local)), print};
}

LONG SerializeData::FirstNamed(std::u16string_view name) {
  // An object reads its members mostly in the order it wrote them: the child after the last one found is tried
  // first, and is the answer when no earlier sibling has its name.
  MarkRepeats();
  if (next_ < children_.size() && !children_[next_].repeated && SameAscii(children_[next_].local_name, name)) {
    return static_cast<LONG>(next_++);
  }
  // Names are ASCII nearly always: those compare unit for byte with the document's, others as UTF-8.
  const bool ascii = std::all_of(name.begin(), name.end(), [](char16_t c) { return c < 0x80; });
  if ((!ascii || children_.size() > kScanned) && ToUtf8(name, name_utf8_)) return -1;
  const auto same = [&](std::string_view local) {
    if (!ascii) return local == name_utf8_;
    return std::equal(local.begin(), local.end(), name.begin(), name.end(),
                      [](char a, char16_t b) { return static_cast<unsigned char>(a) == b; });
  };
  if (children_.size() <= kScanned) {
    // The search goes on after the cursor; a child found there is the first of its name unless an earlier
    // sibling has the name too.
    const size_t count = children_.size();
    bool repeated = false;
    for (size_t k = 0; k < count && !repeated; ++k) {
      const size_t i = (next_ + k) % count;
      if (!same(children_[i].local_name)) continue;
      repeated = children_[i].repeated;
      if (!repeated) {
        next_ = i + 1;
        return static_cast<LONG>(i);
      }
    }
    for (size_t i = 0; repeated && i < count; ++i) {
      if (same(children_[i].local_name)) return static_cast<LONG>(i);
    }
    return -1;
  }
  SortByName();
  const auto found =
      std::lower_bound(by_name_.begin(), by_name_.end(), std::pair<std::string_view, LONG>(name_utf8_, -1));
  if (found == by_name_.end() || found->first != name_utf8_) return -1;
  next_ = static_cast<size_t>(found->second) + 1;
  return found->second;
}

void SerializeData::MarkRepeats() {
  if (repeats_marked_) return;
  repeats_marked_ = true;
  const auto same = [&](size_t i, size_t j) {
    return children_[i].print == children_[j].print && children_[i].local_name == children_[j].local_name;
  };
  if (children_.size() <= kScanned) {
    for (size_t i = 1; i < children_.size(); ++i) {
      for (size_t j = 0; j < i && !children_[i].repeated; ++j) children_[i].repeated = same(i, j);
    }
    return;
  }
  // Many children are sorted by fingerprint, then by place: the first of each name leads its run, the rest
  // repeat it. Names that share a fingerprint without being the same are left to the sort by name.
  std::vector<std::pair<uint64_t, size_t>> prints;
  prints.reserve(children_.size());
  for (size_t i = 0; i < children_.size(); ++i) prints.emplace_back(children_[i].print, i);
  std::sort(prints.begin(), prints.end());
  size_t head = 0;
  for (size_t k = 1; k < prints.size(); ++k) {
    if (prints[k].first != prints[head].first) {
      head = k;
    } else if (same(prints[k].second, prints[head].second)) {
      children_[prints[k].second].repeated = true;
    } else {
      SortByName();
      for (size_t n = 1; n < by_name_.size(); ++n) {
        children_[static_cast<size_t>(by_name_[n].second)].repeated = by_name_[n].first == by_name_[n - 1].first;
      }
      return;
    }
  }
}

void SerializeData::SortByName() {
  if (!by_name_.empty()) return;
  by_name_.reserve(children_.size());
  for (size_t i = 0; i < children_.size(); ++i) by_name_.emplace_back(children_[i].local_name, static_cast<LONG>(i));
  std::sort(by_name_.begin(), by_name_.end());  // by name, then by place: the first of a name leads
}

HRESULT SerializeData::Child(LONG index, pugi::xml_node& child) {
  Index();
  if (index < 0 || static_cast<size_t>(index) >= children_.size()) {
    return document_->Fail(E_INVALIDARG, element_,
                           u"There is no child element at index " + Decimal(index) + u" (the element has " +
                               Decimal(static_cast<int64_t>(children_.size())) + u").");
  }
  child = children_[static_cast<size_t>(index)].node;
  return S_OK;
}

HRESULT SerializeData::GetName(LONG index, BSTR* name) {
  RETURN_IF_NULL(name, E_POINTER);
  return Barrier([&] {
    pugi::xml_node child;
    RETURN_IF_FAILED(Child(index, child));
    BString text;
    RETURN_IF_FAILED(NewBstr(child.name(), text));
    *name = text.Detach();
    return S_OK;
  });
}

HRESULT SerializeData::IsNull(LONG index, VARIANT_BOOL* is_null) {
  RETURN_IF_NULL(is_null, E_POINTER);
  return Barrier([&] {
    pugi::xml_node child;
    RETURN_IF_FAILED(Child(index, child));
    *is_null = IsNil(*document_, child) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT SerializeData::Find(BSTR name, LONG* index) {
  RETURN_IF_NULL(index, E_POINTER);
  return Barrier([&] {
    Index();
    const LONG found = FirstNamed(View(name));
    if (found < 0) return S_FALSE;
    *index = found;
    return S_OK;
  });
}

HRESULT SerializeData::get_Count(LONG* count) {
  RETURN_IF_NULL(count, E_POINTER);
  return Barrier([&] {
    Index();
    *count = static_cast<LONG>(children_.size());
    return S_OK;
  });
}

HRESULT SerializeData::ReadScalar(LONG index, VARTYPE kind, void* out) {
  return Barrier([&] {
    pugi::xml_node child;
    RETURN_IF_FAILED(Child(index, child));
    std::string storage;
    std::string_view text;
    RETURN_IF_FAILED(TextOf(*document_, child, storage, text));
    return ParseScalar(*document_, child, kind, text, out);
  });
}

HRESULT SerializeData::GetString(LONG index, BSTR* value) {
  RETURN_IF_NULL(value, E_POINTER);
  BSTR read = nullptr;
  RETURN_IF_FAILED(ReadScalar(index, VT_BSTR, &read));
  *value = read;
  return S_OK;
}

HRESULT SerializeData::GetBoolean(LONG index, VARIANT_BOOL* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return ReadScalar(index, VT_BOOL, value);
}

HRESULT SerializeData::GetByte(LONG index, BYTE* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return ReadScalar(index, VT_UI1, value);
}

HRESULT SerializeData::GetShort(LONG index, SHORT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return ReadScalar(index, VT_I2, value);
}

HRESULT SerializeData::GetInteger(LONG index, LONG* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return ReadScalar(index, VT_I4, value);
}

HRESULT SerializeData::GetFloat(LONG index, FLOAT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return ReadScalar(index, VT_R4, value);
}

HRESULT SerializeData::GetDouble(LONG index, double* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return ReadScalar(index, VT_R8, value);
}

HRESULT SerializeData::GetDate(LONG index, DATE* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return ReadScalar(index, VT_DATE, value);
}

HRESULT SerializeData::GetInteger64(LONG index, LONGLONG* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return ReadScalar(index, VT_I8, value);
}

HRESULT SerializeData::GetObject(LONG index, BSTR type_namespace, BSTR type_name, IUnknown** object) {
  RETURN_IF_NULL(object, E_POINTER);
  *object = nullptr;
  return Barrier([&] {
    pugi::xml_node child;
    RETURN_IF_FAILED(Child(index, child));
    return ReadObjectElement(document_, child, depth_ + 1, View(type_namespace), View(type_name), object);
  });
}

HRESULT SerializeData::GetBinary(LONG index, VARIANT* bytes) {
  RETURN_IF_NULL(bytes, E_POINTER);
  return Barrier([&] {
    pugi::xml_node child;
    RETURN_IF_FAILED(Child(index, child));
    std::string storage;
    std::string_view text;
    RETURN_IF_FAILED(TextOf(*document_, child, storage, text));
    std::vector<uint8_t> decoded;
    if (FromBase64(text, decoded) != Parsed::kOk) {
      return document_->Fail(E_FAIL, child, Quote(text) + u" is not base64.");
    }
    SAFEARRAY* array = ::SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(decoded.size()));
    if (!array) return E_OUTOFMEMORY;
    void* data = nullptr;
    if (SUCCEEDED(::SafeArrayAccessData(array, &data))) {
      if (!decoded.empty()) std::memcpy(data, decoded.data(), decoded.size());
      ::SafeArrayUnaccessData(array);
    }
    const HRESULT cleared = ::VariantClear(bytes);
    if (FAILED(cleared)) {
      ::SafeArrayDestroy(array);
      return cleared;
    }
    bytes->vt = VT_ARRAY | VT_UI1;
    bytes->parray = array;
    return S_OK;
  });
}

HRESULT SerializeData::GetVariant(LONG index, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return Barrier([&] {
    pugi::xml_node child;
    RETURN_IF_FAILED(Child(index, child));
    VariantOwner read;
    RETURN_IF_FAILED(ReadVariant(document_, child, depth_ + 1, read.get()));
    RETURN_IF_FAILED(::VariantClear(value));
    read.MoveTo(value);
    return S_OK;
  });
}

HRESULT SerializeData::NewElement(BSTR name, pugi::xml_node& element) {
  if (document_->reading()) {
    return document_->Fail(E_UNEXPECTED, element_, u"An element being read takes no new elements.");
  }
  const std::u16string_view text = View(name);
  if (!IsElementName(text)) {
    std::string shown;
    ToUtf8(text, shown);
    return document_->Fail(E_INVALIDARG, element_, Quote(shown) + u" is no element name.");
  }
  ToUtf8(text, name_utf8_);
  element = element_.append_child(name_utf8_.c_str());
  if (!element) return document_->Fail(E_OUTOFMEMORY, element_, u"There is not enough memory for the element.");
  indexed_ = false;
  return S_OK;
}

HRESULT SerializeData::AddScalar(BSTR name, VARTYPE kind, const void* value) {
  return Barrier([&] {
    pugi::xml_node element;
    RETURN_IF_FAILED(NewElement(name, element));
    const HRESULT hr = FormatScalar(*document_, element, kind, value, text_utf8_);
    if (FAILED(hr)) {
      element_.remove_child(element);
      return hr;
    }
    if (!text_utf8_.empty() && !element.append_child(pugi::node_pcdata).set_value(text_utf8_.c_str())) {
      element_.remove_child(element);
      return document_->Fail(E_OUTOFMEMORY, element_, u"There is not enough memory for the element.");
    }
    return S_OK;
  });
}

HRESULT SerializeData::AddString(BSTR name, BSTR value) { return AddScalar(name, VT_BSTR, &value); }

HRESULT SerializeData::AddBoolean(BSTR name, VARIANT_BOOL value) { return AddScalar(name, VT_BOOL, &value); }

HRESULT SerializeData::AddByte(BSTR name, BYTE value) { return AddScalar(name, VT_UI1, &value); }

HRESULT SerializeData::AddShort(BSTR name, SHORT value) { return AddScalar(name, VT_I2, &value); }

HRESULT SerializeData::AddInteger(BSTR name, LONG value) { return AddScalar(name, VT_I4, &value); }

HRESULT SerializeData::AddFloat(BSTR name, FLOAT value) { return AddScalar(name, VT_R4, &value); }

HRESULT SerializeData::AddDouble(BSTR name, double value) { return AddScalar(name, VT_R8, &value); }

HRESULT SerializeData::AddDate(BSTR name, DATE value) { return AddScalar(name, VT_DATE, &value); }

HRESULT SerializeData::AddInteger64(BSTR name, LONGLONG value) { return AddScalar(name, VT_I8, &value); }

HRESULT SerializeData::AddObject(BSTR name, IUnknown* object) {
  return Barrier([&] {
    pugi::xml_node element;
    RETURN_IF_FAILED(NewElement(name, element));
    if (!object) {
      SetNil(element);
      return S_OK;
    }
    if (depth_ + 1 > kMaxDepth) {
      return document_->Fail(E_FAIL, element, u"The objects nest deeper than " + Decimal(kMaxDepth) + u" elements.");
    }
    return WriteObjectElement(document_, element, depth_ + 1, object, false);
  });
}

HRESULT SerializeData::AddBinary(BSTR name, VARIANT bytes) {
  return Barrier([&] {
    pugi::xml_node element;
    RETURN_IF_FAILED(NewElement(name, element));
    SAFEARRAY* array = bytes.vt == (VT_ARRAY | VT_UI1)                               ? bytes.parray
                       : bytes.vt == (VT_BYREF | VT_ARRAY | VT_UI1) && bytes.pparray ? *bytes.pparray
                                                                                     : nullptr;
    if (!array || ::SafeArrayGetDim(array) != 1) {
      element_.remove_child(element);
      return document_->Fail(E_INVALIDARG, element_, u"Bytes come as a one-dimensional VT_ARRAY | VT_UI1 variant.");
    }
    LONG lower = 0;
    LONG upper = -1;
    ::SafeArrayGetLBound(array, 1, &lower);
    ::SafeArrayGetUBound(array, 1, &upper);
    void* data = nullptr;
    RETURN_IF_FAILED(::SafeArrayAccessData(array, &data));
    const std::string text =
        ToBase64(static_cast<const uint8_t*>(data), static_cast<size_t>(static_cast<int64_t>(upper) - lower + 1));
    ::SafeArrayUnaccessData(array);
    if (!text.empty() && !element.append_child(pugi::node_pcdata).set_value(text.c_str())) {
      element_.remove_child(element);
      return document_->Fail(E_OUTOFMEMORY, element_, u"There is not enough memory for the element.");
    }
    return S_OK;
  });
}

HRESULT SerializeData::AddVariant(BSTR name, VARIANT value) {
  return Barrier([&] {
    pugi::xml_node element;
    RETURN_IF_FAILED(NewElement(name, element));
    return WriteVariant(document_, element, value, depth_ + 1);
  });
}

HRESULT SerializeData::SetFlag(const OLECHAR* flag, VARIANT_BOOL value) {
  RETURN_IF_NULL(flag, E_POINTER);
  return Barrier([&] {
    xml::SetFlag(document_->flags(), platform::u16(flag), value);
    return S_OK;
  });
}

HRESULT SerializeData::GetFlag(const OLECHAR* flag, VARIANT_BOOL* value) {
  RETURN_IF_NULL(flag, E_POINTER);
  RETURN_IF_NULL(value, E_POINTER);
  const VARIANT_BOOL* set = FindFlag(document_->flags(), platform::u16(flag));
  if (!set) return S_FALSE;
  *value = *set;
  return S_OK;
}

HRESULT SerializeData::get_DocumentNamespace(BSTR* name_space) {
  return BString(document_->document_namespace()).CopyTo(name_space);
}

HRESULT SerializeData::InterfaceSupportsErrorInfo(REFIID riid) {
  return IsEqualGUID(riid, iid_of<IXMLSerializeData>) || IsEqualGUID(riid, iid_of<IXMLSerializeData64>) ? S_OK
                                                                                                        : S_FALSE;
}

HRESULT WriteObjectElement(const std::shared_ptr<Document>& document, pugi::xml_node element, size_t depth,
                           IUnknown* object, bool root) {
  ComPtr<IXMLSerialize> serialize = QueryOf<IXMLSerialize>(object);
  if (!serialize) {
    return document->Fail(E_NOINTERFACE, element, u"The object can't be written as XML: it has no IXMLSerialize.");
  }
  ComPtr<IXMLSerializeData> data = New<SerializeData, IXMLSerializeData>(document, element, depth, u"", u"");
  RETURN_IF_NULL(data, E_OUTOFMEMORY);
  const HRESULT hr = serialize->Serialize(data.get());
  if (FAILED(hr)) {
    if (SUCCEEDED(document->failure())) {
      return document->Fail(hr, element, u"The object failed to write itself (" + HexResult(hr) + u").");
    }
    return hr;
  }
  const SerializeData& written = *Implementation(data.get());
  if (!IsXmlText(written.type_namespace())) {
    return document->Fail(E_INVALIDARG, element, u"The object's type namespace holds characters XML can't carry.");
  }
  if (written.type_name().empty()) {
    if (root) return document->Fail(E_FAIL, element, u"The object names no XML type for the document's root.");
    return S_OK;
  }
  if (!IsElementName(written.type_name())) {
    return document->Fail(E_INVALIDARG, element,
                          u"The object's type " + Quote(Utf8(written.type_name())) + u" is no XML name.");
  }
  if (root) element.set_name(Utf8(written.type_name()).c_str());
  SetType(*document, element, written.type_namespace(), written.type_name());
  return S_OK;
}

HRESULT ReadObjectElement(const std::shared_ptr<Document>& document, pugi::xml_node element, size_t depth,
                          std::u16string_view type_namespace, std::u16string_view type_name, IUnknown** object) {
  *object = nullptr;
  const XsiMarks marks = XsiOf(*document, element);
  if (marks.nil) return S_OK;
  TypeName type;
  if (marks.type) {
    RETURN_IF_FAILED(ResolveName(*document, element, marks.type, type));
  } else {
    type = {std::u16string(type_namespace), std::u16string(type_name)};
  }
  if (type.name.empty()) {
    return document->Fail(E_FAIL, element, u"The element names no type (xsi:type), and none was asked for.");
  }
  const CLSID* clsid = document->ClassOf(type.type_namespace, type.name);
  if (!clsid) {
    return document->Fail(CLASS_E_CLASSNOTAVAILABLE, element,
                          u"No class reads the XML type " + Quote(Utf8(type.name)) + u" of the namespace " +
                              Quote(Utf8(type.type_namespace)) + u".");
  }
  ComPtr<IUnknown> created;
  HRESULT hr = document->Create(*clsid, created.put());
  if (FAILED(hr)) {
    return document->Fail(
        hr, element,
        u"The class of the XML type " + Quote(Utf8(type.name)) + u" could not be created (" + HexResult(hr) + u").");
  }
  ComPtr<IXMLSerialize> serialize = created.Query<IXMLSerialize>();
  if (!serialize) {
    return document->Fail(E_NOINTERFACE, element,
                          u"The class of the XML type " + Quote(Utf8(type.name)) + u" does not read XML.");
  }
  // The namespace moves into the serialize data; the name is kept for messages.
  ComPtr<IXMLSerializeData> data =
      New<SerializeData, IXMLSerializeData>(document, element, depth, std::move(type.type_namespace), type.name);
  RETURN_IF_NULL(data, E_OUTOFMEMORY);
  hr = serialize->Deserialize(data.get());
  if (FAILED(hr)) {
    if (SUCCEEDED(document->failure())) {
      return document->Fail(
          hr, element,
          u"The object of the XML type " + Quote(Utf8(type.name)) + u" refused its element (" + HexResult(hr) + u").");
    }
    return hr;
  }
  *object = created.Detach();
  return S_OK;
}

}  // namespace tald::host::xml
