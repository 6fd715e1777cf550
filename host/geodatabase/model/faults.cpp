#include "host/geodatabase/model/faults.h"

#include <algorithm>

namespace tald::gdb {

void FaultPlan::Withhold(const IID& iid, std::optional<std::u16string> object) {
  std::lock_guard hold(lock_);
  withheld_.push_back({iid, std::move(object)});
}

bool FaultPlan::Withholds(const IID& iid, std::u16string_view object) const {
  std::lock_guard hold(lock_);
  return std::any_of(withheld_.begin(), withheld_.end(),
                     [&](const Withheld& w) { return IsEqualGUID(w.iid, iid) && (!w.object || *w.object == object); });
}

void FaultPlan::FailCall(std::u16string call, HRESULT result, int64_t nth, std::optional<std::u16string> object) {
  std::lock_guard hold(lock_);
  failures_.push_back({std::move(call), std::move(object), nth, 0, result});
}

void FaultPlan::FailNth(int64_t nth, HRESULT result) {
  std::lock_guard hold(lock_);
  failures_.push_back({u"", std::nullopt, nth, 0, result});
}

HRESULT FaultPlan::Enter(std::u16string_view call, std::u16string_view object) {
  std::lock_guard hold(lock_);
  ++count_;
  if (calls_.size() < kLoggedCalls) calls_.push_back({std::u16string(call), std::u16string(object)});
  HRESULT answer = S_OK;
  for (Failure& failure : failures_) {
    if (!failure.call.empty() && failure.call != call) continue;
    if (failure.object && *failure.object != object) continue;
    ++failure.seen;
    if ((failure.nth == 0 || failure.seen == failure.nth) && SUCCEEDED(answer)) answer = failure.result;
  }
  return answer;
}

int64_t FaultPlan::CallCount() const {
  std::lock_guard hold(lock_);
  return count_;
}

std::vector<std::u16string> FaultPlan::Calls() const {
  std::lock_guard hold(lock_);
  std::vector<std::u16string> names;
  names.reserve(calls_.size());
  for (const Logged& logged : calls_) names.push_back(logged.call);
  return names;
}

std::vector<std::u16string> FaultPlan::ObjectsOf(std::u16string_view call) const {
  std::lock_guard hold(lock_);
  std::vector<std::u16string> objects;
  for (const Logged& logged : calls_) {
    if (logged.call == call) objects.push_back(logged.object);
  }
  return objects;
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
void FaultPlan::Clear() {
  std::lock_guard hold(lock_);
  withheld_.clear();
  failures_.clear();
  calls_.clear();
  count_ = 0;
}

}  // namespace tald::gdb
