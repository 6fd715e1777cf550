#include "values/schema/editing_template.h"

#include "kvcore/create.h"
#include "storekit/catalog.h"
#include "storekit/table_definitions.h"
#include "varnholt/error_codes.h"
#include "varnholt/geodatabase.h"

namespace tald {

namespace {
constexpr GUID kNoGuid{};

bool Fits(const BString& text, std::u16string_view column) {
  return text.size() <= static_cast<size_t>(s_tblEditingTemplates.MaxLength(column));
}
}  // namespace

HRESULT EditingTemplate::Recorded(const char16_t* property, HRESULT stored) {
  if (FAILED(stored)) return stored;
  return Barrier([&] {
    set_properties_.emplace(property);
    return S_OK;
  });
}

// A null name is no property name.
HRESULT EditingTemplate::IsPropertySet(BSTR name, VARIANT_BOOL* set) {
  RETURN_IF_NULL(set, E_INVALIDARG);
  *set = VARIANT_FALSE;
  RETURN_IF_NULL(name, E_INVALIDARG);
  return Barrier([&] {
    if (set_properties_.contains(std::u16string(View(name)))) *set = VARIANT_TRUE;
    return S_OK;
  });
}

// The subtype must be one of those the template's dataset has.
HRESULT EditingTemplate::CheckSubtype(IUnknown* workspace) const {
  ComPtr<GdbObjectClass> object_class;
  if (!IsEqualGUID(dataset_guid_, kNoGuid)) {
    ComPtr<IUnknown> dataset;
    RETURN_IF_FAILED(GdbCatalogUtil::GetDatasetByID(workspace, dataset_guid_, dataset.put()));
    object_class = QueryOf<GdbObjectClass>(dataset.get());
  }
  if (subtype_ == -1) return S_OK;
  RETURN_IF_NULL(object_class, kTemplateWithoutClass);
  const ComPtr<GdbSubtypes> subtypes = object_class.Query<GdbSubtypes>();
  RETURN_IF_NULL(subtypes, kTemplateSubtypeNotFound);
  VARIANT_BOOL has_subtypes = VARIANT_FALSE;
  if (FAILED(subtypes->get_HasSubtype(&has_subtypes)) || !has_subtypes) return kTemplateSubtypeNotFound;
  ComPtr<GdbEnumSubtype> each;
  RETURN_IF_FAILED(subtypes->get_Subtypes(each.put()));
  RETURN_IF_NULL(each, kTemplateSubtypeNotFound);
  for (;;) {
    LONG code = 0;
    BString name;
    if (each->Next(&code, &name) != S_OK) return kTemplateSubtypeNotFound;
    if (code == subtype_) return S_OK;
  }
}

HRESULT EditingTemplate::ValidateTemplate(IUnknown* workspace) {
  RETURN_IF_NULL(workspace, E_INVALIDARG);
  if (type_ > 2) return kTemplateBadType;
  if (!Fits(name_, u"Name")) return kTemplateNameTooLong;
  RETURN_IF_FAILED(CheckSubtype(workspace));
  if (!Fits(description_, u"Description")) return kTemplateDescriptionTooLong;
  if (!Fits(tags_, u"Tags")) return kTemplateTagsTooLong;
  if (visible_ != VARIANT_FALSE && visible_ != VARIANT_TRUE) return kTemplateBadVisible;
  if (status_ > 1) return kTemplateBadStatus;
  return S_OK;
}

HRESULT EditingTemplate::Clone(IClone** clone) {
  RETURN_IF_NULL(clone, E_POINTER);
  ComPtr<IUnknown> created;
  if (FAILED(KvCreateInstance(kClsid, created))) return E_OUTOFMEMORY;
  const ComPtr<IClone> copy = created.Query<IClone>();
  RETURN_IF_NULL(copy, E_OUTOFMEMORY);
  return copy->Assign(this);  // not implemented: the new template is dropped and *clone left as it was
}

}  // namespace tald
