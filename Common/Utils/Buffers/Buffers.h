#pragma once
// The byte buffer variants: a growable vector or a ring of fixed capacity, without a lock or with
// one lock per buffer held for the whole of every call.
//
// A ring appended beyond its capacity overwrites its oldest bytes; a replace gives it the length
// of the new content as its capacity. The ring allocates only when its capacity is set; an
// emptied vector keeps its storage, so a steady stream reuses the same memory.

#include <mutex>
#include <vector>

#include <boost/circular_buffer.hpp>

#include "Utils/Buffers/IBuffer.h"
#include "Utils/Generic/TSynch.h"

namespace Util {

namespace BufferTypes {
struct kVDATA {
  using Container = std::vector<unsigned char>;
};
struct kVDATACircular {
  using Container = boost::circular_buffer<unsigned char>;
};
}  // namespace BufferTypes

namespace BufferDetail {

inline bool IsValidMode(int mode) { return mode == kReplace || mode == kAppend; }

inline void Append(std::vector<unsigned char>& held, const std::vector<unsigned char>& data) {
  held.insert(held.end(), data.begin(), data.end());
}

inline void Append(boost::circular_buffer<unsigned char>& held, const std::vector<unsigned char>& data) {
  const std::size_t capacity = held.capacity();
  if (data.empty() || capacity == 0) return;
  const std::size_t skip = data.size() > capacity ? data.size() - capacity : 0;
  held.insert(held.end(), data.begin() + static_cast<std::ptrdiff_t>(skip), data.end());
}

inline void Replace(std::vector<unsigned char>& held, const std::vector<unsigned char>& data) {
  held.assign(data.begin(), data.end());
}

inline void Replace(boost::circular_buffer<unsigned char>& held, const std::vector<unsigned char>& data) {
  held.clear();
  held.set_capacity(data.size());
  held.insert(held.end(), data.begin(), data.end());
}

}  // namespace BufferDetail

template <class Container>
class SimpleBufferImpl : public virtual IBuffer {
 public:
  int Put(const std::vector<unsigned char>& data, int mode) override {
    if (!BufferDetail::IsValidMode(mode)) return 1;
    if (mode == kReplace) {
      BufferDetail::Replace(held_, data);
    } else {
      BufferDetail::Append(held_, data);
    }
    return 0;
  }

  int TakeAll(std::vector<unsigned char>& out, int mode) override {
    if (CopyAll(out, mode) != 0) return 1;
    held_.clear();
    return 0;
  }

  int CopyAll(std::vector<unsigned char>& out, int mode) override {
    if (!BufferDetail::IsValidMode(mode)) return 1;
    if (mode == kReplace) out.clear();
    out.insert(out.end(), held_.begin(), held_.end());
    return 0;
  }

 protected:
  Container held_;
};

template <class Tag>
class SimpleBuffer : public SimpleBufferImpl<typename Tag::Container> {
 public:
  SimpleBuffer() = default;
};

template <class Tag>
class SynchBufferImpl : public SimpleBuffer<Tag>, public TSynch<SynchBufferImpl<Tag>> {
  using Base = SimpleBuffer<Tag>;
  using Lock = typename TSynch<SynchBufferImpl<Tag>>::ScopedLock;

 public:
  int Put(const std::vector<unsigned char>& data, int mode) override {
    Lock lock(*this);
    return Base::Put(data, mode);
  }
  int TakeAll(std::vector<unsigned char>& out, int mode) override {
    Lock lock(*this);
    return Base::TakeAll(out, mode);
  }
  int CopyAll(std::vector<unsigned char>& out, int mode) override {
    Lock lock(*this);
    return Base::CopyAll(out, mode);
  }
};

template <class Tag>
class SynchBuffer;

template <>
class SynchBuffer<BufferTypes::kVDATA> : public SynchBufferImpl<BufferTypes::kVDATA> {
 public:
  SynchBuffer() = default;
};

template <>
class SynchBuffer<BufferTypes::kVDATACircular> : public SynchBufferImpl<BufferTypes::kVDATACircular> {
 public:
  explicit SynchBuffer(int capacity) {
    held_.set_capacity(capacity > 0 ? static_cast<std::size_t>(capacity) : 0);
  }
};

}  // namespace Util
