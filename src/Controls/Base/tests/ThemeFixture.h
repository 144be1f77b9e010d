#pragma once
// The default theme's setup-screen style, read once for the whole test program.

#include <stdexcept>

#include <memory>

#include "Pool/StylePlainWrapper.h"
#include "Reader/PlainStyleLoader.h"

inline const StylesGen::IStyle& DefaultStyle() {
  static const std::unique_ptr<StylesGen::StylePlainWrapper> style =
      Styles::PlainStyleLoader().Load(L"" THEME_FOLDER L"/si_SetupScreen_Grey.plain");
  if (!style) throw std::runtime_error("the default theme could not be read");
  return *style;
}

inline StylesGen::IControlTemplates DefaultTemplates() { return DefaultStyle().Root().GetControlTemplates(); }
