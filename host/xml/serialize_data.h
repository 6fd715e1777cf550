// The serialize-data object: one object's element in a document being written or read, handed to the object's
// IXMLSerialize. Children are indexed once, so reading n of them by position costs time linear in n.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "frame/object.h"
#include "host/xml/xml_document.h"
#include "varnholt/persistence.h"
#include "varnholt/xml_namespace.h"

namespace tald::host::xml {

class SerializeData : public IXMLSerializeData64, public IXMLDocumentNamespace, public ISupportErrorInfo {
 public:
  using Interfaces = Answers<IXMLSerializeData, IXMLSerializeData64, IXMLDocumentNamespace, ISupportErrorInfo>;
  static constexpr const char16_t* kClassName = u"XMLSerializeData";

  SerializeData(std::shared_ptr<Document> document, pugi::xml_node element, size_t depth, std::u16string type_namespace,
                std::u16string type_name);

  HRESULT STDMETHODCALLTYPE get_TypeName(BSTR* type_name) override;
  HRESULT STDMETHODCALLTYPE get_TypeNamespace(BSTR* type_namespace) override;
  HRESULT STDMETHODCALLTYPE put_TypeName(BSTR type_name) override;
  HRESULT STDMETHODCALLTYPE put_TypeNamespace(BSTR type_namespace) override;
  HRESULT STDMETHODCALLTYPE GetName(LONG index, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE IsNull(LONG index, VARIANT_BOOL* is_null) override;
  HRESULT STDMETHODCALLTYPE Find(BSTR name, LONG* index) override;
  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE GetString(LONG index, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE GetBoolean(LONG index, VARIANT_BOOL* value) override;
  HRESULT STDMETHODCALLTYPE GetByte(LONG index, BYTE* value) override;
  HRESULT STDMETHODCALLTYPE GetShort(LONG index, SHORT* value) override;
  HRESULT STDMETHODCALLTYPE GetInteger(LONG index, LONG* value) override;
  HRESULT STDMETHODCALLTYPE GetFloat(LONG index, FLOAT* value) override;
  HRESULT STDMETHODCALLTYPE GetDouble(LONG index, double* value) override;
  HRESULT STDMETHODCALLTYPE GetDate(LONG index, DATE* value) override;
  HRESULT STDMETHODCALLTYPE GetObject(LONG index, BSTR type_namespace, BSTR type_name, IUnknown** object) override;
  HRESULT STDMETHODCALLTYPE GetBinary(LONG index, VARIANT* bytes) override;
  HRESULT STDMETHODCALLTYPE GetVariant(LONG index, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE AddString(BSTR name, BSTR value) override;
  HRESULT STDMETHODCALLTYPE AddBoolean(BSTR name, VARIANT_BOOL value) override;
  HRESULT STDMETHODCALLTYPE AddByte(BSTR name, BYTE value) override;
  HRESULT STDMETHODCALLTYPE AddShort(BSTR name, SHORT value) override;
  HRESULT STDMETHODCALLTYPE AddInteger(BSTR name, LONG value) override;
  HRESULT STDMETHODCALLTYPE AddFloat(BSTR name, FLOAT value) override;
  HRESULT STDMETHODCALLTYPE AddDouble(BSTR name, double value) override;
  HRESULT STDMETHODCALLTYPE AddDate(BSTR name, DATE value) override;
  HRESULT STDMETHODCALLTYPE AddObject(BSTR name, IUnknown* object) override;
  HRESULT STDMETHODCALLTYPE AddBinary(BSTR name, VARIANT bytes) override;
  HRESULT STDMETHODCALLTYPE AddVariant(BSTR name, VARIANT value) override;
  HRESULT STDMETHODCALLTYPE SetFlag(const OLECHAR* flag, VARIANT_BOOL value) override;
  HRESULT STDMETHODCALLTYPE GetFlag(const OLECHAR* flag, VARIANT_BOOL* value) override;
  HRESULT STDMETHODCALLTYPE AddInteger64(BSTR name, LONGLONG value) override;
  HRESULT STDMETHODCALLTYPE GetInteger64(LONG index, LONGLONG* value) override;

  HRESULT STDMETHODCALLTYPE get_DocumentNamespace(BSTR* name_space) override;
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override;

  const std::u16string& type_name() const { return type_name_; }
  const std::u16string& type_namespace() const { return type_namespace_; }

 private:
  // The child element at index, or a failure that says which index and where.
  HRESULT Child(LONG index, pugi::xml_node& child);
  void Index();
  // Reads the child's text as a value of the kind into out (a VARIANT's value or a plain variable of its layout).
  HRESULT ReadScalar(LONG index, VARTYPE kind, void* out);
  // Appends a child element for writing; refuses names XML can't carry.
  HRESULT NewElement(BSTR name, pugi::xml_node& element);
  HRESULT AddScalar(BSTR name, VARTYPE kind, const void* value);

  std::shared_ptr<Document> document_;
  pugi::xml_node element_;
  size_t depth_;
  std::u16string type_namespace_;
  std::u16string type_name_;
  // The first child with a local name, or -1.
  LONG FirstNamed(std::u16string_view name);

  // Notes which children repeat the name of an earlier sibling.
  void MarkRepeats();

  struct IndexedChild {
    pugi::xml_node node;
    std::string_view local_name;  // in the document's own storage
    uint64_t print = 0;           // a fingerprint of the local name: names that differ mostly differ here
    bool repeated = false;        // an earlier sibling has the same local name
  };
  static IndexedChild Indexed(pugi::xml_node child);
  // Of an element with many children: the local names with their indexes, in order, made on first need.
  void SortByName();
  // Up to this many children are searched one after the other; more are sorted by name.
  static constexpr size_t kScanned = 32;
  bool indexed_ = false;
  std::vector<IndexedChild> children_;
  bool repeats_marked_ = false;
  size_t next_ = 0;  // the child after the last one found: where the next search starts
  std::vector<std::pair<std::string_view, LONG>> by_name_;
  // A name and a text as UTF-8, their storage kept between calls.
  std::string name_utf8_;
  std::string text_utf8_;
};

// Writes an object into an element at a depth, then marks the element with the object's type (the root element
// also takes the type's name). A failure is kept by the document.
HRESULT WriteObjectElement(const std::shared_ptr<Document>& document, pugi::xml_node element, size_t depth,
                           IUnknown* object, bool root);

// Creates the object an element stands for (its xsi:type, else the type asked for) and has it read the element;
// a nil element gives no object and S_OK.
HRESULT ReadObjectElement(const std::shared_ptr<Document>& document, pugi::xml_node element, size_t depth,
                          std::u16string_view type_namespace, std::u16string_view type_name, IUnknown** object);

}  // namespace tald::host::xml
