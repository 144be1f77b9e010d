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

NamedPointShape::NamedPointShape(MapControlCore& core) : SimplePointShape(core) {
  nameRect_.SetHandler([this] { return CalculateNameRect(); });
  labelsRect_.SetHandler([this] { return ComputeLabelsRect(); });
}

void NamedPointShape::Accept(AbstractShapeVisitor& visitor) {
  visitor.VisitSimplePoint(this);
  visitor.VisitNamedPoint(this);
}

int NamedPointShape::LayerFont() const { return Layer().GetShapeStyle().font; }

std::unique_ptr<MeasuredText> NamedPointShape::MakeLayerFontLabel(const wchar_t* text) {
  return std::make_unique<MeasuredText>(OrEmpty(text), [this] { return LayerFont(); }, *this);
}

void NamedPointShape::SetName(const wchar_t* name) { nameLabel_ = MakeLayerFontLabel(name); }

void NamedPointShape::UpdateFrom(const MarshalPointData& record) {
  SimplePointShape::UpdateFrom(record);
  SetName(record.name);
}

TMarshalRect<float> NamedPointShape::CalculateNameRect() {
  if (!nameLabel_ || !Layer().IsViewAttributeOn(ShowName)) return kNoRect;
  const PointF size = SizeOf(*nameLabel_);
  const PointF p = GetScreenPosition();
  const float figure = GetFigureHeight();
  const float left = std::trunc(p.x - size.x * 0.5f);
  const float top = std::trunc(p.y - 1.0f - size.y - figure * 0.5f);
  return Sized(left, top, size);
}

TMarshalRect<float> NamedPointShape::ComputeLabelsRect() { return nameRect_.Get(); }

float NamedPointShape::GetFigureHeight() { return Height(GetMarkerRect()); }

void NamedPointShape::InvalidateLabels() {
  nameRect_.Invalidate();
  labelsRect_.Invalidate();
}

bool NamedPointShape::Layout(PlacedLabels& placed) {
  InvalidateLabels();
  switch (PlaceLabelRect(labelsRect_.Get(), placed)) {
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
  const TMarshalRect<float> name = nameRect_.Get();
  if (name.IsValid()) DrawText(name, nameLabel_->GetText(), Layer().GetShapeStyle().colour, Layer().GetShapeStyle().font);
  return true;
}

// Full point

PointShape::PointShape(MapControlCore& core) : NamedPointShape(core) {
  symbolRect_.SetHandler([this] { return CalculateSymbolRect(); });
  rawDataIconRect_.SetHandler([this] { return CalculateRawDataIconRect(); });
  mediaIconRect_.SetHandler([this] { return CalculateMediaIconRect(); });
  heightRect_.SetHandler([this] { return CalculateHeightRect(); });
  codeRect_.SetHandler([this] { return CalculateCodeRect(); });
}

void PointShape::Accept(AbstractShapeVisitor& visitor) {
  NamedPointShape::Accept(visitor);
  visitor.VisitPoint(this);
}

// Every new label is made before anything is replaced, so a record that cannot be taken leaves
// the point as it was.
void PointShape::UpdateFrom(const MarshalPointData& record) {
  const wchar_t symbol[2] = {record.symbol, L'\0'};
  const int symbolFont = GetRenderConfig().GetResources().symbolFont;
  auto symbolLabel = std::make_unique<MeasuredText>(symbol, [symbolFont] { return symbolFont; }, *this);
  const double height = CreateOuterCoordSystem(record.position)->GetHeight(record.position);
  std::wstring heightText;
  if (const auto factory = GetHostRecord().createTextObject) {
    std::unique_ptr<ITextObject, void (*)(ITextObject*)> text(factory(&height),
                                                              [](ITextObject* t) { Dll::ReleaseObject(t); });
    if (text) heightText = OrEmpty(text->GetText());
  }
  auto heightLabel = MakeLayerFontLabel(heightText.c_str());
  auto codeLabel = MakeLayerFontLabel(record.code);
  NamedPointShape::UpdateFrom(record);
  hasRawData_ = record.hasRawData != 0;
  hasImage_ = record.hasImage != 0;
  hasAudio_ = record.hasAudio != 0;
  symbolLabel_ = std::move(symbolLabel);
  heightLabel_ = std::move(heightLabel);
  codeLabel_ = std::move(codeLabel);
}

TMarshalRect<float> PointShape::CalculateSymbolRect() {
  if (!symbolLabel_ || !Layer().IsViewAttributeOn(ShowSymbol)) return kNoRect;
  const PointF size = SizeOf(*symbolLabel_);
  const PointF p = GetScreenPosition();
  return Sized(p.x - size.x * 0.5f, p.y - size.y * 0.5f, size);
}

float PointShape::SymbolOrMarkerWidth() {
  const TMarshalRect<float> symbol = symbolRect_.Get();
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
  if (!heightLabel_ || !Layer().IsViewAttributeOn(ShowHeight)) return kNoRect;
  const PointF size = SizeOf(*heightLabel_);
  const PointF p = GetScreenPosition();
  return Sized(p.x - size.x * 0.5f, p.y + GetFigureHeight() * 0.5f + 1.0f, size);
}

TMarshalRect<float> PointShape::CalculateCodeRect() {
  if (!codeLabel_ || !Layer().IsViewAttributeOn(ShowCode)) return kNoRect;
  const PointF size = SizeOf(*codeLabel_);
  const PointF p = GetScreenPosition();
  const TMarshalRect<float> height = heightRect_.Get();
  const float above = height.IsValid() ? height.bottom : p.y + GetFigureHeight() * 0.5f;
  return Sized(p.x - size.x * 0.5f, above + 1.0f, size);
}

float PointShape::GetFigureHeight() {
  float figure = Height(GetMarkerRect());
  const TMarshalRect<float> symbol = symbolRect_.Get();
  if (symbol.IsValid()) figure = std::max(figure, Height(symbol));
  const TMarshalRect<float> raw = rawDataIconRect_.Get();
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
       {symbolRect_.Get(), mediaIconRect_.Get(), rawDataIconRect_.Get(), heightRect_.Get(), codeRect_.Get()})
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
  if (name.IsValid()) DrawText(name, nameLabel_->GetText(), style.colour, style.font);
  const TMarshalRect<float> symbol = symbolRect_.Get();
  if (symbol.IsValid()) DrawText(symbol, symbolLabel_->GetText(), {0, 0, 0, 255}, symbolLabel_->GetFont());
  const TMarshalRect<float> height = heightRect_.Get();
  if (height.IsValid()) DrawText(height, heightLabel_->GetText(), style.colour, style.font);
  const TMarshalRect<float> raw = rawDataIconRect_.Get();
  if (raw.IsValid()) DrawIcon(resources.rawDataIcon, raw, 0);
  const TMarshalRect<float> media = mediaIconRect_.Get();
  if (media.IsValid()) {
    if (hasImage_ && Layer().IsViewAttributeOn(ShowImage)) DrawIcon(resources.imageIcon, media, 2);
    if (hasAudio_ && Layer().IsViewAttributeOn(ShowAudio) && resources.audioIcon != nullptr) {
      const PointF size = IconSize(resources.audioIcon);
      const float left = media.left + ((media.right - media.left) - size.x) * 0.5f;
      const float top = media.top + ((media.bottom - media.top) - size.y) * 0.5f;
      DrawIcon(resources.audioIcon, Sized(left, top, size), 2);
    }
  }
  const TMarshalRect<float> code = codeRect_.Get();
  if (code.IsValid()) DrawText(code, codeLabel_->GetText(), style.colour, style.font);
  return true;
}

}  // namespace Cartavel
