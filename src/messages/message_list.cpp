/*
 * Keeps an ordered list of messages in an object array, with an optional filter, duplicate removal
 * and a listener. Messages added by callers pass through Admit, which filters, checks for
 * duplicates, stores and then tells the listener. Init, Load, Assign and Deserialize fill the
 * store directly, and the last three rebuild the duplicate set afterwards when it is in use.
 * Severity, code and text of the whole list are worked out from the stored messages on each
 * request. The duplicate set must follow the store, so code that changes the store has to update
 * or rebuild it.
 */
#include "messages/message_list.h"

#include <string>

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/create.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "messages/message.h"
#include "support/xml_elements.h"
#include "varnholt/host_classes.h"

namespace tald {

namespace {

// Whatever object a caller sets as listener: its first operation after IUnknown's takes each message.
struct MessageListener : IUnknown {
  // Must stay the first method declared here: it takes slot 3, right after QueryInterface, AddRef
  // and Release, and Tell calls by that position.
  virtual HRESULT STDMETHODCALLTYPE MessageAdded(IGPMessage* message) = 0;
};

constexpr uint64_t kFnvBasis = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

// The byte is mixed in before the multiplication, as FNV-1a does; unsigned arithmetic lets the
// product wrap.
uint64_t Fnv(uint64_t hash, uint8_t byte) { return (hash ^ byte) * kFnvPrime; }

struct Parts {
  LONG type = 0;
  LONG code = 0;
  BString text;
};

// The getters' results are not checked; a part that isn't written keeps its zero or empty start
// value.
Parts Read(IGPMessage* message) {
  Parts parts;
  message->get_MessageType(&parts.type);
  message->get_MessageCode(&parts.code);
  message->get_Description(&parts.text);
  return parts;
}

LONG TypeOf(IGPMessage* message) {
  LONG type = 0;
  message->get_MessageType(&type);
  return type;
}

// Only warnings, errors, error-object texts and aborts pass the filter, and only with these exact types.
bool PassesFilter(LONG type) {
  return type == GPMessageTypeWarning || type == GPMessageTypeError || type == GPMessageTypeErrorObjectText ||
         type == GPMessageTypeAbort;
}

// Messages that don't offer IClone, or whose comparison fails, count as different, so they are not
// taken for duplicates.
bool Equal(IGPMessage* candidate, IGPMessage* listed) {
  const ComPtr<IClone> clone = QueryOf<IClone>(candidate);
  const ComPtr<IClone> other = QueryOf<IClone>(listed);
  VARIANT_BOOL equal = VARIANT_FALSE;
  return clone && other && SUCCEEDED(clone->IsEqual(other.get(), &equal)) && equal == VARIANT_TRUE;
}

uint64_t HashOf(IGPMessage* message) {
  const Parts parts = Read(message);
  return HashMessage(parts.type, parts.code, parts.text.view());
}

}  // namespace

// Hashes the text and the type with the code separately, then mixes the two results. A collision
// does no harm, since DuplicateSet still compares the messages themselves.
uint64_t HashMessage(LONG type, LONG code, std::u16string_view text) {
  uint64_t d = kFnvBasis;
  for (const char16_t unit : text) {
    // Low byte first, by arithmetic rather than by memory layout, so the result doesn't depend on
    // the machine's byte order.
    d = Fnv(d, static_cast<uint8_t>(unit & 0xFF));
    d = Fnv(d, static_cast<uint8_t>(unit >> 8));
  }
  // The type takes the low 8 bits and the code the rest: type 100 with code 5 gives 0x564, fed as
  // the bytes 0x64, 0x05, 0, 0. A code's top 8 bits fall away, and a type above 255 overlaps the
  // code; both can only cause collisions.
  const uint32_t v = (static_cast<uint32_t>(code) << 8) | static_cast<uint32_t>(type);
  uint64_t k = kFnvBasis;
  for (int shift = 0; shift < 32; shift += 8) k = Fnv(k, static_cast<uint8_t>(v >> shift));
  return k ^ (d + 0x517cc1b727220a95ull + (k << 6) + (k >> 2));
}

// True when the message is new, and the set then holds a reference to it. When an equal one is
// present the set is left unchanged.
bool DuplicateSet::Enter(IGPMessage* message) {
  const uint64_t hash = HashOf(message);
  const auto [first, last] = entries_.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    if (Equal(message, it->second.get())) return false;
  }
  entries_.emplace(hash, ComPtr<IGPMessage>(message));
  return true;
}

// Removes the entry for this very object if there is one, else the first equal entry, and at most
// one either way. The hash is computed again from the message, so it must still read as it did
// when it was entered.
void DuplicateSet::Forget(IGPMessage* message) {
  const auto [first, last] = entries_.equal_range(HashOf(message));
  auto equal = last;
  for (auto it = first; it != last; ++it) {
    if (it->second.get() == message) {
      entries_.erase(it);
      return;
    }
    if (equal == last && Equal(message, it->second.get())) equal = it;
  }
  if (equal != last) entries_.erase(equal);
}

ComPtr<IArray> CreateObjectArray() {
  ComPtr<IUnknown> created;
  if (FAILED(KvCreateInstance(CLSID_ObjectArray, created))) return nullptr;
  return created.Query<IArray>();
}

// A constructor can't report that the array failed to be created; store_ is then null, which the
// other methods check for.
GPMessages::GPMessages() : store_(CreateObjectArray()) {}

LONG GPMessages::Count() const {
  LONG count = 0;
  if (store_) store_->get_Count(&count);
  return count;
}

// Null when there is no store, when the index is refused, or when the element is no message;
// callers skip or refuse such elements.
ComPtr<IGPMessage> GPMessages::At(LONG index) const {
  if (!store_) return nullptr;
  ComPtr<IUnknown> element;
  if (FAILED(store_->get_Element(index, element.put()))) return nullptr;
  return element.Query<IGPMessage>();
}

GPMessages::Summary GPMessages::Summarise() const {
  Summary summary;
  const LONG count = Count();
  for (LONG i = 0; i < count; ++i) {
    const ComPtr<IGPMessage> message = At(i);
    if (!message) continue;
    const LONG type = TypeOf(message.get());
    // The strict comparison lets the first message of the highest type supply the code: of two
    // errors with codes 10 and 20, and nothing higher listed, 10 is reported.
    if (type > summary.type) {
      summary.type = type;
      message->get_MessageCode(&summary.code);
    }
    // Kept apart from the highest type, because get_MaxSeverity asks whether there is any error or
    // warning at all.
    summary.any_error = summary.any_error || IsErrorType(type);
    summary.any_warning = summary.any_warning || IsWarningType(type);
  }
  return summary;
}

HRESULT GPMessages::get_MessageType(LONG* type) {
  RETURN_IF_NULL(type, E_POINTER);
  *type = Summarise().type;
  return S_OK;
}

HRESULT GPMessages::get_MessageCode(LONG* code) {
  RETURN_IF_NULL(code, E_POINTER);
  *code = Summarise().code;
  return S_OK;
}

HRESULT GPMessages::get_Description(BSTR* text) {
  RETURN_IF_NULL(text, E_POINTER);
  return Barrier([&] {
    std::u16string joined;
    const LONG count = Count();
    for (LONG i = 0; i < count; ++i) {
      const ComPtr<IGPMessage> message = At(i);
      if (!message) continue;
      BString part;
      message->get_Description(&part);
      if (part.empty()) continue;
      // The separator goes only between texts that aren't empty: "a", "" and "b" give a and b on
      // two lines, with no blank line and no newline at the end.
      if (!joined.empty()) joined += u'\n';
      joined += part.view();
    }
    return BString(joined).CopyTo(text);
  });
}

// These four judge the highest type alone, so a warning listed below a higher type that is no
// warning doesn't make IsWarning true.
HRESULT GPMessages::IsInformational(VARIANT_BOOL* out) { return Answer(IsInformationalType(Summarise().type), out); }
HRESULT GPMessages::IsWarning(VARIANT_BOOL* out) { return Answer(IsWarningType(Summarise().type), out); }
HRESULT GPMessages::IsError(VARIANT_BOOL* out) { return Answer(IsErrorType(Summarise().type), out); }
HRESULT GPMessages::IsAbort(VARIANT_BOOL* out) { return Answer(IsAbortType(Summarise().type), out); }

// Any error outranks any warning, whatever else the list holds.
HRESULT GPMessages::get_MaxSeverity(GPMessageSeverity* severity) {
  RETURN_IF_NULL(severity, E_POINTER);
  const Summary summary = Summarise();
  *severity = summary.any_error     ? GPMessageSeverityError
              : summary.any_warning ? GPMessageSeverityWarning
                                    : GPMessageSeverityNone;
  return S_OK;
}

HRESULT GPMessages::putref_Listener(IUnknown* listener) { return Store(listener, listener_); }
HRESULT GPMessages::get_Listener(IUnknown** listener) { return HandOut(listener_, listener); }

HRESULT GPMessages::Clear() {
  duplicates_.Clear();
  RETURN_IF_NULL(store_, E_FAIL);
  return store_->RemoveAll();
}

// The listener is whatever object the caller set: its first interface's slot 3 is called, whatever its C++
// type, so the type check of the sanitizer does not apply here.
#if defined(__GNUC__) && !defined(_WIN32)
__attribute__((no_sanitize("vptr")))
#endif
void GPMessages::Tell(IGPMessage* message) const {
  if (listener_) reinterpret_cast<MessageListener*>(listener_.get())->MessageAdded(message);
}

// Stores without filter, duplicate check or listener; callers that need those go through Admit.
HRESULT GPMessages::Append(IGPMessage* message) {
  RETURN_IF_NULL(store_, E_FAIL);
  return store_->Add(message);
}

HRESULT GPMessages::Admit(IGPMessage* message) {
  return Barrier([&]() -> HRESULT {
    // A dropped message still returns S_OK, so success doesn't mean that the message was listed.
    // The filter comes before the duplicate check, so a filtered message doesn't enter the set.
    if (filter_informational_ && !PassesFilter(TypeOf(message))) return S_OK;
    if (remove_duplicates_ && !duplicates_.Enter(message)) return S_OK;
    const HRESULT hr = Append(message);
    // The listener is told after storing, so one that reads the list back can find the message
    // there.
    Tell(message);
    return hr;
  });
}

HRESULT GPMessages::Add(IGPMessage* message) {
  RETURN_IF_NULL(message, E_POINTER);
  return Admit(message);
}

HRESULT GPMessages::AddBuilt(LONG type, LONG code, BSTR text) {
  const ComPtr<IGPMessage> message = CreateGPMessage(type, code, text);
  RETURN_IF_NULL(message, E_FAIL);
  return Add(message.get());
}

// Only errors carry a code of the caller's choosing; the other kinds are stored with code 0.
HRESULT GPMessages::AddWarning(BSTR text) { return AddBuilt(GPMessageTypeWarning, 0, text); }
HRESULT GPMessages::AddAbort(BSTR text) { return AddBuilt(GPMessageTypeAbort, 0, text); }
HRESULT GPMessages::AddError(LONG code, BSTR text) { return AddBuilt(GPMessageTypeError, code, text); }
HRESULT GPMessages::AddMessage(BSTR text) { return AddBuilt(GPMessageTypeInformational, 0, text); }

// The count is taken once, so that a list added to itself ends.
HRESULT GPMessages::AddMessages(IGPMessages* messages) {
  // Having nothing to add, whether from a null list, an empty one or one that can't be counted, is
  // S_FALSE and not a failure.
  RETURN_IF_NULL(messages, S_FALSE);
  LONG count = 0;
  if (FAILED(messages->get_Count(&count)) || count < 1) return S_FALSE;
  HRESULT result = S_OK;
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IGPMessage> message;
    if (FAILED(messages->get_Message(i, message.put())) || !message) return E_POINTER;
    // Each message meets this list's own filter and duplicate check. With both off, a list of 3
    // added to itself ends with 6. Messages admitted before a failure stay.
    result = Admit(message.get());
    if (FAILED(result)) return result;
  }
  return result;
}

// Leaves count blank informational messages, or just an empty list when count is zero or less.
// They go in through Append because Admit would drop them under the filter, or all but the first
// as duplicates of each other.
HRESULT GPMessages::Init(LONG count) {
  Clear();
  for (LONG i = 0; i < count; ++i) {
    const ComPtr<IGPMessage> message = CreateGPMessage(GPMessageTypeInformational, 0, nullptr);
    RETURN_IF_NULL(message, E_FAIL);
    RETURN_IF_FAILED(Append(message.get()));
  }
  return S_OK;
}

HRESULT GPMessages::Replace(LONG index, IGPMessage* message) {
  RETURN_IF_NULL(message, E_POINTER);
  return Barrier([&] {
    // Fetched before the replacement, since afterwards the store no longer leads to the old
    // message.
    const ComPtr<IGPMessage> old = remove_duplicates_ ? At(index) : nullptr;
    const ComPtr<IArrayReplace> replace = store_.Query<IArrayReplace>();
    const HRESULT hr = replace ? replace->Replace(index, message) : E_FAIL;
    if (remove_duplicates_ && SUCCEEDED(hr)) {
      // Forget has to run before Enter. If the new message equals the old one, Enter would be
      // refused while the old entry stands, and Forget would then remove the only entry for a
      // message still listed.
      if (old) duplicates_.Forget(old.get());
      duplicates_.Enter(message);
    }
    Tell(message);
    return hr;
  });
}

HRESULT GPMessages::ReplaceBuilt(LONG index, LONG type, LONG code, BSTR text) {
  const ComPtr<IGPMessage> message = CreateGPMessage(type, code, text);
  RETURN_IF_NULL(message, E_FAIL);
  return Replace(index, message.get());
}

HRESULT GPMessages::ReplaceError(LONG index, LONG code, BSTR text) {
  return ReplaceBuilt(index, GPMessageTypeError, code, text);
}
HRESULT GPMessages::ReplaceWarning(LONG index, BSTR text) { return ReplaceBuilt(index, GPMessageTypeWarning, 0, text); }
HRESULT GPMessages::ReplaceAbort(LONG index, BSTR text) { return ReplaceBuilt(index, GPMessageTypeAbort, 0, text); }
HRESULT GPMessages::ReplaceMessage(LONG index, BSTR text) {
  return ReplaceBuilt(index, GPMessageTypeInformational, 0, text);
}

HRESULT GPMessages::get_Count(LONG* count) {
  RETURN_IF_NULL(count, E_POINTER);
  // Unlike Count, which answers 0, this reports a missing store as a failure.
  RETURN_IF_NULL(store_, E_FAIL);
  return store_->get_Count(count);
}

HRESULT GPMessages::get_Message(LONG index, IGPMessage** message) {
  RETURN_IF_NULL(message, E_POINTER);
  *message = nullptr;
  // Valid indexes run from 0 to the count less one; the caller's pointer is already null when an
  // index is refused.
  if (index < 0 || index >= Count()) return E_FAIL;
  ComPtr<IGPMessage> found = At(index);
  RETURN_IF_NULL(found, E_FAIL);
  *message = found.Detach();
  return S_OK;
}

HRESULT GPMessages::get_Array(IArray** store) { return HandOut(store_, store); }

HRESULT GPMessages::get_FilterInformational(VARIANT_BOOL* filter) { return HandOut(filter_informational_, filter); }
HRESULT GPMessages::put_FilterInformational(VARIANT_BOOL filter) { return Store(filter, filter_informational_); }
HRESULT GPMessages::get_RemoveDuplicates(VARIANT_BOOL* remove) { return HandOut(remove_duplicates_, remove); }

HRESULT GPMessages::put_RemoveDuplicates(VARIANT_BOOL remove) {
  // Setting the value it already has costs no rebuild.
  if (remove == remove_duplicates_) return S_OK;
  return Barrier([&] {
    remove_duplicates_ = remove;
    // Switching on also prunes what is already listed; switching off brings nothing back.
    if (remove) {
      RebuildDuplicateSet();
    } else {
      duplicates_.Clear();
    }
    return S_OK;
  });
}

// The first of equal messages stays; later ones leave the store.
void GPMessages::RebuildDuplicateSet() {
  duplicates_.Clear();
  if (!store_) return;
  // The count is asked for again on each round because removals shrink the store. After a removal
  // the index stays, since the next message has moved into its place: in A, B, A, C the second A
  // goes at index 2 and C is tested there next.
  for (LONG i = 0; i < Count();) {
    const ComPtr<IGPMessage> message = At(i);
    if (message && !duplicates_.Enter(message.get())) {
      // Steps past a message that can't be removed; otherwise the loop would not end.
      if (FAILED(store_->Remove(i))) ++i;
      continue;
    }
    ++i;
  }
}

HRESULT GPMessages::Clone(IClone** clone) {
  RETURN_IF_NULL(clone, E_POINTER);
  *clone = nullptr;
  ComPtr<IUnknown> created;
  if (FAILED(KvCreateInstance(kClsid, created))) return E_FAIL;
  const ComPtr<IClone> copy = created.Query<IClone>();
  // The new object must also be a message list, or Assign would have nothing suitable to fill.
  if (!copy || !created.Query<IGPMessages>()) return E_FAIL;
  RETURN_IF_FAILED(copy->Assign(this));
  *clone = ComPtr<IClone>(copy).Detach();
  return S_OK;
}

HRESULT GPMessages::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  const ComPtr<IGPMessages> from = QueryOf<IGPMessages>(source);
  RETURN_IF_NULL(from, E_INVALIDARG);
  // Without this check Clear would empty the source before it was read.
  if (SameObject(from.get(), static_cast<IGPMessages*>(this))) return S_OK;
  return Barrier([&]() -> HRESULT {
    // The duplicate setting is taken over when the source offers one, otherwise this list keeps
    // its own. The filter setting is not copied.
    if (const ComPtr<IGPMessagesDup> dup = from.Query<IGPMessagesDup>()) dup->get_RemoveDuplicates(&remove_duplicates_);
    Clear();
    ComPtr<IArray> elements;
    from->get_Array(elements.put());
    LONG count = 0;
    if (elements) elements->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IUnknown> element;
      elements->get_Element(i, element.put());
      const ComPtr<IClone> original = element.Query<IClone>();
      ComPtr<IClone> copy;
      // The messages are cloned, so the two lists don't share them. One that can't be cloned ends
      // the copy with E_FAIL, and the list then holds only the copies made so far.
      if (!original || FAILED(original->Clone(copy.put())) || !copy) return E_FAIL;
      RETURN_IF_NULL(store_, E_FAIL);
      RETURN_IF_FAILED(store_->Add(copy.get()));
    }
    // The listener is shared rather than cloned, and it isn't told of the copied messages, which
    // went straight into the store.
    from->get_Listener(listener_.put());
    if (remove_duplicates_) RebuildDuplicateSet();
    dirty_ = true;
    return S_OK;
  });
}

HRESULT GPMessages::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  const ComPtr<IGPMessages> them = QueryOf<IGPMessages>(other);
  RETURN_IF_NULL(them, E_INVALIDARG);
  LONG count = 0;
  them->get_Count(&count);
  // Lists of different length are unequal without a look at the messages. Otherwise they are
  // compared pairwise, so order matters; the settings and the listener play no part.
  if (count != Count()) return S_OK;
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IGPMessage> theirs;
    them->get_Message(i, theirs.put());
    const ComPtr<IGPMessage> ours = At(i);
    if (!theirs || !ours || !Equal(theirs.get(), ours.get())) return S_OK;
  }
  *equal = VARIANT_TRUE;
  return S_OK;
}

HRESULT GPMessages::IsIdentical(IClone* other, VARIANT_BOOL* identical) {
  RETURN_IF_NULL(other, E_POINTER);
  return Answer(SameObject(other, static_cast<IClone*>(this)), identical);
}

HRESULT GPMessages::GetClassID(CLSID* clsid) {
  RETURN_IF_NULL(clsid, E_POINTER);
  *clsid = kClsid;
  return S_OK;
}

// Messages are taken straight into the store; those read before a failure stay listed.
HRESULT GPMessages::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&]() -> HRESULT {
    Clear();
    int16_t version = 0;
    if (FAILED(KvStreamRead(stream, &version)) || version > kMessageStreamVersion) return E_FAIL;
    int32_t ignored = 0;
    // Streams up to version 2 have one more 32-bit value before the count. It must be read, though
    // it isn't used, or the count would be taken from the wrong place.
    if (version <= 2 && FAILED(KvStreamRead(stream, &ignored))) return E_FAIL;
    int32_t count = 0;
    if (FAILED(KvStreamReadCount(stream, kLeastSavedObjectBytes, count))) return E_FAIL;
    for (int32_t i = 0; i < count; ++i) {
      ComPtr<IGPMessage> message;
      // Compared with S_OK and not tested with FAILED, so that a success code such as S_FALSE also
      // ends the load.
      if (LoadObject(message.put(), stream) != S_OK || !message || FAILED(Append(message.get()))) return E_FAIL;
    }
    dirty_ = false;
    // Append doesn't touch the duplicate set, so it is built here from what was read, and equal
    // messages in the stream are dropped.
    if (remove_duplicates_) RebuildDuplicateSet();
    return S_OK;
  });
}

HRESULT GPMessages::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  const int32_t count = Count();
  // The extra value of versions up to 2 is not written, so kMessageStreamVersion has to stay above
  // 2 for Load to read this back.
  if (FAILED(KvStreamWrite(stream, kMessageStreamVersion)) || FAILED(KvStreamWrite(stream, count))) return E_FAIL;
  for (int32_t i = 0; i < count; ++i) {
    const ComPtr<IGPMessage> message = At(i);
    // The count is already in the stream, so an element that is no message can't be skipped and
    // fails the save.
    if (!message || SaveObject(message.get(), stream, TRUE) != S_OK) return E_FAIL;
  }
  if (clear_dirty) dirty_ = false;
  return S_OK;
}

HRESULT GPMessages::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  if (const ComPtr<IXMLArrayItemType> items = store_.Query<IXMLArrayItemType>()) {
    // The item name and namespace must be set before AddObject below writes the array.
    RETURN_IF_FAILED(items->put_ItemTypeName(u"GPMessage"_bstr));
    RETURN_IF_FAILED(items->put_ItemNamespace(c_bstr_xml_ns_tald));
  }
  XmlWriter xml(data, u"GPMessages"_bstr);
  RETURN_IF_FAILED(xml.Result());
  return data->AddObject(u"GPMessages"_bstr, store_.get());
}

// Neither the filter nor the listener sees the messages read.
HRESULT GPMessages::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    LONG index = 0;
    const HRESULT found = FindElement(data, u"GPMessages"_bstr, &index);
    RETURN_IF_FAILED(found);
    // A search that succeeds with a code other than S_OK has given no usable index, and that
    // counts as a failure here.
    if (found != S_OK) return E_FAIL;
    ComPtr<IUnknown> read;
    RETURN_IF_FAILED(data->GetObject(index, c_bstr_xml_ns_tald, u"ArrayOfGPMessage"_bstr, read.put()));
    ComPtr<IArray> store = read.Query<IArray>();
    // Decided before the next line moves the array out of the local pointer.
    const HRESULT hr = store ? S_OK : E_FAIL;
    // When the object read is no array the call fails, but the list gets a fresh empty store and
    // stays usable.
    store_ = store ? std::move(store) : CreateObjectArray();
    // The old entries belong to the store just replaced, so they go even when duplicates aren't
    // being removed.
    duplicates_.Clear();
    if (remove_duplicates_) RebuildDuplicateSet();
    return hr;
  });
}

}  // namespace tald
