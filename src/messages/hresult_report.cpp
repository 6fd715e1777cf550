// Reporting a failed HRESULT, with what the queue and the thread's error object know of it, as messages.
#include <set>
#include <string>
#include <utility>

#include "frame/barrier.h"
#include "frame/module.h"
#include "kvcore/case_fold.h"
#include "messages/error_texts.h"
#include "messages/hresult_tables.h"
#include "messages/message.h"
#include "messages/message_manager.h"
#include "varnholt/errors.h"

namespace tald {

namespace {

constexpr HRESULT Hr(uint32_t value) { return static_cast<HRESULT>(value); }

constexpr UINT kCanceledText = 2209;
constexpr LONG kCancelWarning = 117;
constexpr HRESULT kCancelled = Hr(0x80041964);
constexpr LONG kUnexpectedStatus = 3441;
constexpr HRESULT kNotFound = Hr(0x80040404);
constexpr LONG kNotFoundCode = 1005;
constexpr HRESULT kTextsFirst = Hr(0x8004066E);
constexpr LONG kTextsFirstCode = 3348;
constexpr LONG kOutOfMemoryCode = 426;
constexpr LONG kAccessDeniedCode = 198;
constexpr LONG kUnmappedFailure = 999999;
constexpr LONG kUnmappedFailureToo = 999998;
constexpr LONG kSummaryCode = 888888;

struct Fixed {
  uint32_t hr;
  LONG code;
};

// Errors reported for these HRESULTs whatever else is known.
constexpr Fixed kFixedErrors[] = {
    {0x80040220, 160227}, {0x80047F18, 3440}, {0x80047F2C, 2824}, {0x80047F2F, 2825}, {0x80047F31, 2826},
    {0x80047F38, 599},    {0x80047F32, 2827}, {0x80047F3A, 2828}, {0x80047F42, 2829}, {0x80047F4C, 2830},
    {0x80047F5D, 2831},   {0x80047F60, 2832}, {0x80047F61, 2833}, {0x80047F66, 2835}, {0x80047F67, 2836},
    {0x80047F72, 2837},   {0x80047F74, 2838}, {0x80047F78, 2839},
};

// Errors reported for these even when the list holds one already.
constexpr Fixed kAlwaysErrors[] = {{0x80046238, 3406}, {0x80046239, 3407}, {0x80046128, 160946}};

// Rows whose message is replaced by one with the first error text.
constexpr Fixed kWithFirstText[] = {{0x80041966, 160341}, {0x80041967, 160342}};

template <size_t N>
const Fixed* FindFixed(const Fixed (&rows)[N], HRESULT hr) {
  for (const Fixed& row : rows) {
    if (Hr(row.hr) == hr) return &row;
  }
  return nullptr;
}

// HRESULTs the geodatabase uses as message codes; their errors come first after the summary.
bool IsCodedHResult(LONG code) {
  const auto value = static_cast<uint32_t>(code);
  return value >= 0x80048000u && value <= 0x80048384u;
}

std::u16string Folded(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) c = FoldCase(c);
  return folded;
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix) { return text.starts_with(prefix); }

}  // namespace

ErrorTexts ReadErrorTexts(IErrorInfo* error) {
  ErrorTexts result;
  if (!error) return result;
  if (const ComPtr<ErrorInfoTexts> texts = QueryOf<ErrorInfoTexts>(error)) {
    result.itemised = true;
    LONG count = 0;
    texts->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
      BString text;
      texts->get_Text(i, &text);
      result.texts.push_back(std::move(text));
    }
    return result;
  }
  BString description;
  error->GetDescription(&description);
  result.texts.push_back(std::move(description));
  return result;
}

bool GPMessageManager::AddHResultTableMessage(HRESULT hr, IGPMessages* messages, VARIANT_BOOL& reported,
                                              IErrorInfo* error) {
  if (hr >= 0 || reported) return false;
  if (hr == kHResultWithDetail) {
    String text;
    Lookup(kCodeWithDetail, text);
    String extra;
    const ErrorTexts texts = ReadErrorTexts(error);
    if (texts.itemised) {
      for (const BString& candidate : texts.texts) {
        const String line(candidate.view());
        if (line.FindNoCase(text.view()) != 0) continue;
        if (const int32_t bracket = line.Find(u'['); bracket >= 0) {
          extra = line.Mid(bracket);
          extra.Replace(u"\n", u"");
        }
        break;
      }
    }
    if (!extra.IsEmpty()) text += (u" " + extra.str());
    AddMessageText(GPMessageTypeError, kCodeWithDetail, BString(text.view()).get(), messages);
    reported = VARIANT_TRUE;
    return true;
  }
  const std::optional<LONG> code = ReportingCode(hr);
  if (!code) return false;
  AddCatalogMessage(GPMessageTypeError, *code, messages);
  reported = VARIANT_TRUE;
  return true;
}

HRESULT GPMessageManager::ReportHResult(HRESULT hr, IGPMessages* messages, VARIANT_BOOL keep_plain_text) {
  const ComPtr<IGPMessage> summary = QueryOf<IGPMessage>(messages);
  if (!summary) return hr;
  try {
    const LONG queued = QueueCount();
    for (LONG i = 0; i < queued; ++i) {
      ComPtr<IGPMessage> message;
      if (SUCCEEDED(Queued(i, message))) messages->Add(message.get());
    }

    ComPtr<IErrorInfo> error;
    ::GetErrorInfo(0, error.put());
    if (hr == E_ABORT) {
      messages->AddAbort(BString(kCanceledText, ResourceModule()).get());
      ::SetErrorInfo(0, error.get());
      return E_ABORT;
    }

    VARIANT_BOOL is_error = VARIANT_FALSE;
    summary->IsError(&is_error);
    VARIANT_BOOL reported = is_error ? VARIANT_TRUE : VARIANT_FALSE;
    bool miss_reported = false;
    HRESULT current = hr;

    // The HRESULTs with fixed messages.
    bool fixed = false;
    if (hr == kCancelled) {
      AddCatalogMessage(GPMessageTypeWarning, kCancelWarning, messages);
      current = S_OK;
    } else if (const Fixed* row = FindFixed(kFixedErrors, hr)) {
      AddCatalogMessage(GPMessageTypeError, row->code, messages);
      reported = VARIANT_TRUE;
      fixed = true;
    }
    if (!fixed && !reported && hr >= 0x7F00 && hr <= 0x7FFF) {
      AddCatalogMessage1(GPMessageTypeError, kUnexpectedStatus,
                         BString(std::u16string_view(Formatted(u"%X", hr))).get(), messages);
      reported = VARIANT_TRUE;
      fixed = true;
    }
    if (!fixed) {
      if (const Fixed* row = FindFixed(kAlwaysErrors, hr)) {
        AddCatalogMessage(GPMessageTypeError, row->code, messages);
        reported = VARIANT_TRUE;
      }
    }

    // What the error object says: an error already formatted counts as reported.
    const ErrorTexts texts = ReadErrorTexts(error.get());
    const bool has_texts = error && texts.offered();
    bool all_warnings = true;
    if (has_texts) {
      for (const BString& text : texts.texts) {
        const std::u16string_view view = text.view();
        const size_t inner = view.find(u"\nERROR ");
        if (StartsWith(view, u"ERROR ") || (inner != std::u16string_view::npos && inner != 0)) reported = VARIANT_TRUE;
        all_warnings = all_warnings && StartsWith(view, u"WARNING ");
      }
    }
    const bool first_text = texts.itemised && !texts.texts.empty();

    if (!reported && current < 0) {
      if (current == kNotFound) {
        AddCatalogMessage(GPMessageTypeError, kNotFoundCode, messages);
        reported = VARIANT_TRUE;
      } else if (current == kTextsFirst) {
        // With error texts the error carries the first of them, added rather than written over another message.
        if (first_text) {
          AddMessageText(GPMessageTypeError, kTextsFirstCode, texts.texts.front().get(), messages);
        } else {
          AddCatalogMessage(GPMessageTypeUnformattedError, kTextsFirstCode, messages);
        }
        reported = VARIANT_TRUE;
      }
    }

    if (!reported && current < 0) {
      const bool added = AddHResultTableMessage(current, messages, reported, error.get());
      if (has_texts && !all_warnings) {
        const Fixed* replaced = FindFixed(kWithFirstText, current);
        if (added && replaced && first_text) {
          LONG count = 0;
          messages->get_Count(&count);
          ReplaceMessageText(GPMessageTypeError, replaced->code, texts.texts.front().get(), count - 1, messages);
        } else if (!added) {
          reported = VARIANT_TRUE;
          miss_reported = true;
          LONG code = kUnmappedFailure;
          if (current == E_OUTOFMEMORY) code = kOutOfMemoryCode;
          if (current == E_ACCESSDENIED) {
            code = kAccessDeniedCode;
            miss_reported = false;
          }
          AddCatalogMessage(GPMessageTypeError, code, messages);
        }
      } else if (!added) {
        AddCatalogMessage(GPMessageTypeError, kUnmappedFailure, messages);
        reported = VARIANT_TRUE;
        miss_reported = true;
      }
    }

    // The error object's lines, each after the rules above.
    const bool keep_plain = keep_plain_text || miss_reported;
    const auto add_error_line = [&](BSTR line) {
      if (current >= 0) current = E_FAIL;
      messages->AddError(current, line);
    };
    for (const BString& text : texts.texts) {
      const std::u16string_view view = text.view();
      for (size_t start = 0; start <= view.size();) {
        const size_t end = std::min(view.find(u'\n', start), view.size());
        const std::u16string_view piece = view.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        const BString line(piece);
        if (StartsWith(piece, u"ERROR ")) {
          add_error_line(line.get());
        } else if (StartsWith(piece, u"WARNING ")) {
          messages->AddWarning(line.get());
        } else if (reported) {
          if (keep_plain) add_error_line(line.get());
        } else if (current < 0) {
          if (const ComPtr<IGPMessage> message = CreateGPMessage(GPMessageTypeErrorObjectText, 0, line.get())) {
            messages->Add(message.get());
          }
        }
      }
    }

    ::SetErrorInfo(0, error.get());
    return current;
  } catch (...) {
    return hr;
  }
}

HRESULT GPMessageManager::ReportAndConsolidate(HRESULT hr, IGPMessages* messages) {
  if (!messages) return hr;
  {
    ComPtr<IGPMessage> second;
    LONG code = 0;
    if (messages->get_Message(1, second.put()) == S_OK && second && second->get_MessageCode(&code) == S_OK &&
        code == kSummaryCode) {
      return hr;
    }
  }
  ReportHResult(hr, messages, VARIANT_TRUE);
  return Barrier([&]() -> HRESULT {
    LONG count = 0;
    RETURN_IF_FAILED(messages->get_Count(&count));
    ComPtr<IGPMessage> heading;
    std::vector<ComPtr<IGPMessage>> first, second;
    std::set<std::pair<LONG, std::u16string>> first_kept, second_kept;
    bool error_kept = false;
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IGPMessage> message;
      RETURN_IF_FAILED(messages->get_Message(i, message.put()));
      RETURN_IF_NULL(message, E_FAIL);
      LONG type = 0, code = 0;
      BString text;
      RETURN_IF_FAILED(message->get_MessageType(&type));
      RETURN_IF_FAILED(message->get_MessageCode(&code));
      RETURN_IF_FAILED(message->get_Description(&text));
      if (type == GPMessageTypeHeading) {
        heading = message;
      } else if (type != GPMessageTypeError) {
        first.push_back(message);
      } else if (code != kUnmappedFailure && code != kUnmappedFailureToo) {
        const bool coded = IsCodedHResult(code);
        auto& kept = coded ? first_kept : second_kept;
        if (kept.emplace(code, Folded(text.view())).second) {
          (coded ? first : second).push_back(message);
          error_kept = true;
        }
      }
    }
    if (!error_kept) return hr;
    messages->Clear();
    if (heading) messages->Add(heading.get());
    const String* summary_text = catalog_.FindNumericMessage(kSummaryCode);
    const BString summary_line(summary_text ? summary_text->view() : u"");
    if (const ComPtr<IGPMessage> summary = CreateGPMessage(GPMessageTypeError, kSummaryCode, summary_line.get())) {
      messages->Add(summary.get());
    }
    for (const auto* group : {&first, &second}) {
      for (const ComPtr<IGPMessage>& message : *group) messages->Add(message.get());
    }
    return hr;
  });
}

}  // namespace tald
