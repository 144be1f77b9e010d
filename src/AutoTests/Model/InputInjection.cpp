#include "AutoTests/Model/InputInjection.h"

#include <memory>

#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Events/CGUIEvent.h"
#include "GuiKit/Object/CGUIObject.h"

namespace AutoTests {

void InjectMouseDown(int x, int y) {
  if (CGUIInputWindowsEx* media = CGUIInputWindowsEx::Instance())
    media->PostEvent(std::make_unique<CGUIMouseEvent>(ET_LBUTTONDOWN, 0u, x, y, true, false));
}

void InjectMouseUp(int x, int y) {
  if (CGUIInputWindowsEx* media = CGUIInputWindowsEx::Instance())
    media->PostEvent(std::make_unique<CGUIMouseEvent>(ET_LBUTTONUP, 0u, x, y, false, false));
}

void InjectMouseClick(int x, int y) {
  InjectMouseDown(x, y);
  InjectMouseUp(x, y);
}

PointerPosition ObjectCentre(const CGUIObject& object) {
  const float x = object.GetWidth() * 0.5f + object.GetAbsXPos();
  const float y = object.GetHeight() * 0.5f + object.GetAbsYPos();
  return {x > 0 ? int(unsigned(x)) : 0, y > 0 ? int(unsigned(y)) : 0};
}

void ClickObjectCentre(const CGUIObject& object) {
  const PointerPosition centre = ObjectCentre(object);
  InjectMouseClick(centre.x, centre.y);
}

}  // namespace AutoTests
