// Maps a workspace to data elements and shows what came out: the tree with kinds and catalog paths, the tree
// written as XML and JSON, and whether the XML reads back as an equal tree.
//
//   map_workspace <workspace.json> <output folder>
#include <cstdio>
#include <fstream>
#include <string>

#include "com.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"
#include "varnholt/mapper.h"
#include "varnholt/persistence.h"
#include "varnholt/support.h"
#include "varnholt/xml.h"

using namespace tald;  // the identifiers: CLSID_DEMapper, iid_of<IDataElement>, ...

namespace {

// Our texts are UTF-16; the console and the files get UTF-8.
std::string Utf8(const OLECHAR* text) {
  std::string out;
  // The length comes from the BSTR itself, so a zero character inside the text does not end it,
  // and a null pointer gives an empty string.
  for (UINT i = 0, n = text ? SysStringLen(const_cast<BSTR>(text)) : 0; i < n; ++i) {
    char32_t c = static_cast<char16_t>(text[i]);
    // Joins a surrogate pair into one code point and steps over its second half: D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The test on `n` keeps a high half at the very end
    // from reading past the text.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < n) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // The first byte holds the top bits and each following byte holds six more: U+00E9 gives
      // 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
      out += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      out += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      out += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
              static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
  }
  return out;
}

BSTR Text(const std::string& ascii) {
  // Widens char by char, which is right for ASCII only. The caller owns the returned string and
  // has to free it.
  std::u16string wide(ascii.begin(), ascii.end());
  return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(wide.c_str()), static_cast<UINT>(wide.size()));
}

template <class I>
I* Create(const CLSID& clsid) {
  // Stays null when the create fails. On success the caller holds one reference and has to release
  // it.
  void* object = nullptr;
  CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid_of<I>, &object);
  return static_cast<I*>(object);
}

// Loads a COM server and registers its classes with this process; null when that fails.
HMODULE Register(const char* file) {
  std::u16string wide(file, file + std::char_traits<char>::length(file));
  HMODULE library = LoadLibraryW(reinterpret_cast<LPCWSTR>(wide.c_str()));
  void* entry = library ? reinterpret_cast<void*>(GetProcAddress(library, "taldDllRegisterServer")) : nullptr;
  // A success returns the handle still loaded, and main frees it at the end. On a failed lookup or
  // registration the library is unloaded again below.
  if (entry && SUCCEEDED(reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(entry)())) return library;
  if (library) FreeLibrary(library);
  return nullptr;
}

void Print(IDataElement* element, int depth) {
  BSTR type = nullptr, name = nullptr, path = nullptr;
  element->get_Type(&type);
  element->get_Name(&name);
  element->get_CatalogPath(&path);
  // The width of the empty string is the indentation: depth 2 prints four spaces. A property that
  // left its pointer null prints as empty text.
  std::printf("%*s%-22s %-28s %s\n", depth * 2, "", Utf8(type).c_str(), Utf8(name).c_str(), Utf8(path).c_str());
  // Freed before the recursion, so a deep tree does not keep the strings of the levels above.
  SysFreeString(type), SysFreeString(name), SysFreeString(path);
  IArray* children = nullptr;
  LONG count = 0;
  // The count stays 0 when there are no children, so the loop never touches a null array.
  if (SUCCEEDED(element->get_Children(&children)) && children) children->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    IUnknown* child = nullptr;
    IDataElement* child_element = nullptr;
    // A child without the data element interface is passed over. The query adds a second reference
    // to the child, so both are released.
    if (SUCCEEDED(children->get_Element(i, &child)) && child &&
        SUCCEEDED(child->QueryInterface(iid_of<IDataElement>, reinterpret_cast<void**>(&child_element)))) {
      Print(child_element, depth + 1);
      child_element->Release();
    }
    if (child) child->Release();
  }
  if (children) children->Release();
}

bool Save(const std::string& file, BSTR text) {
  // Binary mode keeps the line ends as they are in the text.
  std::ofstream out(file, std::ios::binary);
  out << Utf8(text);
  std::printf("wrote %s\n", file.c_str());
  return bool(out);
}

int Run(const char* sample, const std::string& folder) {
  // Open the sample through the in-memory workspace factory: its connection names the schema file.
  IPropertySet* connection = Create<IPropertySet>(CLSID_PropertySet);
  VARIANT file;
  file.vt = VT_BSTR;
  // The VARIANT owns this string from here on; VariantClear at the end of Run frees it, while
  // `key` is freed on its own.
  file.bstrVal = Text(sample);
  BSTR key = Text("DATABASE");
  connection->SetProperty(key, file);
  GdbWorkspaceFactory* factory = Create<GdbWorkspaceFactory>(CLSID_InMemoryWorkspaceFactory);
  IUnknown* workspace = nullptr;
  HRESULT hr = factory->Open(connection, 0, &workspace);
  if (FAILED(hr)) return std::printf("cannot open %s (0x%08X)\n", sample, static_cast<unsigned>(hr)), 1;

  // Map it whole from the names of its datasets, with the full properties, the metadata and every level of children.
  IDEBrowseOptions* options = Create<IDEBrowseOptions>(CLSID_DEBrowseOptions);
  options->put_ExpandType(taldDEExpandDescendants);
  options->put_RetrieveFullProperties(VARIANT_TRUE);
  options->put_RetrieveMetadata(VARIANT_TRUE);
  IWorkspaceDataElementsImpl* mapper = Create<IWorkspaceDataElementsImpl>(CLSID_DEMapper);
  IDataElement* tree = nullptr;
  hr = mapper->MapWorkspace(workspace, options, &tree);
  if (FAILED(hr)) return std::printf("cannot map the workspace (0x%08X)\n", static_cast<unsigned>(hr)), 1;
  Print(tree, 0);

  // Write it as XML and JSON, then read the XML back and compare.
  IXMLWriter* writer = Create<IXMLWriter>(CLSID_XMLWriter);
  BSTR xml = nullptr;
  writer->WriteObject(tree, &xml);
  Save(folder + "/water_network.xml", xml);
  IJSONObjectEx* json = Create<IJSONObjectEx>(CLSID_JSONObject);
  IJSONObjectSerialize* as_json = nullptr;
  BSTR json_text = nullptr;
  // When the tree offers no JSON interface, `json_text` stays null and no JSON file is written.
  if (SUCCEEDED(tree->QueryInterface(iid_of<IJSONObjectSerialize>, reinterpret_cast<void**>(&as_json)))) {
    as_json->SerializeJSONObject(nullptr, json);
    json->ToText(&json_text);
    Save(folder + "/water_network.json", json_text);
    as_json->Release();
  }
  IXMLObjectReader* reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  IUnknown* read = nullptr;
  IClone* clone = nullptr;
  VARIANT_BOOL equal = VARIANT_FALSE;
  // The tree is asked for its clone interface only after the read succeeded, so either pointer may
  // still be null below.
  if (SUCCEEDED(reader->ReadObject(xml, nullptr, nullptr, &read)) &&
      SUCCEEDED(tree->QueryInterface(iid_of<IClone>, reinterpret_cast<void**>(&clone)))) {
    IClone* other = nullptr;
    if (SUCCEEDED(read->QueryInterface(iid_of<IClone>, reinterpret_cast<void**>(&other)))) {
      // `equal` starts as false, so a failure in any step before this one reports a difference and
      // gives exit code 1.
      clone->IsEqual(other, &equal);
      other->Release();
    }
  }
  std::printf("the XML reads back %s\n", equal ? "as an equal tree" : "DIFFERENT");

  if (clone) clone->Release();
  if (read) read->Release();
  reader->Release(), json->Release(), writer->Release(), tree->Release(), mapper->Release(), options->Release();
  workspace->Release(), factory->Release(), connection->Release();
  // SysFreeString accepts null, so the texts need no test here.
  SysFreeString(json_text), SysFreeString(xml), SysFreeString(key), VariantClear(&file);
  return equal ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 is for wrong arguments, 1 for a failure or a tree that reads back different, and 0
  // for an equal one.
  if (argc != 3) return std::printf("usage: map_workspace <workspace.json> <output folder>\n"), 2;
  // COM has to be started on this thread before Run creates its first object.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int result = 1;
  HMODULE host = Register(VARNHOLT_HOST_FILE);
  // Tried only when the host is registered, so a non-null `module` means that both are ready.
  HMODULE module = host ? Register(VARNHOLT_MODULE_FILE) : nullptr;
  if (module) {
    result = Run(argv[1], argv[2]);
  } else {
    std::printf("cannot load %s and %s\n", VARNHOLT_HOST_FILE, VARNHOLT_MODULE_FILE);
  }
  // The libraries stay loaded until COM has shut down, since it may still call into them while it
  // lets go of their classes.
  CoUninitialize();
  if (module) FreeLibrary(module);
  if (host) FreeLibrary(host);
  return result;
}
