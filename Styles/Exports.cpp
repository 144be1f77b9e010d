// The seven exports of the styles library (three of them, the name conversions, live with the
// enumerations).

#include <new>

#include "Pool/StylePool.h"
#include "Styles.h"

Styles::IStylePool* CreateStylePool() { return new (std::nothrow) Styles::StylePool(); }

Styles::IThemeLoader* CreateThemeLoader(Styles::IStylePool* pool, const wchar_t* stylesFolder,
                                        StyleLoadedCallback onStyleLoaded) {
  auto* concrete = dynamic_cast<Styles::StylePool*>(pool);
  if (concrete == nullptr) return nullptr;
  return new (std::nothrow) Styles::ThemeLoader(concrete, stylesFolder != nullptr ? stylesFolder : L"", onStyleLoaded);
}

int HorizontalAligment2HorAligned_t(StylesGen::HorizontalAligment value) { return static_cast<int>(value); }

int VerticalAligment2VerAligned_t(StylesGen::VerticalAligment value) { return static_cast<int>(value); }
