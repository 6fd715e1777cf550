// GPWorkspaceExtension: an extension registered with a workspace, by name and class identifier.
#pragma once

#include "frame/accessors.h"
#include "frame/object.h"
#include "values/schema/own_value.h"
#include "varnholt/classes.h"
#include "varnholt/schema.h"

namespace tald {

class GPWorkspaceExtension : public IGPWorkspaceExtension,
                             public OwnValue<GPWorkspaceExtension, IGPWorkspaceExtension> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPWorkspaceExtension;
  static constexpr const char16_t* kClassName = u"GPWorkspaceExtension";
  using Interfaces = Answers<IGPValue, IGPWorkspaceExtension, IXMLSerialize, IClone, IPersist, IPersistStream,
                             IDocumentVersionSupportGEN>;
  // Names compare without regard to case, class identifiers byte for byte.
  static constexpr std::tuple kProperties{
      Property{&IGPWorkspaceExtension::get_Name, &IGPWorkspaceExtension::put_Name, Compare::kNoCase},
      Property{&IGPWorkspaceExtension::get_CLSID, &IGPWorkspaceExtension::put_CLSID},
  };
  static constexpr CloneAnswers kCloneAnswers = kOwnValueCloneAnswers;
  static constexpr uint16_t kStreamVersion = 1;

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE get_CLSID(GUID* clsid) override;
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override { return Store(name, name_, dirty_); }
  HRESULT STDMETHODCALLTYPE put_CLSID(GUID clsid) override {
    clsid_ = clsid;
    dirty_ = true;
    return S_OK;
  }

  // The class identifier travels as the text the host's identifier object gives it.
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

  HRESULT Fields(auto&& stream) { return stream.Part(Base()).Field(name_).Field(clsid_).Result(); }

 private:
  BString name_;
  GUID clsid_{};
};

}  // namespace tald
