#pragma once
// Points with texts around their marker: the name above it (NamedPointShape), and for map points
// also the symbol on it, the height and code below it and the data icons beside it (PointShape).
// Each frame the labels are placed against the rectangles already taken; a point whose labels
// would touch or overlap one keeps only its marker in that frame.

#include "BufferedRender.h"
#include "PointTexts.h"
#include "SimplePointShape.h"

#include <memory>

namespace Cartavel {

class NamedPointShape : public SimplePointShape {
 public:
  explicit NamedPointShape(MapControlCore& core);
  using SimplePointShape::Accept;
  void Accept(AbstractShapeVisitor& visitor) override;
  void Update(const MarshalPointData& record) override;
  bool Layout(PlacedLabels& placed) override;
  bool DrawLabels() override;

  virtual TMarshalRect<float> ComputeLabelsRect();
  virtual float GetFigureHeight();
  virtual void InvalidateLabels();

  // A null text counts as empty.
  void SetName(const wchar_t* name);
  TMarshalRect<float> GetNameRect() {
    return CachedRect(PointLabelCache::NameRect, [this] { return CalculateNameRect(); });
  }

 protected:
  // The texts' slots in `texts_`.
  enum : int { kName = 0, kHeight = 1, kCode = 2 };

  int LayerFont() const;
  void DrawText(const TMarshalRect<float>& rect, const wchar_t* text, const RgbaColour& colour, int font);
  // The size of a text in the layer's font, measured on this first read.
  PointF LayerFontSize(int slot);
  // What a frame's layout keeps, made when a frame first asks for it.
  PointLabelCache& Labels();
  template <class Compute>
  TMarshalRect<float> CachedRect(PointLabelCache::Rect rect, Compute&& compute) {
    return Labels().rects[rect].Get(compute);
  }
  // A new record's texts drop their measures (a text of the same characters is measured anew).
  void ForgetMeasures();

  PointTexts texts_;
  std::unique_ptr<PointLabelCache> labels_;

 private:
  TMarshalRect<float> CalculateNameRect();
};

class PointShape : public NamedPointShape {
 public:
  explicit PointShape(MapControlCore& core);
  using NamedPointShape::Accept;
  PointShape* ToPointShape() override { return this; }
  void Accept(AbstractShapeVisitor& visitor) override;
  void Update(const MarshalPointData& record) override;
  bool DrawLabels() override;
  TMarshalRect<float> ComputeLabelsRect() override;
  float GetFigureHeight() override;
  void InvalidateLabels() override;

  TMarshalRect<float> GetSymbolRect() {
    return CachedRect(PointLabelCache::SymbolRect, [this] { return CalculateSymbolRect(); });
  }
  TMarshalRect<float> GetRawDataIconRect() {
    return CachedRect(PointLabelCache::RawDataIconRect, [this] { return CalculateRawDataIconRect(); });
  }
  TMarshalRect<float> GetMediaIconRect() {
    return CachedRect(PointLabelCache::MediaIconRect, [this] { return CalculateMediaIconRect(); });
  }
  TMarshalRect<float> GetHeightRect() {
    return CachedRect(PointLabelCache::HeightRect, [this] { return CalculateHeightRect(); });
  }
  TMarshalRect<float> GetCodeRect() {
    return CachedRect(PointLabelCache::CodeRect, [this] { return CalculateCodeRect(); });
  }

 private:
  TMarshalRect<float> CalculateSymbolRect();
  TMarshalRect<float> CalculateRawDataIconRect();
  TMarshalRect<float> CalculateMediaIconRect();
  TMarshalRect<float> CalculateHeightRect();
  TMarshalRect<float> CalculateCodeRect();
  float SymbolOrMarkerWidth();
  void DrawIcon(IImageHandle* icon, const TMarshalRect<float>& rect, int order);

  PointF SymbolSize();

  // One character, or none (a record's null symbol is an empty text, shown as one).
  wchar_t symbol_ = L'\0';
  // The symbol font when the record was taken: a later change of the resources is not the
  // point's until its next record, as the label it measures with.
  int symbolFont_ = 0;
  bool symbolSet_ = false;
  bool hasRawData_ = false;
  bool hasAudio_ = false;
  bool hasImage_ = false;
};

}  // namespace Cartavel
