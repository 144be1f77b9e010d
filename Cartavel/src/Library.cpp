/*
 * Makes the shared singletons on the first `Init` and destroys them when as many `Uninit` calls
 * have come.
 */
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
  singletons.layoutNone = new CompositeNameLayoutNone();
  singletons.layoutCenter = new CompositeNameLayoutCenter();
  singletons.layoutTop = new CompositeNameLayoutTop();
  singletons.relational = new RelationalCoordSystem();
  singletons.absolute = new AbsoluteCoordSystem();
  singletons.noneInner = new NoneInnerCoordSystem();
  ++useCount;
}

void Library::Uninit() {
  // After three `Init` calls the count goes 3, 2, 1 and returns twice; the third call reaches the
  // deletes. Each `Uninit` must answer an earlier `Init`.
  if (--useCount != 0) return;
  delete singletons.layoutNone;
  delete singletons.layoutCenter;
  delete singletons.layoutTop;
  delete singletons.relational;
  delete singletons.absolute;
  delete singletons.noneInner;
}

int Library::UseCount() { return useCount; }

const Library::SingletonSet& Library::Singletons() { return singletons; }

}  // namespace Cartavel
