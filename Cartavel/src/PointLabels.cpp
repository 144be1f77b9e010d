#include "PointLabels.h"

#include "CoordSystems.h"
#include "RenderConfig.h"
#include "ShapeLayer.h"

#include <algorithm>
#include <cmath>

namespace Cartavel {

namespace {

enum ViewAttribute : int { ShowName = 1, ShowSymbol = 2, ShowRawData = 3, ShowAudio = 4, ShowImage = 5, ShowHeight = 6, ShowCode = 7 };

const TMarshalRect<float> kNoRect = TMarshalRect<float>::Empty();

TMarshalRect<float> Sized(float left, float top, PointF size) { return {left, top, left + size.x, top + size.y}; }

float Height(const TMarshalRect<float>& r) { return r.bottom - r.top; }

ImageRect Rounded(const TMarshalRect<float>& r) {
  return {std::floor(r.left + 0.5f), std::floor(r.top + 0.5f), std::floor(r.right + 0.5f), std::floor(r.bottom + 0.5f)};
}

PointF IconSize(IImageHandle* icon) {
  return {static_cast<float>(icon->GetWidth()), static_cast<float>(icon->GetHeight())};
}

const wchar_t* OrEmpty(const wchar_t* text) { return text != nullptr ? text : L""; }

}  // namespace

// Named point

NamedPointShape::NamedPointShape(MapControlCore& core) : SimplePointShape(core) {}

void NamedPointShape::Accept(AbstractShapeVisitor& visitor) {
  visitor.VisitSimplePoint(this);
  visitor.VisitNamedPoint(this);
}

int NamedPointShape::LayerFont() const { return Layer().GetShapeStyle().font; }

PointF NamedPointShape::LayerFontSize(PointText& text) {
  return SizeOf(text.Measured([this] { return LayerFont(); }, *this));
}

void NamedPointShape::SetName(const wchar_t* name) { name_.Assign(OrEmpty(name)); }

void NamedPointShape::UpdateFrom(const MarshalPointData& record) {
  SimplePointShape::UpdateFrom(record);
  SetName(record.name);
}

TMarshalRect<float> NamedPointShape::CalculateNameRect() {
  if (!name_.IsSet() || !Layer().IsViewAttributeOn(ShowName)) return kNoRect;
  const PointF size = LayerFontSize(name_);
  const PointF p = GetScreenPosition();
  const float figure = GetFigureHeight();
  const float left = std::trunc(p.x - size.x * 0.5f);
  const float top = std::trunc(p.y - 1.0f - size.y - figure * 0.5f);
  return Sized(left, top, size);
}

TMarshalRect<float> NamedPointShape::ComputeLabelsRect() { return GetNameRect(); }

float NamedPointShape::GetFigureHeight() { return Height(GetMarkerRect()); }

void NamedPointShape::InvalidateLabels() {
  nameRect_.Invalidate();
  labelsRect_.Invalidate();
}

bool NamedPointShape::Layout(PlacedLabels& placed) {
  InvalidateLabels();
  switch (PlaceLabelRect(labelsRect_.Get([this] { return ComputeLabelsRect(); }), placed)) {
    case LabelPlacement::NothingToPlace: return true;
    case LabelPlacement::Collided: return false;
    case LabelPlacement::Placed: DrawLabels(); return true;
  }
  return true;
}

void NamedPointShape::DrawText(const TMarshalRect<float>& rect, const std::wstring& text, const RgbaColour& colour,
                               int font) {
  GraphicState state;
  state.colour = colour;
  state.font = font;
  BufferedRender& buffer = GetBufferedRender();
  buffer.GetBatch({state, {Layer().GetDrawingLevel(), 0, 0}});
  buffer.AddText({rect.left, rect.top}, text.c_str());
}

bool NamedPointShape::DrawLabels() {
  const TMarshalRect<float> name = GetNameRect();
  if (name.IsValid()) DrawText(name, name_.GetText(), Layer().GetShapeStyle().colour, Layer().GetShapeStyle().font);
  return true;
}

// Full point

PointShape::PointShape(MapControlCore& core) : NamedPointShape(core) {}

void PointShape::Accept(AbstractShapeVisitor& visitor) {
  NamedPointShape::Accept(visitor);
  visitor.VisitPoint(this);
}

// Every new text is made before anything is replaced, so a record that cannot be taken leaves
// the point as it was.
void PointShape::UpdateFrom(const MarshalPointData& record) {
  const wchar_t symbol[2] = {record.symbol, L'\0'};
  std::wstring symbolText = symbol;
  const int symbolFont = GetRenderConfig().GetResources().symbolFont;
  const double height = CreateOuterCoordSystem(record.position)->GetHeight(record.position);
  std::wstring heightText;
  if (const auto factory = GetHostRecord().createTextObject) {
    std::unique_ptr<ITextObject, void (*)(ITextObject*)> text(factory(&height),
                                                              [](ITextObject* t) { Dll::ReleaseObject(t); });
    if (text) heightText = OrEmpty(text->GetText());
  }
  std::wstring codeText = OrEmpty(record.code);
  NamedPointShape::UpdateFrom(record);
  hasRawData_ = record.hasRawData != 0;
  hasImage_ = record.hasImage != 0;
  hasAudio_ = record.hasAudio != 0;
  symbolFont_ = symbolFont;
  symbol_.Assign(std::move(symbolText));
  height_.Assign(std::move(heightText));
  code_.Assign(std::move(codeText));
}

MeasuredText& PointShape::SymbolLabel() {
  const int font = symbolFont_;
  return symbol_.Measured([font] { return font; }, *this);
}

TMarshalRect<float> PointShape::CalculateSymbolRect() {
  if (!symbol_.IsSet() || !Layer().IsViewAttributeOn(ShowSymbol)) return kNoRect;
  const PointF size = SizeOf(SymbolLabel());
  const PointF p = GetScreenPosition();
  return Sized(p.x - size.x * 0.5f, p.y - size.y * 0.5f, size);
}

float PointShape::SymbolOrMarkerWidth() {
  const TMarshalRect<float> symbol = GetSymbolRect();
  const TMarshalRect<float> r = symbol.IsValid() ? symbol : GetMarkerRect();
  return r.right - r.left;
}

// An icon the host did not lend is not shown.
TMarshalRect<float> PointShape::CalculateRawDataIconRect() {
  IImageHandle* icon = GetRenderConfig().GetResources().rawDataIcon;
  if (!hasRawData_ || !Layer().IsViewAttributeOn(ShowRawData) || icon == nullptr) return kNoRect;
  const PointF size = IconSize(icon);
  const PointF p = GetScreenPosition();
  const float s = SymbolOrMarkerWidth();
  return Sized(std::floor(p.x - size.x - 1.0f + 0.5f) - s * 0.5f, std::floor(p.y - size.y * 0.5f + 0.5f), size);
}

TMarshalRect<float> PointShape::CalculateMediaIconRect() {
  const bool shown = (hasAudio_ && Layer().IsViewAttributeOn(ShowAudio)) || (hasImage_ && Layer().IsViewAttributeOn(ShowImage));
  IImageHandle* icon = GetRenderConfig().GetResources().imageIcon;
  if (!shown || icon == nullptr) return kNoRect;
  const PointF size = IconSize(icon);
  const PointF p = GetScreenPosition();
  return Sized(p.x + 1.0f + SymbolOrMarkerWidth() * 0.5f, p.y - size.y * 0.5f, size);
}

TMarshalRect<float> PointShape::CalculateHeightRect() {
  if (!height_.IsSet() || !Layer().IsViewAttributeOn(ShowHeight)) return kNoRect;
  const PointF size = LayerFontSize(height_);
  const PointF p = GetScreenPosition();
  return Sized(p.x - size.x * 0.5f, p.y + GetFigureHeight() * 0.5f + 1.0f, size);
}

TMarshalRect<float> PointShape::CalculateCodeRect() {
  if (!code_.IsSet() || !Layer().IsViewAttributeOn(ShowCode)) return kNoRect;
  const PointF size = LayerFontSize(code_);
  const PointF p = GetScreenPosition();
  const TMarshalRect<float> height = GetHeightRect();
  const float above = height.IsValid() ? height.bottom : p.y + GetFigureHeight() * 0.5f;
  return Sized(p.x - size.x * 0.5f, above + 1.0f, size);
}

float PointShape::GetFigureHeight() {
  float figure = Height(GetMarkerRect());
  const TMarshalRect<float> symbol = GetSymbolRect();
  if (symbol.IsValid()) figure = std::max(figure, Height(symbol));
  const TMarshalRect<float> raw = GetRawDataIconRect();
  if (raw.IsValid()) figure = std::max(figure, Height(raw));
  return figure;
}

void PointShape::InvalidateLabels() {
  NamedPointShape::InvalidateLabels();
  symbolRect_.Invalidate();
  rawDataIconRect_.Invalidate();
  mediaIconRect_.Invalidate();
  heightRect_.Invalidate();
  codeRect_.Invalidate();
}

TMarshalRect<float> PointShape::ComputeLabelsRect() {
  TMarshalRect<float> r = GetNameRect();
  for (const TMarshalRect<float>& part :
       {GetSymbolRect(), GetMediaIconRect(), GetRawDataIconRect(), GetHeightRect(), GetCodeRect()})
    r = UniteRects(r, part);
  return r.IsValid() ? UniteRects(r, GetMarkerRect()) : r;
}

void PointShape::DrawIcon(IImageHandle* icon, const TMarshalRect<float>& rect, int order) {
  GraphicState state;
  state.colour = {255, 255, 255, 255};
  state.image = icon;
  BufferedRender& buffer = GetBufferedRender();
  buffer.GetBatch({state, {Layer().GetDrawingLevel(), order, 0}});
  buffer.AddImage(Rounded(rect));
}

bool PointShape::DrawLabels() {
  const LayerStyle& style = Layer().GetShapeStyle();
  const ResourceRecord& resources = GetRenderConfig().GetResources();
  const TMarshalRect<float> name = GetNameRect();
  if (name.IsValid()) DrawText(name, name_.GetText(), style.colour, style.font);
  const TMarshalRect<float> symbol = GetSymbolRect();
  if (symbol.IsValid()) DrawText(symbol, symbol_.GetText(), {0, 0, 0, 255}, SymbolLabel().GetFont());
  const TMarshalRect<float> height = GetHeightRect();
  if (height.IsValid()) DrawText(height, height_.GetText(), style.colour, style.font);
  const TMarshalRect<float> raw = GetRawDataIconRect();
  if (raw.IsValid()) DrawIcon(resources.rawDataIcon, raw, 0);
  const TMarshalRect<float> media = GetMediaIconRect();
  if (media.IsValid()) {
    if (hasImage_ && Layer().IsViewAttributeOn(ShowImage)) DrawIcon(resources.imageIcon, media, 2);
    if (hasAudio_ && Layer().IsViewAttributeOn(ShowAudio) && resources.audioIcon != nullptr) {
      const PointF size = IconSize(resources.audioIcon);
      const float left = media.left + ((media.right - media.left) - size.x) * 0.5f;
      const float top = media.top + ((media.bottom - media.top) - size.y) * 0.5f;
      DrawIcon(resources.audioIcon, Sized(left, top, size), 2);
    }
  }
  const TMarshalRect<float> code = GetCodeRect();
  if (code.IsValid()) DrawText(code, code_.GetText(), style.colour, style.font);
  return true;
}

}  // namespace Cartavel
