#include "Enumerations/StyleEnumerations.h"

#include <cwchar>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

static_assert(INV_ZH_FNT_23 == StylesGen::kLastFontResource, "the font list ends at the last font id");

namespace {

// Names by value over a range [first, first + size); null for a value without a name.
struct NameTable {
  int first;
  std::vector<const wchar_t*> names;

  const wchar_t* ToString(int value) const {
    if (value < first || value >= first + static_cast<int>(names.size())) return L"";
    const wchar_t* name = names[static_cast<std::size_t>(value - first)];
    return name != nullptr ? name : L"";
  }
};

struct WideLess {
  bool operator()(const wchar_t* a, const wchar_t* b) const { return std::wcscmp(a, b) < 0; }
};
using NameMap = std::map<const wchar_t*, int, WideLess>;

NameMap MakeMap(const NameTable& table) {
  NameMap map;
  for (std::size_t i = 0; i < table.names.size(); ++i)
    if (table.names[i] != nullptr) map.emplace(table.names[i], table.first + static_cast<int>(i));
  return map;
}

int FromString(const NameMap& map, const wchar_t* name, const char* enumeration) {
  if (name != nullptr) {
    auto it = map.find(name);
    if (it != map.end()) return it->second;
  }
  throw std::runtime_error(std::string("Can't convert string to \"") + enumeration + "\"");
}

const NameTable& ImageNames() {
  static const NameTable table = [] {
    NameTable t{StylesGen::kFirstImageResource,
                std::vector<const wchar_t*>(StylesGen::kLastImageResource - StylesGen::kFirstImageResource + 1)};
#define YQ_IMAGE_RESOURCE(name, id) t.names[(id) - StylesGen::kFirstImageResource] = L## #name;
#include "ImageResourceValues.inc"
#undef YQ_IMAGE_RESOURCE
    return t;
  }();
  return table;
}

const NameTable& FontNames() {
  static const NameTable table = [] {
    NameTable t{
        StylesGen::kFirstFontResource,
        std::vector<const wchar_t*>(StylesGen::kLastFontResource - StylesGen::kFirstFontResource + 1)};
    const auto name = [&t](int value, const wchar_t* text) {
      t.names[value - StylesGen::kFirstFontResource] = text;
    };
    name(FNT_DEFAULT, L"FNT_DEFAULT");
    name(INV_FNT_DEFAULT, L"INV_FNT_DEFAULT");
#define YQ_FONT_RESOURCE(font, id) \
  name(font, L## #font);           \
  name(INV_##font, L"INV_" L## #font);
#include "Enumerations/FontResourceValues.inc"
#undef YQ_FONT_RESOURCE
    return t;
  }();
  return table;
}

#define YQ_SMALL_ENUMERATION(Type, Enumeration, ...)                                    \
  const NameTable& Type##Names() {                                                    \
    static const NameTable table{0, {__VA_ARGS__}};                                   \
    return table;                                                                     \
  }                                                                                   \
  const NameMap& Type##Map() {                                                        \
    static const NameMap map = MakeMap(Type##Names());                                \
    return map;                                                                       \
  }

YQ_SMALL_ENUMERATION(VerticalAligment, StylesGen::VerticalAligment, L"v_Top", L"v_Centered", L"v_Bottom")
YQ_SMALL_ENUMERATION(HorizontalAligment, StylesGen::HorizontalAligment, L"h_Left", L"h_Centered", L"h_Right")
YQ_SMALL_ENUMERATION(BGType, StylesGen::BGType, L"bg_ThreeParts", L"bg_NineParts")
YQ_SMALL_ENUMERATION(RenderMode, StylesGen::RenderMode, L"rm_Guiliani", L"rm_DirectOpengGL")
YQ_SMALL_ENUMERATION(TypeOfProgressBar, StylesGen::TypeOfProgressBar, L"pg_Analog", L"pg_Discrete")
YQ_SMALL_ENUMERATION(ContainerShape, StylesGen::ContainerShape, L"sh_Single", L"sh_Top", L"sh_Center", L"sh_Bottom",
                     L"sh_Left", L"sh_Right", L"sh_TopLeft", L"sh_TopCenter", L"sh_TopRight", L"sh_CenterLeft",
                     L"sh_CenterCenter", L"sh_CenterRight", L"sh_BottomLeft", L"sh_BottomCenter", L"sh_BottomRight")
YQ_SMALL_ENUMERATION(ScreenSizeId, ScreenSizeId, L"ssi_Common", L"ssi_CommonWithoutStatusBar",
                     L"ssi_CommonWithoutBottomLine", L"ssi_Full")
#undef YQ_SMALL_ENUMERATION

// Maps are function-local statics: built once, thread-safe, on the first conversion.
const NameMap& ImageMap() {
  static const NameMap map = MakeMap(ImageNames());
  return map;
}
const NameMap& FontMap() {
  static const NameMap map = MakeMap(FontNames());
  return map;
}

}  // namespace

const wchar_t* ImageResource_t_ToString(ImageResource_t value) { return ImageNames().ToString(value); }
ImageResource_t ImageResource_t_FromString(const wchar_t* name) {
  return static_cast<ImageResource_t>(FromString(ImageMap(), name, "ImageResource_t"));
}
const wchar_t* FontResource_t_ToString(FontResource_t value) { return FontNames().ToString(value); }
FontResource_t FontResource_t_FromString(const wchar_t* name) {
  return static_cast<FontResource_t>(FromString(FontMap(), name, "FontResource_t"));
}

#define YQ_CONVERSIONS(Type, Enumeration)                                                          \
  const wchar_t* Type##_ToString(Enumeration value) { return Type##Names().ToString(value); }      \
  Enumeration Type##_FromString(const wchar_t* name) {                                             \
    return static_cast<Enumeration>(FromString(Type##Map(), name, #Type));                         \
  }

YQ_CONVERSIONS(VerticalAligment, StylesGen::VerticalAligment)
YQ_CONVERSIONS(HorizontalAligment, StylesGen::HorizontalAligment)
YQ_CONVERSIONS(BGType, StylesGen::BGType)
YQ_CONVERSIONS(RenderMode, StylesGen::RenderMode)
YQ_CONVERSIONS(TypeOfProgressBar, StylesGen::TypeOfProgressBar)
YQ_CONVERSIONS(ContainerShape, StylesGen::ContainerShape)
YQ_CONVERSIONS(ScreenSizeId, ScreenSizeId)
#undef YQ_CONVERSIONS
