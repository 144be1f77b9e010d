#pragma once
// The record a screen creator receives: where the screen is built, its style, its kit object id,
// the screen id being built and the arguments of the switch (the record holds its own
// reference).

#include <new>

#include "Commands/ScreenServices.h"
#include "GuiKit/Core/KitTypes.h"

class CGUICompositeObject;
class CKP4BaseScreen;

namespace StylesGen {
class IStyle;
}

struct ScreenCreateArgs {
  CGUICompositeObject* parent = nullptr;
  // Owned by the style pool; null when the pool has no style for the registered number.
  StylesGen::IStyle* style = nullptr;
  ObjectHandle_t objectId = 0;
  int screenId = 0;
  ScreenArgsPtr args;
};

// Builds a new screen from the record (the caller owns it), or null.
using ScreenCreator = CKP4BaseScreen* (*)(ScreenCreateArgs& args);

// The creator of every screen that is built from the record alone: `&CreateScreen<MyScreen>` is
// what a registration hands over. When the screen object cannot be allocated it gives no screen;
// what its constructor throws reaches the screen registry, which reports it.
template <class T>
CKP4BaseScreen* CreateScreen(ScreenCreateArgs& args) {
  return new (std::nothrow) T(args);
}
