#pragma once
// The creator of the coordinate-system screens: a screen object that cannot be allocated gives
// null, and the screen registry goes on as for any creator that yields none.

#include <new>

#include "ScreenFramework/Manager/ScreenCreateArgs.h"

namespace CoordSystemScreens {

template <class T>
CKP4BaseScreen* CreateScreenOrNull(ScreenCreateArgs& args) {
  return new (std::nothrow) T(args);
}

}  // namespace CoordSystemScreens
