// IPersistStream for a class that lists its stream fields once (see stream_fields.h):
//
//   static constexpr uint16_t kStreamVersion = 1;  // or kSaveVersions, a save-version table
//   HRESULT Fields(auto&& stream) { return stream.Field(id_).Field(count_).Result(); }
//
// A class whose Load starts from defaults once the version is accepted says so in BeginLoad(); one that resets
// fields before it even reads the version, so that a stream too new still leaves them reset, says so in
// ResetBeforeVersion(). The dirty mark is set by the class's marking puts and cleared only after a complete Load, or a
// complete Save that is asked to clear it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "frame/barrier.h"
#include "support/stream_fields.h"

namespace tald {

namespace detail {
template <class T>
constexpr uint16_t MaxStreamVersion() {
  if constexpr (requires { T::kSaveVersions; }) {
    return static_cast<uint16_t>(*std::max_element(std::begin(T::kSaveVersions), std::end(T::kSaveVersions)));
  } else {
    return T::kStreamVersion;
  }
}
}  // namespace detail

// Base is IPersistStream, or a base class that answers it (the geoprocessing value) and is constructed as it is.
template <class T, class Base = IPersistStream>
class PersistStream : public Base {
  // A class whose Load leaves the dirty mark as it was says so with kLoadKeepsDirty = true.
  static constexpr bool kLoadKeepsDirtyMark = [] {
    if constexpr (requires { T::kLoadKeepsDirty; }) {
      return T::kLoadKeepsDirty;
    } else {
      return false;
    }
  }();

 public:
  using Base::Base;

  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override {
    RETURN_IF_NULL(clsid, E_POINTER);
    *clsid = T::kClsid;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IsDirty() override { return dirty_ ? S_OK : S_FALSE; }

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override {
    RETURN_IF_NULL(stream, E_POINTER);
    return Barrier([&] {
      if constexpr (requires(T & t) { t.ResetBeforeVersion(); }) Self().ResetBeforeVersion();
      StreamReader in(stream, detail::MaxStreamVersion<T>());
      RETURN_IF_FAILED(in.Result());
      if constexpr (requires(T & t) { t.BeginLoad(); }) Self().BeginLoad();
      RETURN_IF_FAILED(Self().Fields(in));
      if constexpr (!kLoadKeepsDirtyMark) dirty_ = false;
      return S_OK;
    });
  }

  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override {
    RETURN_IF_NULL(stream, E_POINTER);
    return Barrier([&] {
      StreamWriter out = Writer(stream, clear_dirty);
      if (out.Result() != S_OK) return out.Result();
      RETURN_IF_FAILED(Self().Fields(out));
      if (clear_dirty) dirty_ = false;
      return S_OK;
    });
  }

  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }

 protected:
  bool dirty_ = false;

 private:
  static StreamWriter Writer(IStream* stream, BOOL clear_dirty) {
    if constexpr (requires { T::kSaveVersions; }) {
      return StreamWriter::ForTable(stream, T::kSaveVersions, clear_dirty);
    } else {
      return StreamWriter(stream, T::kStreamVersion, clear_dirty);
    }
  }
  T& Self() { return static_cast<T&>(*this); }
};

}  // namespace tald
