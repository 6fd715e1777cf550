// The visitors that carry a base part in each form (parts.h). The forms themselves are described at the
// top of gp_value.cpp.
#pragma once

#include <functional>
#include <vector>

#include "elementkit/parts.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald {

// Puts out parts in the order Parts hands them over, one call per property. Besides Object it
// overrides Document, which the XML, JSON and describing visitors leave to PartVisitor. None of
// the visitors here overrides Enum, so enumerations such as ShapeType go through PartVisitor's own
// handling.
class StreamOut final : public PartVisitor {
 public:
  StreamOut(IStream* stream, BOOL clear_dirty) : stream_(stream), clear_dirty_(clear_dirty) {}
  void Text(const PartKey&, BString& value) override;
  void Flag(const PartKey&, VARIANT_BOOL& value) override;
  void Integer(const PartKey&, LONG& value) override;
  void Real(const PartKey&, double& value) override;
  void Guid(const PartKey&, GUID& value) override;
  void Object(const PartKey&, ComPtr<IUnknown>& value) override;
  void Document(const PartKey&, ComPtr<IUnknown>& value) override;

 private:
  // Borrowed: the pointer is kept without a reference, so the caller must hold the stream until
  // the walk ends. The same goes for the raw interface pointers in the other visitors.
  IStream* stream_;
  // Fixed at construction, so one choice holds for a whole walk, in the manner of the fClearDirty
  // argument of IPersistStream::Save.
  BOOL clear_dirty_;
};

// The counterpart of StreamOut: it fills each property through the reference it is given. A stream
// is read in sequence, so the parts must come in the same order as when they were written.
class StreamIn final : public PartVisitor {
 public:
  explicit StreamIn(IStream* stream) : stream_(stream) {}
  void Text(const PartKey&, BString& value) override;
  void Flag(const PartKey&, VARIANT_BOOL& value) override;
  void Integer(const PartKey&, LONG& value) override;
  void Real(const PartKey&, double& value) override;
  void Guid(const PartKey&, GUID& value) override;
  void Object(const PartKey&, ComPtr<IUnknown>& value) override;
  void Document(const PartKey&, ComPtr<IUnknown>& value) override;

 private:
  // T follows from the argument, so one body can serve values of different sizes, such as LONG and
  // double.
  template <class T>
  void Scalar(T& value);
  IStream* stream_;
};

// Values arrive by non-const reference even though this visitor writes them out, because one
// PartVisitor interface serves both readers and writers.
class XmlOut final : public PartVisitor {
 public:
  explicit XmlOut(IXMLSerializeData* data) : data_(data) {}
  void Text(const PartKey& key, BString& value) override;
  void Flag(const PartKey& key, VARIANT_BOOL& value) override;
  void Integer(const PartKey& key, LONG& value) override;
  void Real(const PartKey& key, double& value) override;
  void Guid(const PartKey& key, GUID& value) override;
  void Object(const PartKey& key, ComPtr<IUnknown>& value) override;

 private:
  IXMLSerializeData* data_;
};

class XmlIn final : public PartVisitor {
 public:
  explicit XmlIn(IXMLSerializeData* data) : data_(data) {}
  void Text(const PartKey& key, BString& value) override;
  void Flag(const PartKey& key, VARIANT_BOOL& value) override;
  void Integer(const PartKey& key, LONG& value) override;
  void Real(const PartKey& key, double& value) override;
  void Guid(const PartKey& key, GUID& value) override;
  void Object(const PartKey& key, ComPtr<IUnknown>& value) override;

 private:
  // IXMLSerializeData reads values by index, so a key has to be turned into one first. Test the
  // result before using index.
  bool Find(const PartKey& key, LONG* index);
  IXMLSerializeData* data_;
};

class JsonOut final : public PartVisitor {
 public:
  JsonOut(IPropertySet* options, IJSONObject* json) : options_(options), json_(json) {}
  void Text(const PartKey& key, BString& value) override;
  void Flag(const PartKey& key, VARIANT_BOOL& value) override;
  void Integer(const PartKey& key, LONG& value) override;
  void Real(const PartKey& key, double& value) override;
  void Guid(const PartKey& key, GUID& value) override;
  void Object(const PartKey& key, ComPtr<IUnknown>& value) override;

 private:
  IPropertySet* options_;
  IJSONObject* json_;
};

// A tolerant reader: a member that is absent or of another kind leaves its property as it was.
class JsonIn final : public PartVisitor {
 public:
  JsonIn(IPropertySet* options, IJSONObject* json) : options_(options), json_(json) {}
  void Text(const PartKey& key, BString& value) override;
  void Flag(const PartKey& key, VARIANT_BOOL& value) override;
  void Integer(const PartKey& key, LONG& value) override;
  void Real(const PartKey& key, double& value) override;
  void Guid(const PartKey& key, GUID& value) override;
  void Object(const PartKey& key, ComPtr<IUnknown>& value) override;

 private:
  IPropertySet* options_;
  IJSONObject* json_;
};

// Finds one property by its described name, compared without regard to case.
class Describer final : public PartVisitor {
 public:
  // Neither the name nor the result is copied; both must outlive the walk over the parts.
  Describer(BSTR name, VARIANT* out) : name_(name), out_(out) {}
  void Text(const PartKey& key, BString& value) override;
  void Flag(const PartKey& key, VARIANT_BOOL& value) override;
  void Integer(const PartKey& key, LONG& value) override;
  void Real(const PartKey& key, double& value) override;
  void Guid(const PartKey& key, GUID& value) override;
  void Object(const PartKey& key, ComPtr<IUnknown>& value) override;
  // The visiting methods return void, so a match cannot end the walk; ask here once Parts has
  // returned. It starts false, which is also the answer for a name that no part carries.
  bool found() const { return found_; }

 private:
  bool Matches(const PartKey& key);
  BSTR name_;
  VARIANT* out_;
  bool found_ = false;
};

// The bytes of an object's stream form, for cloning and comparison.
HRESULT SavedForm(IPersistStream* object, std::vector<uint8_t>& bytes);
// The bytes that `write` puts into a new memory stream.
HRESULT WrittenForm(const std::function<HRESULT(IStream*)>& write, std::vector<uint8_t>& bytes);
// `read` given a new memory stream that holds `bytes`, standing at their start.
HRESULT ReadForm(const std::function<HRESULT(IStream*)>& read, const std::vector<uint8_t>& bytes);

}  // namespace tald
