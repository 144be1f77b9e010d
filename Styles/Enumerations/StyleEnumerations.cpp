#include "Enumerations/StyleEnumerations.h"

#include <cwchar>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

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
  static const std::vector<std::wstring> texts = [] {
    static const wchar_t* const kPairs[] = {
        L"FNT_COUR_24",      L"FNT_DJVU_MONO_16",    L"FNT_DJVU_MONO_18",    L"FNT_DJVU_MONO_36",
        L"FNT_DJVU_COND_16", L"FNT_DJVU_COND_18",    L"FNT_DJVU_COND_20",    L"FNT_DJVU_COND_36",
        L"FNT_CONSOLA_28",   L"FNT_CONSOLA_32",      L"FNT_CONSOLA_28_BOLD", L"FNT_CONSOLA_32_BOLD",
        L"FNT_CONSOLA_40_BOLD", L"FNT_12",           L"FNT_15",              L"FNT_16",
        L"FNT_17",           L"FNT_18",              L"FNT_19",              L"FNT_20",
        L"FNT_22",           L"FNT_23",              L"FNT_30",              L"FNT_70",
        L"FNT_15_BOLD",      L"FNT_16_BOLD",         L"FNT_17_BOLD",         L"FNT_18_BOLD",
        L"FNT_19_BOLD",      L"FNT_20_BOLD",         L"FNT_22_BOLD",         L"FNT_23_BOLD",
        L"FNT_24_BOLD",      L"FNT_25_BOLD",         L"FNT_26_BOLD",         L"FNT_28_BOLD",
        L"FNT_30_BOLD",      L"FNT_34_BOLD",         L"FNT_35_BOLD",         L"FNT_36_BOLD",
        L"FNT_48_BOLD",      L"FNT_56_BOLD",         L"FNT_64_BOLD",         L"FNT_72_BOLD",
        L"FNT_92_BOLD",      L"FNT_120_BOLD",        L"FNT_130_BOLD",        L"FNT_WEBDINGS_28",
        L"FNT_WEBDINGS_32",  L"FNT_WEBDINGS_36",     L"ZH_FNT_16",           L"ZH_FNT_23"};
    // Index = value + 1: -1 FNT_DEFAULT, 0 unnamed, 1 INV_FNT_DEFAULT, then each pair.
    std::vector<std::wstring> names = {L"FNT_DEFAULT", L"", L"INV_FNT_DEFAULT"};
    for (const wchar_t* name : kPairs) {
      names.push_back(name);
      names.push_back(std::wstring(L"INV_") + name);
    }
    return names;
  }();
  static const NameTable table = [] {
    NameTable t{StylesGen::kFirstFontResource, {}};
    for (const std::wstring& text : texts) t.names.push_back(text.empty() ? nullptr : text.c_str());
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
  return FromString(ImageMap(), name, "ImageResource_t");
}
const wchar_t* FontResource_t_ToString(FontResource_t value) { return FontNames().ToString(value); }
FontResource_t FontResource_t_FromString(const wchar_t* name) { return FromString(FontMap(), name, "FontResource_t"); }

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
