#pragma once
// The border of the styles library (libStyles.so): the style, the pool and the theme loader, and
// the seven C exports (the three name conversions are declared with the enumerations). Objects handed out are released through Dll::IObject, which destroys them
// inside the library.

#include <string>

#include "Enumerations/StyleEnumerations.h"
#include "Storage/StyleGroup.h"
#include "StyleAccessors.h"
#include "Utils/Library/DllObject.h"

// The interfaces keep default visibility: their type information crosses the library border,
// so the program's dynamic casts between them work.
#define YQ_STYLES_VISIBLE __attribute__((visibility("default")))

namespace StylesGen {

// One style: its id and its root group (the groups "Common/", "TopStatusBar/", "BottomLine/"
// and "ControlTemplates/" below it).
class YQ_STYLES_VISIBLE IStyle {
 public:
  virtual const wchar_t* GetId() const = 0;
  virtual const wchar_t* GetBasedOn() const = 0;
  virtual const StyleGroup& GetRoot() const = 0;
  // The typed accessors of the four root groups ("Common/", "TopStatusBar/", ...).
  StyleRoot Root() const { return StyleRoot(GetRoot()); }
  ICommon GetCommon() const { return Root().GetCommon(); }
  ITopStatusBar GetTopStatusBar() const { return Root().GetTopStatusBar(); }
  IBottomLine GetBottomLine() const { return Root().GetBottomLine(); }
  IControlTemplates GetControlTemplates() const { return Root().GetControlTemplates(); }

 protected:
  virtual ~IStyle() = default;
};

}  // namespace StylesGen

namespace Styles {

class YQ_STYLES_VISIBLE IStylePool : public virtual Dll::IObject {
 public:
  // The style the current theme gives the number ("si_HomeScreen_Grey" for a number it lacks);
  // null when no loaded style has that id or the theme has no table.
  virtual StylesGen::IStyle* GetStyle(int styleNumber) = 0;
  virtual void SetTheme(int theme) = 0;
  virtual int GetTheme() const = 0;
  virtual void Clear() = 0;
};

class YQ_STYLES_VISIBLE IThemeLoader : public virtual Dll::IObject {
 public:
  // Reads every ".plain" file of the styles folder into the pool; false when one could not be
  // read (after the report); file access errors leave as std::runtime_error.
  virtual bool LoadThemes() = 0;
};

}  // namespace Styles

using StyleLoadedCallback = void (*)(StylesGen::IStyle*);

YQ_STYLES_EXPORT Styles::IStylePool* CreateStylePool();
YQ_STYLES_EXPORT Styles::IThemeLoader* CreateThemeLoader(Styles::IStylePool* pool, const wchar_t* stylesFolder,
                                                          StyleLoadedCallback onStyleLoaded);
YQ_STYLES_EXPORT int HorizontalAligment2HorAligned_t(StylesGen::HorizontalAligment value);
YQ_STYLES_EXPORT int VerticalAligment2VerAligned_t(StylesGen::VerticalAligment value);
