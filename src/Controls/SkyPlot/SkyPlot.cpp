#include "Controls/SkyPlot/SkyPlot.h"

#include <cmath>

#include "Controls/SkyPlot/FloatTrig.h"
#include "Controls/SkyPlot/SatelliteStateColor.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"

namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

}  // namespace

SkyPlot::SkyPlot(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                 const StylesGen::IControlTemplates& templates, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id),
      caption_(new CKP4LabelControl(this, 0, 0, width, kCaptionHeight, templates, &templates.GetLabel_Center().Storage(),
                                    0)),
      symbol_(kSymbolImageId),
      font_(kLabelFontId) {}

void SkyPlot::AddSatellite(const eC_String& label, float elevation, float azimuth, int colorKind) {
  satellites_.emplace_back(this, elevation, azimuth, colorKind, label);
}

SkyPlot* SkyPlot::SetTitle(const Localization::TranslatedText& text) {
  caption_->SetTextAndHint(text.Text, text.Text);
  return this;
}

SkyPlot* SkyPlot::SetX(eC_Value x) {
  SetXPos(x);
  return this;
}

SkyPlot* SkyPlot::SetY(eC_Value y) {
  SetYPos(y);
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

  gfx->SetForegroundColor(0, 0, 0, 255);
  gfx->SetLineWidth(1.5f);
  gfx->Ellipse(square.x1, square.y1, square.x2, square.y2, false);
  gfx->SetLineWidth(2.0f);
  const float row = std::floor(cy + 0.5f);
  const float column = std::floor(cx + 0.5f);
  gfx->Line(square.x1, row, square.x1 + side, row);
  gfx->Line(column, square.y1, column, square.y1 + side);

  // One ring every 10 degrees: the horizon again in black, then grey ones inwards; the last pass
  // has radius 0.
  gfx->SetLineWidth(1.5f);
  const float radius = side / 2.0f;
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
  for (const Satellite& satellite : satellites_) {
    float x = 0.0f;
    float y = 0.0f;
    Project(satellite.GetElevation(), satellite.GetAzimuth(), x, y);
    satellite.Draw(x, y);
  }
}

void SkyPlot::Satellite::Draw(float x, float y) const {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx == nullptr) return;
  const int image = owner_->GetSymbolImage();
  const float w = static_cast<float>(gfx->GetImgWidth(image)) * 0.5f;
  const float h = static_cast<float>(gfx->GetImgHeight(image)) * 0.5f;
  const SatelliteColor color = SatelliteStateColor(colorKind_);
  // A level without a colour of its own leaves the symbol fully transparent; its name still shows.
  const std::uint8_t opacity = HasStateColor(colorKind_) ? kSymbolOpacity : 0;
  gfx->SetForegroundColor(color.red, color.green, color.blue, opacity);
  gfx->BlitImgTinted(image, x - w / 2.0f, y - h / 2.0f, w, h, CGUIColor{color.red, color.green, color.blue, opacity});

  CFntWrap* fonts = CFntWrap::GetInstance();
  if (fonts == nullptr) return;
  fonts->SetFont(owner_->GetLabelFont());
  eC_Value textWidth = 0;
  eC_Value textHeight = 0;
  fonts->GetTextExtent(label_, textWidth, textHeight);
  gfx->SetForegroundColor(0, 0, 255, 255);
  fonts->Text(std::floor(x - textWidth / 2.0f + 0.5f), std::floor(y + h + 0.5f), label_);
}
