#pragma once
// A counted handle over a transformation object of PelmorLib. The library counts references
// itself (AddRef/Release) and deletes an object when its count falls below 1; this handle only
// takes and gives back references, so copies share one object and nothing deletes it directly.

#include "PelmorLib/PelmorBase.h"

#include <utility>

namespace CS {

class TransformationHandle {
 public:
  TransformationHandle() = default;
  // addReference: a pointer fresh from the factory (count 0) is taken with one added reference;
  // false adopts a reference the caller already holds.
  TransformationHandle(SpacialReferencing::PelmorBase* object, bool addReference) : object_(object) {
    if (object_ != nullptr && addReference) object_->AddRef();
  }
  TransformationHandle(const TransformationHandle& other) : object_(other.object_) {
    if (object_ != nullptr) object_->AddRef();
  }
  TransformationHandle(TransformationHandle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  // The new object's reference is added before the old one is released, so self-assignment is
  // harmless.
  TransformationHandle& operator=(const TransformationHandle& other) {
    if (other.object_ != nullptr) other.object_->AddRef();
    SpacialReferencing::PelmorBase* old = std::exchange(object_, other.object_);
    if (old != nullptr) old->Release();
    return *this;
  }
  TransformationHandle& operator=(TransformationHandle&& other) noexcept {
    TransformationHandle(std::move(other)).Swap(*this);
    return *this;
  }
  ~TransformationHandle() { Reset(); }

  void Reset() {
    if (SpacialReferencing::PelmorBase* old = std::exchange(object_, nullptr)) old->Release();
  }
  void Swap(TransformationHandle& other) noexcept { std::swap(object_, other.object_); }

  SpacialReferencing::PelmorBase* Get() const { return object_; }
  SpacialReferencing::PelmorBase* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  SpacialReferencing::PelmorBase* object_ = nullptr;
};

}  // namespace CS
