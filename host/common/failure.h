// Failures that tell the caller what went wrong: the thread's error object carries the description.
#pragma once

#include <string>
#include <string_view>

#include "com.h"

namespace tald::host {

// Sets the calling thread's error object (source "VarnholtHost", the given interface and text) and
// answers `hr`, so that a failing operation reads `return Fail(E_INVALIDARG, iid, u"...")`.
HRESULT Fail(HRESULT hr, REFIID iid, std::u16string_view description);

// A result with the description that goes with it, for helpers that fail before the operation
// that reports them knows its interface.
// NOLINTNEXTLINE(bugprone-exception-escape): its implicit move throws nothing; the check sees copy paths
struct Failure {
  HRESULT hr = S_OK;
  std::u16string description;

  explicit operator bool() const { return FAILED(hr); }
  HRESULT Report(REFIID iid) const { return FAILED(hr) ? Fail(hr, iid, description) : hr; }
};

}  // namespace tald::host
