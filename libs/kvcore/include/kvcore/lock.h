// A recursive lock and its scope holder.
#pragma once

#include <mutex>

namespace tald {

class KvCriticalSection {
 public:
  void Lock() { mutex_.lock(); }
  void Unlock() { mutex_.unlock(); }
  bool TryLock() { return mutex_.try_lock(); }

 private:
  std::recursive_mutex mutex_;
};

// Holds a KvCriticalSection for its scope.
class KvAutoLock {
 public:
  explicit KvAutoLock(KvCriticalSection& section) : section_(section) { section_.Lock(); }
  ~KvAutoLock() { section_.Unlock(); }
  KvAutoLock(const KvAutoLock&) = delete;
  KvAutoLock& operator=(const KvAutoLock&) = delete;

 private:
  KvCriticalSection& section_;
};

}  // namespace tald
