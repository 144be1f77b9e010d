#include "Screens/CoGoScreens/CKP4CoGoScreen.h"

#include <optional>

#include "Controls/Base/ReadableColour.h"
#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/BaseCoGoScreen.h"

namespace {

constexpr std::size_t kTilesPerRow = 7;

// The condensed faces, largest first, for a caption that is wider than its tile.
constexpr const wchar_t* kCondensedFonts[] = {L"FNT_DJVU_COND_20", L"FNT_DJVU_COND_18", L"FNT_DJVU_COND_16"};

// None when the font is not loaded (no font wrapper, or a font the program did not register).
std::optional<eC_Value> TextWidth(const eC_String& text, int font) {
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!fonts || !fonts->IsFontLoaded(static_cast<FontResource_t>(font))) return std::nullopt;
  eC_Value width = 0, height = 0;
  fonts->SetFont(static_cast<FontResource_t>(font));
  fonts->GetTextExtent(text, width, height);
  return width;
}

// The tiles touch and their captions start at the tile's left edge, so a caption as wide as its
// tile runs into the next one's: each leaves this much room before the next.
constexpr eC_Value kCaptionGap = 8;

// Seven tiles share the width: a caption such as "Area/Perimeter" is as wide as a seventh or
// wider and would run into its neighbour's. It takes the largest condensed face that leaves the
// gap (the smallest when none does); captions that leave it keep the theme's face.
int FittingFont(const eC_String& caption, int font, eC_Value tileWidth) {
  const eC_Value width = tileWidth - kCaptionGap;
  const std::optional<eC_Value> own = TextWidth(caption, font);
  if (!own || *own <= width) return font;
  int chosen = font;
  for (const wchar_t* name : kCondensedFonts) {
    int candidate = 0;
    try {
      candidate = static_cast<int>(FontResource_t_FromString(name));
    } catch (const std::exception&) {
      continue;
    }
    const std::optional<eC_Value> condensed = TextWidth(caption, candidate);
    if (!condensed) continue;
    chosen = candidate;
    if (*condensed <= width) break;
  }
  return chosen;
}

const bool registered = RegisterScreen(CKP4CoGoScreen::kScreenId, L"CoGo", &CreateScreen<CKP4CoGoScreen>, 8, 0);

}  // namespace

const std::array<CKP4CoGoScreen::Tile, 21>& CKP4CoGoScreen::Tiles() {
  static const std::array<Tile, 21> tiles{{
      {L"Direct", IMG_CONTROLS_COGO_DIRECT, 40},
      {L"Inverse", IMG_CONTROLS_COGO_INVERSE, 45},
      {L"Traverse", IMG_CONTROLS_COGO_TRAVERSE, 55},
      {L"Offset", IMG_CONTROLS_COGO_OFFSET, 46},
      {L"Shift", IMG_CONTROLS_COGO_SHIFT, 52},
      {L"Rotate", IMG_CONTROLS_COGO_ROTATE, 50},
      {L"D-D", IMG_CONTROLS_COGO_DD, 38},
      {L"B-B", IMG_CONTROLS_COGO_BB, 36},
      {L"B-D", IMG_CONTROLS_COGO_BD, 37},
      {L"A-A", IMG_CONTROLS_COGO_AA, 33},
      {L"A-D", IMG_CONTROLS_COGO_AD, 34},
      {L"Divide line", IMG_CONTROLS_COGO_DIVIDELINE, 41},
      {L"Stake line", IMG_CONTROLS_COGO_STAKEOUTLINE, 54},
      {L"Stake curve", IMG_CONTROLS_COGO_STAKEOUTCURVE, 53},
      {L"Hor. curve", IMG_CONTROLS_COGO_HORCURVE, 44},
      {L"Vert.scale", IMG_CONTROLS_COGO_VERTSCALE, 56},
      {L"Area/Perimeter", IMG_CONTROLS_COGO_AREAPERIMETER, 35},
      {L"Poly Length", IMG_CONTROLS_COGO_POLYLENGTH, 48},
      {L"Hinge", IMG_CONTROLS_COGO_HINGE, 42},
      {L"Parallel", IMG_CONTROLS_COGO_PARALLEL, 47},
      {L"Diagonals", IMG_CONTROLS_COGO_DIAGONALS, 39},
  }};
  return tiles;
}

CKP4CoGoScreen::CKP4CoGoScreen(const ScreenCreateArgs& args) : BaseIconsScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetHomeButtonWidth());
  builder->PushRowHeight(layout.GetHomeButtonHeight());
  grid.defaultAlignment = 3;
  grid.UseNormalGap();
  const auto& tiles = Tiles();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (i != 0 && i % kTilesPerRow == 0) grid.NextRow();
    CKP4HomeScreenButton* button =
        builder->AddHomeScreenButton(Localization::Translate(eC_String(tiles[i].caption), eC_String(L"CoGo")),
                                     ImageResource_t{tiles[i].image}, tiles[i].target);
    if (button) button->SetAutoTestId(eC_String(tiles[i].caption).ToUtf8());
  }
  grid.Arrange();
  StyleTiles();
}

namespace {

// The captions are black, blue while focused, as designed for a light screen. On a dark look's
// ground (the grey panel: black 1.6:1, the blue 1.4:1; the black look's black) each is lightened
// by the least share that reads as the look's own small texts do.
StyleColor TileColour(const StyleColor& designed, const StyleColor& themeText, const StyleColor& ground) {
  if (RelativeLuminance(themeText) < 0.5) return designed;
  return ReadableAgainst(designed, ground, 4.5);
}

}  // namespace

void CKP4CoGoScreen::StyleTiles() {
  const StyleColor ground = GroundColour(GetStyle());
  // Pressed and focused tiles wear the CoGo frame.
  for (std::size_t i = 0; i < GetNumberOfChildren(); ++i) {
    auto* tile = dynamic_cast<CKP4HomeScreenButton*>(GetChild(i));
    if (!tile) continue;
    CKP4Label& caption = *tile->GetCaptionLabel();
    TextStyleValues normal = caption.GetTextStyle();
    const int font = FittingFont(caption.GetLabel()->GetText(), normal.GetFont(), caption.GetWidth());
    normal.SetFont(font);
    TextStyleValues focused = normal;
    normal.SetColor(
        TileColour(StyleColor::FromStyle({0, 0, 0, 255}), caption.GetTextStyle().GetColor(), ground));
    focused.SetColor(
        TileColour(StyleColor::FromStyle({0, 0, 192, 255}), caption.GetTextStyle().GetColor(), ground));
    tile->SetNormalTextStyle(normal);
    tile->SetFocusedTextStyle(focused);
    tile->SetFrameImages(IMG_HOMESCREEN_ICONEMPTY, IMG_CONTROLS_COGO_ICONSELECTED, IMG_CONTROLS_COGO_ICONSELECTED);
  }
}
