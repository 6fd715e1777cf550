// Faults a test plants in a workspace: interfaces its objects withhold, and calls that fail.
//
// Every operation of the workspace's objects that reads the model (all but Reset, the refused setters and the
// reserved slots) reports itself by name ("GdbDataset.get_Name"; a slot that several interfaces share under the
// first of them) and by the name of the object it serves (a dataset's or extension's name, the workspace's
// path) before it does anything, and answers the planted failure instead when one matches.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "com.h"

namespace tald::gdb {

class FaultPlan {
 public:
  // The objects named `object` (every object when none is named) answer E_NOINTERFACE for the identifier.
  void Withhold(const IID& iid, std::optional<std::u16string> object = std::nullopt);
  bool Withholds(const IID& iid, std::u16string_view object) const;

  // The call named `call` fails with `result`: every time, or only its n-th time (counted from 1).
  void FailCall(std::u16string call, HRESULT result, int64_t nth = 0,
                std::optional<std::u16string> object = std::nullopt);
  // The n-th call into the workspace, whatever it is, fails with `result`.
  void FailNth(int64_t nth, HRESULT result);

  // Counts the call and answers the planted failure, or S_OK.
  HRESULT Enter(std::u16string_view call, std::u16string_view object);

  int64_t CallCount() const;
  // The names of the first calls made (up to kLoggedCalls, so that a long run keeps its memory), in order.
  std::vector<std::u16string> Calls() const;
  // The objects that the logged calls of that name served, in order.
  std::vector<std::u16string> ObjectsOf(std::u16string_view call) const;
  static constexpr size_t kLoggedCalls = 65536;
  // Forgets every fault and the count.
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  void Clear();

 private:
  struct Failure {
    std::u16string call;  // empty: any call
    std::optional<std::u16string> object;
    int64_t nth = 0;
    int64_t seen = 0;
    HRESULT result = E_FAIL;
  };
  struct Withheld {
    IID iid;
    std::optional<std::u16string> object;
  };

  mutable std::mutex lock_;
  std::vector<Withheld> withheld_;
  std::vector<Failure> failures_;
  struct Logged {
    std::u16string call;
    std::u16string object;
  };
  std::vector<Logged> calls_;
  int64_t count_ = 0;
};

}  // namespace tald::gdb
