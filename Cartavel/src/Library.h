#pragma once
// The library's lifetime: a use count and the singletons shared by every core while it is above
// zero. Init and Uninit come from one thread (the host's start-up and shut-down code).

#include "CompositeNameLayouts.h"
#include "CoordSystems.h"

namespace Cartavel {

class Library {
 public:
  struct SingletonSet {
    CompositeNameLayoutNone* layoutNone = nullptr;
    CompositeNameLayoutCenter* layoutCenter = nullptr;
    CompositeNameLayoutTop* layoutTop = nullptr;
    RelationalCoordSystem* relational = nullptr;
    AbsoluteCoordSystem* absolute = nullptr;
    NoneInnerCoordSystem* noneInner = nullptr;
  };

  static void Init();
  // The last Uninit destroys the singletons and leaves the pointers as they were: every core is
  // released before it, and an Init from zero makes new ones.
  static void Uninit();
  static int UseCount();
  static const SingletonSet& Singletons();
};

}  // namespace Cartavel
