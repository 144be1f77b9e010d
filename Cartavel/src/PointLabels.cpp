/*
 * Works out where a point's texts and icons go around its marker and queues them for drawing when
 * they find room. A record fills the texts and flags. Layout then marks the cached rectangles
 * stale, unites the shown parts into one rectangle and draws only if that one could be placed. The
 * part rectangles are computed on first read and build on each other: the name, height and code on
 * the figure's height, the side icons on the symbol's or marker's width, the code also on the
 * height text. Drawing reads the same cells, so labels appear where they were placed.
 */
#include "PointLabels.h"

#include "CoordSystems.h"
#include "RenderConfig.h"
#include "ShapeLayer.h"

#include <algorithm>
#include <cmath>

namespace Cartavel {

namespace {

enum ViewAttribute : int { ShowName = 1, ShowSymbol = 2, ShowRawData = 3, ShowAudio = 4, ShowImage = 5, ShowHeight = 6, ShowCode = 7 };

// The answer for a label that is switched off or has nothing to show; readers test IsValid before
// they draw or build on a rectangle.
const TMarshalRect<float> kNoRect = TMarshalRect<float>::Empty();

TMarshalRect<float> Sized(float left, float top, PointF size) { return {left, top, left + size.x, top + size.y}; }

float Height(const TMarshalRect<float>& r) { return r.bottom - r.top; }

// Halves go up, also below zero: 10.5 becomes 11 and -2.5 becomes -2. An icon of whole-number size
// keeps it, as both edges carry the same fraction: 76.5 to 92.5 becomes 77 to 93, still 16 wide.
ImageRect Rounded(const TMarshalRect<float>& r) {
  return {std::floor(r.left + 0.5f), std::floor(r.top + 0.5f), std::floor(r.right + 0.5f), std::floor(r.bottom + 0.5f)};
}

PointF IconSize(IImageHandle* icon) {
  return {static_cast<float>(icon->GetWidth()), static_cast<float>(icon->GetHeight())};
}


}  // namespace

// Named point

NamedPointShape::NamedPointShape(MapControlCore& core) : SimplePointShape(core) {}

// Visits run from the general kind to the special one, and PointShape adds a third, so a visitor
// that handles several kinds is called several times for one point.
void NamedPointShape::Accept(AbstractShapeVisitor& visitor) {
  visitor.VisitSimplePoint(this);
  visitor.VisitNamedPoint(this);
}

int NamedPointShape::LayerFont() const { return Layer().GetShapeStyle().font; }

PointLabelCache& NamedPointShape::Labels() {
  if (!labels_) labels_ = std::make_unique<PointLabelCache>();
  return *labels_;
}

static_assert(PointLabelCache::Name == 0 && PointLabelCache::Height == 1 && PointLabelCache::Code == 2,
              "a text's measure sits at its slot in the texts");

// The texts in the layer's slots are measured in the layer's font.
PointF NamedPointShape::LayerFontSize(int slot) {
  return Labels().texts[slot].Get(*this, texts_.Get(slot), [this] { return LayerFont(); });
}

void NamedPointShape::ForgetMeasures() {
  // Without a cache nothing was measured yet. The loop covers the symbol's measure too, which a
  // new record can make stale by its character or its font.
  if (!labels_) return;
  for (TextMeasure& text : labels_->texts) text = TextMeasure{};
}

// Only the name's measure is dropped. The cached name rectangle stays until InvalidateLabels runs,
// as it does at the start of each Layout.
void NamedPointShape::SetName(const wchar_t* name) {
  texts_.AssignOne(kName, name);
  if (labels_) labels_->texts[PointLabelCache::Name] = TextMeasure{};
}

void NamedPointShape::Update(const MarshalPointData& record) {
  SimplePointShape::Update(record);
  SetName(record.name);
}

TMarshalRect<float> NamedPointShape::CalculateNameRect() {
  if (!texts_.IsSet(kName) || !Layer().IsViewAttributeOn(ShowName)) return kNoRect;
  const PointF size = LayerFontSize(kName);
  const PointF p = GetScreenPosition();
  const float figure = GetFigureHeight();
  // With the point at (100, 50), a text of 31 by 12 and a figure 16 high, left is trunc(84.5) = 84
  // and top is 50 - 1 - 12 - 8 = 29. The text ends at 41, one unit above the figure's top at 42.
  const float left = std::trunc(p.x - size.x * 0.5f);
  const float top = std::trunc(p.y - 1.0f - size.y - figure * 0.5f);
  return Sized(left, top, size);
}

TMarshalRect<float> NamedPointShape::ComputeLabelsRect() { return GetNameRect(); }

float NamedPointShape::GetFigureHeight() { return Height(GetMarkerRect()); }

// Nothing to mark where no layout kept anything: a cache made later starts stale.
void NamedPointShape::InvalidateLabels() {
  if (!labels_) return;
  labels_->rects[PointLabelCache::NameRect].Invalidate();
  labels_->rects[PointLabelCache::LabelsRect].Invalidate();
}

bool NamedPointShape::Layout(PlacedLabels& placed) {
  // Has to come before the rectangle is read, or the labels would be placed by the screen position
  // of an earlier frame. The call is virtual, so a PointShape's further rectangles are marked as
  // well.
  InvalidateLabels();
  switch (PlaceLabelRect(CachedRect(PointLabelCache::LabelsRect, [this] { return ComputeLabelsRect(); }), placed)) {
    // A point without labels counts as laid out; only a collision returns false.
    case LabelPlacement::NothingToPlace: return true;
    case LabelPlacement::Collided: return false;
    case LabelPlacement::Placed: DrawLabels(); return true;
  }
  return true;
}

void NamedPointShape::DrawText(const TMarshalRect<float>& rect, const wchar_t* text, const RgbaColour& colour,
                               int font) {
  GraphicState state;
  state.colour = colour;
  state.font = font;
  BufferedRender& buffer = GetBufferedRender();
  // The batch is chosen first, by state and drawing level, for the text added next. Only the
  // rectangle's left top corner is used below; its size served the placement.
  buffer.GetBatch({state, {Layer().GetDrawingLevel(), 0, 0}});
  buffer.AddText({rect.left, rect.top}, text);
}

bool NamedPointShape::DrawLabels() {
  const TMarshalRect<float> name = GetNameRect();
  if (name.IsValid()) DrawText(name, texts_.Get(kName), Layer().GetShapeStyle().colour, Layer().GetShapeStyle().font);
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
void PointShape::Update(const MarshalPointData& record) {
  const int symbolFont = GetRenderConfig().GetResources().symbolFont;
  const double height = CreateOuterCoordSystem(record.position)->GetHeight(record.position);
  // The host's text object lives to the end of the update, so its text goes into the block
  // without a copy of its own between (a fill makes one a point).
  std::unique_ptr<Dll::ITString<wchar_t>, void (*)(Dll::ITString<wchar_t>*)> heightText(GetHostRecord().createTextObject(&height),
                                                                  [](Dll::ITString<wchar_t>* t) { Dll::ReleaseObject(t); });
  // The texts in one block, made before the position is taken: the name, height and code go in
  // together (one block a point), not the name first as a named point's record takes it.
  PointTexts texts;
  // The order must be that of kName, kHeight and kCode, since the texts are read back by those
  // slots.
  const wchar_t* const all[PointTexts::kSlots] = {record.name, heightText->GetString(), record.code};
  texts.Assign(all, PointTexts::kSlots);
  SimplePointShape::Update(record);
  texts_ = std::move(texts);
  ForgetMeasures();
  hasRawData_ = record.hasRawData != 0;
  hasImage_ = record.hasImage != 0;
  hasAudio_ = record.hasAudio != 0;
  symbolFont_ = symbolFont;
  symbol_ = record.symbol;
  symbolSet_ = true;
}

PointF PointShape::SymbolSize() {
  // A null symbol gives an empty text here. The font is the one kept with the record, the same
  // that DrawLabels uses, so measure and drawing agree.
  const wchar_t text[2] = {symbol_, L'\0'};
  const int font = symbolFont_;
  return Labels().texts[PointLabelCache::Symbol].Get(*this, text, [font] { return font; });
}

TMarshalRect<float> PointShape::CalculateSymbolRect() {
  if (!symbolSet_ || !Layer().IsViewAttributeOn(ShowSymbol)) return kNoRect;
  const PointF size = SymbolSize();
  const PointF p = GetScreenPosition();
  return Sized(p.x - size.x * 0.5f, p.y - size.y * 0.5f, size);
}

float PointShape::SymbolOrMarkerWidth() {
  const TMarshalRect<float> symbol = GetSymbolRect();
  const TMarshalRect<float> r = symbol.IsValid() ? symbol : GetMarkerRect();
  return r.right - r.left;
}

TMarshalRect<float> PointShape::CalculateRawDataIconRect() {
  if (!hasRawData_ || !Layer().IsViewAttributeOn(ShowRawData)) return kNoRect;
  const PointF size = IconSize(GetRenderConfig().GetResources().rawDataIcon);
  const PointF p = GetScreenPosition();
  const float s = SymbolOrMarkerWidth();
  // With the point at x = 100, an icon 16 wide and a symbol 12 wide, left is floor(83.5) - 6 = 77.
  // The icon ends at 93, one unit before the symbol's left edge at 94.
  return Sized(std::floor(p.x - size.x - 1.0f + 0.5f) - s * 0.5f, std::floor(p.y - size.y * 0.5f + 0.5f), size);
}

TMarshalRect<float> PointShape::CalculateMediaIconRect() {
  // Audio and image share one place to the right of the point, sized by the image icon even when
  // only audio is shown.
  const bool shown = (hasAudio_ && Layer().IsViewAttributeOn(ShowAudio)) || (hasImage_ && Layer().IsViewAttributeOn(ShowImage));
  if (!shown) return kNoRect;
  const PointF size = IconSize(GetRenderConfig().GetResources().imageIcon);
  const PointF p = GetScreenPosition();
  return Sized(p.x + 1.0f + SymbolOrMarkerWidth() * 0.5f, p.y - size.y * 0.5f, size);
}

TMarshalRect<float> PointShape::CalculateHeightRect() {
  if (!texts_.IsSet(kHeight) || !Layer().IsViewAttributeOn(ShowHeight)) return kNoRect;
  const PointF size = LayerFontSize(kHeight);
  const PointF p = GetScreenPosition();
  return Sized(p.x - size.x * 0.5f, p.y + GetFigureHeight() * 0.5f + 1.0f, size);
}

TMarshalRect<float> PointShape::CalculateCodeRect() {
  if (!texts_.IsSet(kCode) || !Layer().IsViewAttributeOn(ShowCode)) return kNoRect;
  const PointF size = LayerFontSize(kCode);
  const PointF p = GetScreenPosition();
  const TMarshalRect<float> height = GetHeightRect();
  // The code moves up when no height is shown. For a figure ending at 58 and a height text from 59
  // to 71, the code starts at 72, otherwise at 59.
  const float above = height.IsValid() ? height.bottom : p.y + GetFigureHeight() * 0.5f;
  return Sized(p.x - size.x * 0.5f, above + 1.0f, size);
}

// The tallest of marker, symbol and raw data icon; the media icon does not count. The name, height
// and code rectangles must stay out of this, because they are computed from it.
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
  // A rectangle added to the cache has to be listed here too, or it would keep its first frame's
  // place.
  if (PointLabelCache* labels = labels_.get())
    for (int rect : {PointLabelCache::SymbolRect, PointLabelCache::RawDataIconRect, PointLabelCache::MediaIconRect,
                     PointLabelCache::HeightRect, PointLabelCache::CodeRect})
      labels->rects[rect].Invalidate();
}

TMarshalRect<float> PointShape::ComputeLabelsRect() {
  TMarshalRect<float> r = GetNameRect();
  for (const TMarshalRect<float>& part :
       {GetSymbolRect(), GetMediaIconRect(), GetRawDataIconRect(), GetHeightRect(), GetCodeRect()})
    r = UniteRects(r, part);
  // The marker joins only when some label is shown, so a point with a bare marker asks for no
  // label room.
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
  if (name.IsValid()) DrawText(name, texts_.Get(kName), style.colour, style.font);
  const TMarshalRect<float> symbol = GetSymbolRect();
  if (symbol.IsValid()) {
    const wchar_t text[2] = {symbol_, L'\0'};
    DrawText(symbol, text, {0, 0, 0, 255}, symbolFont_);
  }
  const TMarshalRect<float> height = GetHeightRect();
  if (height.IsValid()) DrawText(height, texts_.Get(kHeight), style.colour, style.font);
  const TMarshalRect<float> raw = GetRawDataIconRect();
  if (raw.IsValid()) DrawIcon(resources.rawDataIcon, raw, 0);
  const TMarshalRect<float> media = GetMediaIconRect();
  if (media.IsValid()) {
    // With both shown, the image is queued first and the audio icon after it, centred in the same
    // rectangle: in one from 107 to 131, an audio icon 16 wide starts at 111.
    if (hasImage_ && Layer().IsViewAttributeOn(ShowImage)) DrawIcon(resources.imageIcon, media, 2);
    if (hasAudio_ && Layer().IsViewAttributeOn(ShowAudio)) {
      const PointF size = IconSize(resources.audioIcon);
      const float left = media.left + ((media.right - media.left) - size.x) * 0.5f;
      const float top = media.top + ((media.bottom - media.top) - size.y) * 0.5f;
      DrawIcon(resources.audioIcon, Sized(left, top, size), 2);
    }
  }
  const TMarshalRect<float> code = GetCodeRect();
  if (code.IsValid()) DrawText(code, texts_.Get(kCode), style.colour, style.font);
  return true;
}

}  // namespace Cartavel
