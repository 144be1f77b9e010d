#include "Controls/SkyPlot/SkyPlot.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "Controls/SkyPlot/FloatTrig.h"
#include "Controls/SkyPlot/SignalLevelColor.h"
#include "Controls/SkyPlot/SkyLabelPlacer.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"

namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
// Between a name and the rim of the chart's disc.
constexpr float kNameMargin = 2.0f;

// A level's symbol is its colour at half opacity.
constexpr std::uint8_t kSymbolOpacity = 128;

}  // namespace

SkyPlot::SkyPlot(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                 const StylesGen::IControlTemplates& templates, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id),
      caption_(new CKP4LabelControl(this, 0, 0, width, kCaptionHeight, templates,
                                    &templates.GetLabel_Center().Storage(), 0)),
      symbol_(kSymbolImageId),
      font_(FontResource_t{kLabelFontId}) {}

void SkyPlot::AddSatellite(const eC_String& label, float elevation, float azimuth, int level) {
  satellites_.emplace_back(this, elevation, azimuth, level, label);
}

SkyPlot* SkyPlot::SetTitle(const Localization::TranslatedText& text) {
  caption_->SetTextAndHint(text.Text, text.Hint);
  return this;
}

CGUIRect SkyPlot::GetPlotRect() const {
  const float x = GetAbsXPos();
  const float y = GetAbsYPos();
  const float width = GetWidth();
  const float height = GetHeight();
  const float side = height - kPlotTop < width ? height - kPlotTop : width;
  const float left = std::floor(x + (width - side) / 2.0f + 0.5f);
  const float top = y + kPlotTop;
  return CGUIRect(left, top, left + side, top + side);
}

void SkyPlot::Project(float elevation, float azimuth, float& x, float& y) const {
  const CGUIRect square = GetPlotRect();
  const float side = square.GetWidth();
  const float cx = square.x1 + side / 2.0f;
  const float cy = square.y1 + side / 2.0f;
  const float r = (90.0f - elevation) * side * (1.0f / 180.0f);
  const float theta = static_cast<float>(static_cast<double>(azimuth - 90.0f) * kDegreesToRadians);
  x = cx + r * FloatCos(theta);
  y = cy + r * FloatSin(theta);
}

bool SkyPlot::DoDraw() {
  DrawGrid();
  DrawSatellites();
  return true;
}

void SkyPlot::DrawGrid() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx == nullptr) return;
  const CGUIRect square = GetPlotRect();
  const float side = square.GetWidth();
  const float cx = square.x1 + side / 2.0f;
  const float cy = square.y1 + side / 2.0f;

  // Readability: black diameters, grey rings and blue names are the colours of a light chart; on
  // the program's dark panels the names read at 1.48:1 and the horizon hardly showed. So the
  // chart stands on a light disc of its own (names 7.1:1, rings 3.3:1), and every name is placed
  // inside it. A disc, not the square: the bottom line's light arrows stand in the square's foot.
  gfx->SetForegroundColor((kDiscColour >> 16) & 0xff, (kDiscColour >> 8) & 0xff, kDiscColour & 0xff, 255);
  gfx->Ellipse(square.x1, square.y1, square.x2, square.y2, true);
  const float radius = side / 2.0f;
  gfx->SetForegroundColor(0, 0, 0, 255);
  gfx->SetLineWidth(1.5f);
  gfx->Ellipse(square.x1, square.y1, square.x2, square.y2, false);
  gfx->SetLineWidth(2.0f);
  const float row = std::floor(cy + 0.5f);
  const float column = std::floor(cx + 0.5f);
  gfx->Line(square.x1, row, square.x1 + side, row);
  gfx->Line(column, square.y1, column, square.y1 + side);

  // One ring every 10 degrees of elevation, from the horizon (black once more) inwards (grey),
  // down to the zenith, where the last ring closes to a point.
  gfx->SetLineWidth(1.5f);
  for (int i = 0; i <= 9; ++i) {
    if (i == 0) {
      gfx->SetForegroundColor(0, 0, 0, 255);
    } else {
      gfx->SetForegroundColor(128, 128, 128, 255);
    }
    const float r = static_cast<float>(9 - i) / 9.0f * radius;
    gfx->Ellipse(cx - r, cy - r, cx + r, cy + r, false);
  }
  gfx->SetLineWidth(1.0f);
}

void SkyPlot::DrawSatellites() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx == nullptr) return;
  const int image = GetSymbolImage();
  const float w = static_cast<float>(gfx->GetImgWidth(ImageResource_t{image})) * 0.5f;
  const float h = static_cast<float>(gfx->GetImgHeight(ImageResource_t{image})) * 0.5f;
  struct Drawn {
    float x, y;
  };
  std::vector<Drawn> drawn;
  std::vector<CGUIRect> symbols;
  for (const SkyPlotSatellite& satellite : satellites_) {
    float x = 0.0f;
    float y = 0.0f;
    Project(satellite.GetElevation(), satellite.GetAzimuth(), x, y);
    drawn.push_back({x, y});
    symbols.push_back(DrawSatellite(satellite, x, y) ? CGUIRect(x - w / 2.0f, y - h / 2.0f, x + w / 2.0f, y + h / 2.0f)
                                                       : CGUIRect());
  }
  // Readability: a name written right after its own symbol lay under the next satellite's symbol,
  // close satellites wrote their names over each other ("G2G25", "R24R18") and one on the horizon
  // at the side was cut by the screen's edge ("R13"). So the names come after every symbol, each
  // in the first of its places that is clear and on the chart's disc (SkyLabelPlacer); a free
  // name keeps its place centred under its symbol.
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (fonts == nullptr || drawn.empty()) return;
  const CGUIRect square = GetPlotRect();
  const float side = square.GetWidth();
  SkyLabelPlacer placer(square.x1 + side / 2.0f, square.y1 + side / 2.0f, side / 2.0f - kNameMargin, std::move(symbols));
  fonts->SetFont(FontResource_t{GetLabelFont()});
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const eC_String& label = satellites_[i].GetLabel();
    eC_Value textWidth = 0;
    eC_Value textHeight = 0;
    fonts->GetTextExtent(label, textWidth, textHeight);
    float left = 0.0f;
    float top = 0.0f;
    placer.Place(i, drawn[i].x, drawn[i].y, w, h, textWidth, textHeight, left, top);
    // Readability: the rings and the black axes lie every few pixels, so a name clear of the
    // other names and symbols still had a ring or an axis struck through its letters ("R13" on
    // the horizontal axis). It is written on a ground of its own box in the disc's colour, which
    // stops the grid short of it.
    gfx->SetForegroundColor((kDiscColour >> 16) & 0xff, (kDiscColour >> 8) & 0xff, kDiscColour & 0xff, 255);
    gfx->FilledRect(left, top, left + textWidth, top + textHeight);
    gfx->SetForegroundColor(0, 0, 255, 255);
    fonts->Text(left, top, label);
  }
}

bool SkyPlot::DrawSatellite(const SkyPlotSatellite& satellite, float x, float y) const {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx == nullptr) return false;
  const int image = satellite.GetOwner()->GetSymbolImage();
  const float w = static_cast<float>(gfx->GetImgWidth(ImageResource_t{image})) * 0.5f;
  const float h = static_cast<float>(gfx->GetImgHeight(ImageResource_t{image})) * 0.5f;
  // A level without a colour is drawn with all four bytes 0: only its name shows.
  const int level = satellite.GetLevel();
  SatelliteColor color = GetSignalLevelColor(level);
  if (level >= 0 && level <= 3) color.alpha = kSymbolOpacity;
  gfx->SetForegroundColor(color.red, color.green, color.blue, color.alpha);
  gfx->BlitImgTinted(ImageResource_t{image}, x - w / 2.0f, y - h / 2.0f, w, h,
                     CGUIColor{color.red, color.green, color.blue, color.alpha});
  return true;
}
