/*
 * Posts left-button press and release events into the kit's input media and computes the object
 * centre that such a click aims at. A click posts the press first, so that it is queued ahead of
 * its release.
 */
#include "AutoTests/Model/InputInjection.h"

#include <memory>

#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Events/CGUIEvent.h"
#include "GuiKit/Object/CGUIObject.h"

namespace AutoTests {

void InjectMouseDown(unsigned x, unsigned y) {
  if (CGUIInputWindowsEx* media = CGUIInputWindowsEx::Instance())
    media->PostEvent(std::make_unique<CGUIMouseEvent>(ET_LBUTTONDOWN, 0u, static_cast<int>(x), static_cast<int>(y), true, false));
}

void InjectMouseUp(unsigned x, unsigned y) {
  if (CGUIInputWindowsEx* media = CGUIInputWindowsEx::Instance())
    media->PostEvent(std::make_unique<CGUIMouseEvent>(ET_LBUTTONUP, 0u, static_cast<int>(x), static_cast<int>(y), false, false));
}

void InjectMouseClick(unsigned x, unsigned y) {
  InjectMouseDown(x, y);
  InjectMouseUp(x, y);
}

PointerPosition ObjectCentre(const CGUIObject& object) {
  const float x = object.GetWidth() * 0.5f + object.GetAbsXPos();
  const float y = object.GetHeight() * 0.5f + object.GetAbsYPos();
  // The sign is tested first because converting a float of -1 or less to unsigned is undefined. A
  // width of 41 at position 100 has its centre at 120.5, which becomes 120.
  return {x > 0 ? unsigned(x) : 0u, y > 0 ? unsigned(y) : 0u};
}

void ClickObjectCentre(const CGUIObject& object) {
  const PointerPosition centre = ObjectCentre(object);
  InjectMouseClick(centre.x, centre.y);
}

}  // namespace AutoTests
