// GPMessages: the ordered list of messages an operation hands back, with its type filter, its duplicate
// suppression, a listener told of every message that goes in, and a summary view as one message.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "frame/object.h"
#include "kvcore/bstring.h"
#include "messages/message_types.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/persistence.h"

namespace tald {

// The hash by which duplicates are found: FNV-1a over the text's UTF-16 units, mixed with type and code.
uint64_t HashMessage(LONG type, LONG code, std::u16string_view text);

// The listed messages while duplicate suppression is on. It holds a reference to each, so that a message taken
// out of the store behind the list's back can't dangle here.
class DuplicateSet {
 public:
  // False, and nothing entered, when a message equal to this one is listed already.
  bool Enter(IGPMessage* message);
  // Forgets the entry equal to this message, preferring the message itself.
  void Forget(IGPMessage* message);
  void Clear() { entries_.clear(); }

 private:
  std::unordered_multimap<uint64_t, ComPtr<IGPMessage>> entries_;
};

class GPMessages : public IGPMessage,
                   public IGPMessages,
                   public IClone,
                   public IPersistStream,
                   public IXMLSerialize,
                   public IGPMessagesImpl,
                   public IGPMessagesDup {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPMessages;
  static constexpr const char16_t* kClassName = u"GPMessages";
  using Interfaces = Answers<IGPMessage, IGPMessages, IClone, IPersistStream, IPersist, IXMLSerialize, IGPMessagesImpl,
                             IGPMessagesDup>;

  GPMessages();

  // The summary view: the most severe message's type and code, every text joined. It can't be set.
  HRESULT STDMETHODCALLTYPE put_MessageType(LONG) override { return E_FAIL; }
  HRESULT STDMETHODCALLTYPE get_MessageType(LONG* type) override;
  HRESULT STDMETHODCALLTYPE put_MessageCode(LONG) override { return E_FAIL; }
  HRESULT STDMETHODCALLTYPE get_MessageCode(LONG* code) override;
  HRESULT STDMETHODCALLTYPE put_Description(BSTR) override { return E_FAIL; }
  HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) override;
  HRESULT STDMETHODCALLTYPE IsInformational(VARIANT_BOOL* informational) override;
  HRESULT STDMETHODCALLTYPE IsWarning(VARIANT_BOOL* warning) override;
  HRESULT STDMETHODCALLTYPE IsError(VARIANT_BOOL* error) override;
  HRESULT STDMETHODCALLTYPE IsAbort(VARIANT_BOOL* abort) override;

  HRESULT STDMETHODCALLTYPE putref_Listener(IUnknown* listener) override;
  HRESULT STDMETHODCALLTYPE get_Listener(IUnknown** listener) override;
  HRESULT STDMETHODCALLTYPE Clear() override;
  HRESULT STDMETHODCALLTYPE Add(IGPMessage* message) override;
  HRESULT STDMETHODCALLTYPE AddWarning(BSTR text) override;
  HRESULT STDMETHODCALLTYPE AddAbort(BSTR text) override;
  HRESULT STDMETHODCALLTYPE AddError(LONG code, BSTR text) override;
  HRESULT STDMETHODCALLTYPE AddMessage(BSTR text) override;
  HRESULT STDMETHODCALLTYPE AddMessages(IGPMessages* messages) override;
  HRESULT STDMETHODCALLTYPE Init(LONG count) override;
  HRESULT STDMETHODCALLTYPE Replace(LONG index, IGPMessage* message) override;
  HRESULT STDMETHODCALLTYPE ReplaceError(LONG index, LONG code, BSTR text) override;
  HRESULT STDMETHODCALLTYPE ReplaceWarning(LONG index, BSTR text) override;
  HRESULT STDMETHODCALLTYPE ReplaceAbort(LONG index, BSTR text) override;
  HRESULT STDMETHODCALLTYPE ReplaceMessage(LONG index, BSTR text) override;
  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Message(LONG index, IGPMessage** message) override;
  HRESULT STDMETHODCALLTYPE get_Array(IArray** store) override;
  HRESULT STDMETHODCALLTYPE get_MaxSeverity(GPMessageSeverity* severity) override;

  HRESULT STDMETHODCALLTYPE get_FilterInformational(VARIANT_BOOL* filter) override;
  HRESULT STDMETHODCALLTYPE put_FilterInformational(VARIANT_BOOL filter) override;
  HRESULT STDMETHODCALLTYPE get_RemoveDuplicates(VARIANT_BOOL* remove) override;
  HRESULT STDMETHODCALLTYPE put_RemoveDuplicates(VARIANT_BOOL remove) override;

  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override;

  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
  HRESULT STDMETHODCALLTYPE IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return S_OK; }

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 private:
  struct Summary {
    LONG type = 0;
    LONG code = 0;
    bool any_error = false;
    bool any_warning = false;
  };
  Summary Summarise() const;
  // The listed message at index, or null when there is none or it isn't a message.
  ComPtr<IGPMessage> At(LONG index) const;
  LONG Count() const;
  // Steps 2 to 5 of Add: the filter, duplicate suppression, the store and the listener.
  HRESULT Admit(IGPMessage* message);
  HRESULT AddBuilt(LONG type, LONG code, BSTR text);
  HRESULT ReplaceBuilt(LONG index, LONG type, LONG code, BSTR text);
  void Tell(IGPMessage* message) const;
  void RebuildDuplicateSet();
  HRESULT Append(IGPMessage* message);

  ComPtr<IUnknown> listener_;
  ComPtr<IArray> store_;
  VARIANT_BOOL filter_informational_ = VARIANT_FALSE;
  VARIANT_BOOL remove_duplicates_ = VARIANT_FALSE;
  DuplicateSet duplicates_;
  bool dirty_ = false;
};

// A new empty object array of the host; null when it can't be made.
ComPtr<IArray> CreateObjectArray();

}  // namespace tald
