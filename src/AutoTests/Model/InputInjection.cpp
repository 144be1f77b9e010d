#include "AutoTests/Model/InputInjection.h"

#include <memory>

#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Events/CGUIEvent.h"
#include "GuiKit/Object/CGUIObject.h"

namespace AutoTests {

void InjectMouseClick(int x, int y) {
  CGUIInputWindowsEx* media = CGUIInputWindowsEx::Instance();
  if (!media) return;
  media->PostEvent(std::make_unique<CGUIMouseEvent>(ET_LBUTTONDOWN, 0u, x, y, true, false));
  media->PostEvent(std::make_unique<CGUIMouseEvent>(ET_LBUTTONUP, 0u, x, y, false, false));
}

void ClickObjectCentre(const CGUIObject& object) {
  const float x = object.GetWidth() * 0.5f + object.GetAbsXPos();
  const float y = object.GetHeight() * 0.5f + object.GetAbsYPos();
  InjectMouseClick(x > 0 ? int(unsigned(x)) : 0, y > 0 ? int(unsigned(y)) : 0);
}

}  // namespace AutoTests
