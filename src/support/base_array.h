// BaseArray<T*>: the growable array of raw pointers that the collections and several elements keep.
//
// It stores the pointers it is handed and never adds a reference; only ReleaseAll releases them. It
// grows by half its capacity (to at least 8 elements), sizes reservations in steps of 64 or 1024
// bytes, and gives memory back only when more than 128 elements and more than a third of the buffer
// stand free. A failed allocation answers false and leaves the array usable: an insertion changes
// nothing, a reservation leaves it empty without a buffer, a shrink keeps the old buffer.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "kvcore/barrier.h"

namespace tald {

template <class P>
requires std::is_pointer_v<P>
class BaseArray {
 public:
  BaseArray() : data_(Allocate(kMinBytes)) {
    if (!data_) throw OutOfMemory();
    capacity_ = kMinBytes / kSlot;
  }
  ~BaseArray() { std::free(data_); }
  BaseArray(const BaseArray&) = delete;
  BaseArray& operator=(const BaseArray&) = delete;

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }
  bool HasBuffer() const { return data_ != nullptr; }
  // An element at an index the caller has checked.
  P operator[](int32_t index) const { return data_[index]; }
  P& operator[](int32_t index) { return data_[index]; }

  // Inserts before `index`; a negative index, or the count, appends.
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  bool Insert(P value, int32_t index) {
    if (index < 0) index = count_;
    if (index > count_) throw std::out_of_range("value outside of BaseArray bounds");
    if (count_ == 0 && capacity_ < 1) {
      std::free(data_);
      data_ = Allocate(kMinBytes);
      capacity_ = data_ ? kMinBytes / kSlot : 0;
      if (!data_) return false;
    }
    if (capacity_ > count_) {
      std::memmove(data_ + index + 1, data_ + index, Bytes(count_ - index));
      data_[index] = value;
      ++count_;
      return true;
    }
    return Grow(value, index);
  }
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  bool Add(P value) { return Insert(value, count_); }

  // Empties the array (releasing nothing) and reserves room for n elements.
  bool Reset(int32_t n) {
    count_ = 0;
    Drop();
    if (n < 0) return false;
    const int64_t size = ReservedBytes(n);
    if (size < 0) return false;
    data_ = Allocate(size);
    if (!data_) return false;
    capacity_ = static_cast<int32_t>(size / kSlot);
    return true;
  }

  // Removes one element (releasing nothing); a negative index removes the last.
  bool RemoveAt(int32_t index) {
    if (count_ == 0) throw std::length_error("Cannot call Remove on empty BaseArray");
    if (index < 0) index = count_ - 1;
    if (index > count_ - 1) throw std::out_of_range("value outside of BaseArray bounds");
    std::memmove(data_ + index, data_ + index + 1, Bytes(count_ - index - 1));
    --count_;
    if (capacity_ <= count_ + 128 || capacity_ <= count_ * 3 / 2) return true;
    const int64_t size = ReservedBytes(count_);
    P* smaller = size < 0 ? nullptr : Allocate(size);
    if (!smaller) return false;
    std::memcpy(smaller, data_, Bytes(count_));
    std::free(data_);
    data_ = smaller;
    capacity_ = static_cast<int32_t>(size / kSlot);
    return true;
  }

  // Releases every element that is not null, in order, and drops the buffer.
  void ReleaseAll() {
    for (int32_t i = 0; i < count_; ++i) {
      if (data_[i]) data_[i]->Release();
    }
    count_ = 0;
    Drop();
  }

 private:
  static constexpr int64_t kSlot = 8;  // every element slot is 8 bytes, as the stored pointers are on x64
  static constexpr int64_t kMinBytes = 64;
  static constexpr int64_t kMaxBytes = INT32_MAX;

  static P* Allocate(int64_t bytes) { return static_cast<P*>(std::malloc(static_cast<size_t>(bytes))); }
  // P is itself a pointer: the slots hold pointers.
  static size_t Bytes(int64_t elements) { return static_cast<size_t>(elements) * kPointerBytes; }
  static constexpr size_t kPointerBytes = sizeof(void*);

  // The bytes a reservation for n elements takes, or -1 when it can't be had.
  static int64_t ReservedBytes(int64_t n) {
    const int64_t size = (n + 1) * kSlot;
    if (size > kMaxBytes) return -1;
    const int64_t step = n <= 128 ? 64 : 1024;
    const int64_t raised = (size + step - 1) / step * step;
    return raised > kMaxBytes ? size : raised;
  }

  bool Grow(P value, int32_t index) {
    const int64_t least = capacity_ * kSlot + 16;
    if (least > kMaxBytes) return false;
    int64_t size = std::max<int64_t>((capacity_ + 1) * 3 / 2 * kSlot, kMinBytes);
    if (size < least || size > kMaxBytes) size = least;
    P* grown = Allocate(size);
    if (!grown) return false;
    std::memcpy(grown, data_, Bytes(index));
    grown[index] = value;
    std::memcpy(grown + index + 1, data_ + index, Bytes(count_ - index));
    std::free(data_);
    data_ = grown;
    capacity_ = static_cast<int32_t>(size / kSlot);
    ++count_;
    return true;
  }

  void Drop() {
    std::free(data_);
    data_ = nullptr;
    capacity_ = 0;
  }

  P* data_;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
};

}  // namespace tald
