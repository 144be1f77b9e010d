#include "GUILIANI_Ex/Graphics/CFntWrapFreeTypeGLEx.h"

bool CFntWrapFreeTypeGLEx::CreateInstance(const unsigned& value) {
  CFntWrap::SetInstance(new CFntWrapFreeTypeGLEx(value));
  return true;
}

CFntWrapFreeTypeGLEx* CFntWrapFreeTypeGLEx::Instance() {
  return dynamic_cast<CFntWrapFreeTypeGLEx*>(CFntWrap::GetInstance());
}

void CFntWrapFreeTypeGLEx::SetFont(const FontResource_t& font) {
  CFntWrapFreeTypeGL::SetFont(fixedFont_ && font != 0 ? kFixedFont : font);
}
