/*
 * Serializes one COM object into an XML document, handed out either as a single BSTR or as UTF-8
 * bytes on a stream. Both public write methods go through Write, which builds a pugixml tree under
 * one root element, lets WriteObjectElement fill it, and turns it into pieces of text. The
 * namespace and flags set beforehand are the state kept between calls; each write passes them to a
 * fresh Document, so one writer can produce several documents. The stream path sends nothing until
 * the whole document has been serialized.
 */
#include "host/xml/xml_writer.h"

#include <memory>

#include "frame/barrier.h"
#include "host/xml/serialize_data.h"
#include "host/xml/xml_nodes.h"
#include "host/xml/xml_text.h"
#include "kvcore/bstring.h"

namespace tald::host::xml {

namespace {

HRESULT WriteAll(IStream* stream, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // ULONG has 32 bits and size_t may have 64, so the length is cut to at most 1 MiB before the
    // cast. With 2.5 MiB, and a stream that takes all it is offered, this makes three writes: 1, 1
    // and 0.5 MiB.
    const ULONG chunk = static_cast<ULONG>(std::min<size_t>(bytes.size() - done, 1u << 20));
    ULONG written = 0;
    const HRESULT hr = stream->Write(bytes.data() + done, chunk, &written);
    if (FAILED(hr)) return SetError(hr, u"The stream refused the document (" + HexResult(hr) + u").");
    // A stream may report success and take nothing; without this test the loop would never end. A
    // short write is fine, as done advances by what was really taken.
    if (written == 0) return SetError(STG_E_MEDIUMFULL, u"The stream took no more of the document.");
    done += written;
  }
  return S_OK;
}

}  // namespace

HRESULT XmlWriter::put_DocumentNamespace(BSTR document_namespace) {
  return Barrier([&] {
    std::string checked;
    // A true result from ToUtf8 is the failure case here. The converted text is only a check and
    // is dropped; the namespace is kept as UTF-16.
    if (ToUtf8(View(document_namespace), checked)) {
      return SetError(E_INVALIDARG, u"The namespace holds characters XML can't carry.");
    }
    namespace_ = View(document_namespace);
    return S_OK;
  });
}

HRESULT XmlWriter::get_DocumentNamespace(BSTR* document_namespace) {
  // An unset or empty namespace reads back as kCurrentNamespace, although namespace_ itself stays
  // empty.
  return BString(namespace_.empty() ? std::u16string_view(kCurrentNamespace) : namespace_).CopyTo(document_namespace);
}

HRESULT XmlWriter::SetFlag(BSTR flag, VARIANT_BOOL value) {
  return Barrier([&] {
    // The xml:: prefix is needed: a plain SetFlag would find this member function and hide the
    // free one.
    xml::SetFlag(flags_, View(flag), value);
    return S_OK;
  });
}

HRESULT XmlWriter::Write(IUnknown* object, std::vector<std::string>& text) {
  auto document = std::make_shared<Document>(namespace_, flags_);
  pugi::xml_node root = document->dom().append_child("Object");
  if (!root) return SetError(E_OUTOFMEMORY, u"There is not enough memory for the document.");
  HRESULT hr = WriteObjectElement(document, root, 1, object, true);
  // An add that failed fails the document, also when the object went on without it.
  if (SUCCEEDED(hr)) hr = document->failure();
  if (FAILED(hr)) {
    return SetError(hr, document->failure_description().empty() ? u"The object could not be written as XML."
                                                                : document->failure_description());
  }
  // pugixml answers a null attribute, and false from set_value, when it runs out of memory.
  const auto declare = [&](const char* name, std::u16string_view value) {
    return root.append_attribute(name).set_value(Utf8(value).c_str());
  };
  // The prefixes are declared last because uses_xs and uses_variant_types are known only after the
  // content has been written. The root is still a node in memory, so attributes can be added to it
  // until Text() runs.
  if (!declare("xmlns", document->document_namespace()) || !declare("xmlns:xsi", kXsiNamespace) ||
      (document->uses_xs && !declare("xmlns:xs", kXsNamespace)) ||
      (document->uses_variant_types && !declare("xmlns:vt", kVariantNamespace))) {
    return SetError(E_OUTOFMEMORY, u"There is not enough memory for the document.");
  }
  text = document->Text();
  return S_OK;
}

HRESULT XmlWriter::WriteObject(IUnknown* object, BSTR* document) {
  RETURN_IF_NULL(document, E_POINTER);
  *document = nullptr;
  RETURN_IF_NULL(object, E_POINTER);
  return Barrier([&] {
    std::vector<std::string> text;
    RETURN_IF_FAILED(Write(object, text));
    // The views point into text, which has to stay unchanged until NewBstr has joined them into
    // one string.
    const std::vector<std::string_view> pieces(text.begin(), text.end());
    BString result;
    RETURN_IF_FAILED(NewBstr(pieces, result));
    *document = result.Detach();
    return S_OK;
  });
}

HRESULT XmlWriter::WriteObjectToStream(IUnknown* object, IStream* stream) {
  RETURN_IF_NULL(object, E_POINTER);
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    std::vector<std::string> text;
    RETURN_IF_FAILED(Write(object, text));
    // Only the stream gets this declaration. A BSTR holds UTF-16, for which a UTF-8 declaration
    // would be untrue.
    RETURN_IF_FAILED(WriteAll(stream, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    for (const std::string& piece : text) RETURN_IF_FAILED(WriteAll(stream, piece));
    return S_OK;
  });
}

HRESULT XmlWriter::InterfaceSupportsErrorInfo(REFIID riid) {
  return IsEqualGUID(riid, iid_of<IXMLWriter>) ? S_OK : S_FALSE;
}

}  // namespace tald::host::xml
