#include "Controls/Behaviours/ClickBehaviour.h"

#include <atomic>

#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Object/CGUIObject.h"
#include "Utils/Logging/Log.h"

namespace {

std::atomic<bool> g_doubleClick{false};
// Until the first key release the mode applies to every click, as after a pointer release.
// The screen manager's flag while it lives; this stand-in otherwise.
int g_standInClickFilter = 1;
int* g_clickFilter = &g_standInClickFilter;
std::weak_ptr<const void> g_lastClicked;

bool SameObject(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
  // Both expired or both empty count as "none"; otherwise the same live token.
  const bool aNone = a.expired(), bNone = b.expired();
  if (aNone || bNone) return aNone && bNone;
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

bool ClickBehaviour::DoClick(eC_Value absX, eC_Value absY) {
  LogBehaviour::DoClick(absX, absY);
  const CGUIObject* pressed = CGUIFocus::GetPressedObject();
  const std::weak_ptr<const void> pressedToken = pressed ? pressed->GetLifeToken() : std::weak_ptr<const void>();
  const bool fromTouch = *g_clickFilter == 1;
  const bool swallow = fromTouch && !SameObject(pressedToken, g_lastClicked) && g_doubleClick.load();
  g_lastClicked = pressedToken;
  return swallow;
}

void ClickBehaviour::SetDoubleClickMode(bool on) { g_doubleClick.store(on); }
bool ClickBehaviour::GetDoubleClickMode() { return g_doubleClick.load(); }
void ClickBehaviour::UseClickFilter(int* flag) { g_clickFilter = flag ? flag : &g_standInClickFilter; }
void ClickBehaviour::SetClickFilter(int filter) { *g_clickFilter = filter; }
int ClickBehaviour::GetClickFilter() { return *g_clickFilter; }
void ClickBehaviour::ResetLastClicked() { g_lastClicked.reset(); }
