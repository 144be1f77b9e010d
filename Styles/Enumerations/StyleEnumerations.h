#pragma once
// The nine enumerations of the style schema and their two conversions each: E_ToString (the
// value's name; an empty text for a value without one) and E_FromString (the value of an exact,
// case-sensitive name; std::runtime_error "Can't convert string to \"E\"" otherwise).
//
// ImageResource_t and FontResource_t are the kit's resource ids (the kit declares both over int
// without their names). The image names come from the image catalogue table at build time, so the
// program's pictures and the styles' names never drift apart; the font names from the font list
// FontResourceValues.inc, which the name conversions read too.

enum ImageResource_t : int {
#define YQ_IMAGE_RESOURCE(name, id) name = id,
#include "ImageResourceValues.inc"
#undef YQ_IMAGE_RESOURCE
};

// FNT_DEFAULT is -1, not 0: 0 has no name. Each font of the list is a pair, the inverted variant
// ("INV_" + name) one above it.
enum FontResource_t : int {
  FNT_DEFAULT = -1,
  INV_FNT_DEFAULT = 1,
#define YQ_FONT_RESOURCE(name, id) name = id, INV_##name = (id) + 1,
#include "Enumerations/FontResourceValues.inc"
#undef YQ_FONT_RESOURCE
};

namespace StylesGen {

enum VerticalAligment : int { v_Top = 0, v_Centered = 1, v_Bottom = 2 };
enum HorizontalAligment : int { h_Left = 0, h_Centered = 1, h_Right = 2 };
enum BGType : int { bg_ThreeParts = 0, bg_NineParts = 1 };
enum RenderMode : int { rm_Guiliani = 0, rm_DirectOpengGL = 1 };
enum TypeOfProgressBar : int { pg_Analog = 0, pg_Discrete = 1 };
enum ContainerShape : int {
  sh_Single = 0, sh_Top, sh_Center, sh_Bottom, sh_Left, sh_Right, sh_TopLeft, sh_TopCenter, sh_TopRight,
  sh_CenterLeft, sh_CenterCenter, sh_CenterRight, sh_BottomLeft, sh_BottomCenter, sh_BottomRight
};

}  // namespace StylesGen

enum ScreenSizeId : int {
  ssi_Common = 0, ssi_CommonWithoutStatusBar = 1, ssi_CommonWithoutBottomLine = 2, ssi_Full = 3
};

// Three of the conversions are exports of the styles library (C linkage, default visibility).
#define YQ_STYLES_EXPORT extern "C" __attribute__((visibility("default")))

YQ_STYLES_EXPORT const wchar_t* ImageResource_t_ToString(ImageResource_t value);
ImageResource_t ImageResource_t_FromString(const wchar_t* name);
YQ_STYLES_EXPORT const wchar_t* FontResource_t_ToString(FontResource_t value);
YQ_STYLES_EXPORT FontResource_t FontResource_t_FromString(const wchar_t* name);

const wchar_t* VerticalAligment_ToString(StylesGen::VerticalAligment value);
StylesGen::VerticalAligment VerticalAligment_FromString(const wchar_t* name);
const wchar_t* HorizontalAligment_ToString(StylesGen::HorizontalAligment value);
StylesGen::HorizontalAligment HorizontalAligment_FromString(const wchar_t* name);
const wchar_t* BGType_ToString(StylesGen::BGType value);
StylesGen::BGType BGType_FromString(const wchar_t* name);
const wchar_t* RenderMode_ToString(StylesGen::RenderMode value);
StylesGen::RenderMode RenderMode_FromString(const wchar_t* name);
const wchar_t* TypeOfProgressBar_ToString(StylesGen::TypeOfProgressBar value);
StylesGen::TypeOfProgressBar TypeOfProgressBar_FromString(const wchar_t* name);
const wchar_t* ContainerShape_ToString(StylesGen::ContainerShape value);
StylesGen::ContainerShape ContainerShape_FromString(const wchar_t* name);
const wchar_t* ScreenSizeId_ToString(ScreenSizeId value);
ScreenSizeId ScreenSizeId_FromString(const wchar_t* name);

namespace StylesGen {
// The first and last value of each enumeration's range (for callers that walk every value).
constexpr int kFirstImageResource = 1;
constexpr int kLastImageResource = 1193;
constexpr int kFirstFontResource = -1;
constexpr int kLastFontResource = 105;
}  // namespace StylesGen
