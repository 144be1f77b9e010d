#include "Library.h"

namespace Cartavel {

namespace {
int useCount = 0;
Library::SingletonSet singletons;
}  // namespace

void Library::Init() {
  if (useCount != 0) {
    ++useCount;
    return;
  }
  singletons.layoutNone = std::make_unique<CompositeNameLayoutNone>();
  singletons.layoutCenter = std::make_unique<CompositeNameLayoutCenter>();
  singletons.layoutTop = std::make_unique<CompositeNameLayoutTop>();
  singletons.relational = std::make_unique<RelationalCoordSystem>();
  singletons.absolute = std::make_unique<AbsoluteCoordSystem>();
  singletons.noneInner = std::make_unique<NoneInnerCoordSystem>();
  ++useCount;
}

void Library::Uninit() {
  if (useCount <= 0) return;
  if (--useCount != 0) return;
  singletons.layoutNone.reset();
  singletons.layoutCenter.reset();
  singletons.layoutTop.reset();
  singletons.relational.reset();
  singletons.absolute.reset();
  singletons.noneInner.reset();
}

int Library::UseCount() { return useCount; }

const Library::SingletonSet& Library::Singletons() { return singletons; }

}  // namespace Cartavel
