#pragma once
// The library's lifetime: a use count and the singletons shared by every core while it is above
// zero. Init and Uninit come from one thread (the host's start-up and shut-down code).

#include "CompositeNameLayouts.h"
#include "CoordSystems.h"

#include <memory>

namespace Cartavel {

class Library {
 public:
  struct SingletonSet {
    std::unique_ptr<CompositeNameLayoutNone> layoutNone;
    std::unique_ptr<CompositeNameLayoutCenter> layoutCenter;
    std::unique_ptr<CompositeNameLayoutTop> layoutTop;
    std::unique_ptr<RelationalCoordSystem> relational;
    std::unique_ptr<AbsoluteCoordSystem> absolute;
    std::unique_ptr<NoneInnerCoordSystem> noneInner;
  };

  static void Init();
  // An Uninit without a matching Init is ignored: the count never goes below zero.
  static void Uninit();
  static int UseCount();
  static bool IsInitialised() { return UseCount() > 0; }
  static const SingletonSet& Singletons();
};

}  // namespace Cartavel
