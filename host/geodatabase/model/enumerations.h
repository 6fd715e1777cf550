// The enumerations the model hands out: datasets, dataset names and any objects, in a fixed order. Reset starts
// again; Next answers S_FALSE after the last item.
#pragma once

#include "host/geodatabase/model/view_support.h"
#include "varnholt/geodatabase.h"

namespace tald::gdb {

template <class I>
struct EnumItem;
template <>
struct EnumItem<GdbEnumDataset> {
  using Type = GdbDataset;
  static constexpr const char16_t* kNext = u"GdbEnumDataset.Next";
};
template <>
struct EnumItem<GdbEnumDatasetName> {
  using Type = GdbDatasetName;
  static constexpr const char16_t* kNext = u"GdbEnumDatasetName.Next";
};
template <>
struct EnumItem<GdbEnumObject> {
  using Type = IUnknown;
  static constexpr const char16_t* kNext = u"GdbEnumObject.Next";
};

template <class I>
class Enumeration : public ModelView, public I, public ObjectList {
 public:
  static constexpr const char16_t* kClassName = u"InMemoryEnumeration";
  using Interfaces = Answers<I>;
  using Item = typename EnumItem<I>::Type;

  Enumeration(std::shared_ptr<Workspace> workspace, Text object, std::vector<ComPtr<IUnknown>> items)
      : ModelView(std::move(workspace), std::move(object)), ObjectList(std::move(items)) {}

  HRESULT STDMETHODCALLTYPE Next(Item** item) override {
    return Serve(EnumItem<I>::kNext, [&] { return NextAs(item); });
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    Rewind();
    return S_OK;
  }
};

template <class I>
HRESULT MakeEnumeration(const std::shared_ptr<Workspace>& workspace, const Text& object,
                        std::vector<ComPtr<IUnknown>> items, I** out) {
  RETURN_IF_NULL(out, E_POINTER);
  ComPtr<I> made = New<Enumeration<I>, I>(workspace, object, std::move(items));
  RETURN_IF_NULL(made, E_OUTOFMEMORY);
  *out = made.Detach();
  return S_OK;
}

}  // namespace tald::gdb
