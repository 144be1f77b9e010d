#pragma once
// Points with texts around their marker: the name above it (NamedPointShape), and for map points
// also the symbol on it, the height and code below it and the data icons beside it (PointShape).
// Each frame the labels are placed against the rectangles already taken; a point whose labels
// would touch or overlap one keeps only its marker in that frame.

#include "BufferedRender.h"
#include "MeasuredText.h"
#include "SimplePointShape.h"

#include <boost/function.hpp>

#include <memory>
#include <string>

namespace Cartavel {

// One text of a point: its font is asked for once, its size measured once (MeasuredText).
inline PointF SizeOf(MeasuredText& label) {
  const MeasuredText::Extent& extent = label.GetExtent();
  return {extent.first, extent.second};
}

class NamedPointShape : public SimplePointShape {
 public:
  explicit NamedPointShape(MapControlCore& core);
  using SimplePointShape::Accept;
  void Accept(AbstractShapeVisitor& visitor) override;
  void UpdateFrom(const MarshalPointData& record) override;
  bool Layout(PlacedLabels& placed) override;
  bool DrawLabels() override;

  virtual TMarshalRect<float> ComputeLabelsRect();
  virtual float GetFigureHeight();
  virtual void InvalidateLabels();

  // A null text counts as empty.
  void SetName(const wchar_t* name);
  TMarshalRect<float> GetNameRect() { return nameRect_.Get(); }

 protected:
  int LayerFont() const;
  void DrawText(const TMarshalRect<float>& rect, const std::wstring& text, const RgbaColour& colour, int font);
  std::unique_ptr<MeasuredText> MakeLayerFontLabel(const wchar_t* text);

  std::unique_ptr<MeasuredText> nameLabel_;

 private:
  TMarshalRect<float> CalculateNameRect();

  CachedValue<TMarshalRect<float>> nameRect_;
  CachedValue<TMarshalRect<float>> labelsRect_;
};

class PointShape : public NamedPointShape {
 public:
  explicit PointShape(MapControlCore& core);
  using NamedPointShape::Accept;
  PointShape* ToPointShape() override { return this; }
  void Accept(AbstractShapeVisitor& visitor) override;
  void UpdateFrom(const MarshalPointData& record) override;
  bool DrawLabels() override;
  TMarshalRect<float> ComputeLabelsRect() override;
  float GetFigureHeight() override;
  void InvalidateLabels() override;

  TMarshalRect<float> GetSymbolRect() { return symbolRect_.Get(); }
  TMarshalRect<float> GetRawDataIconRect() { return rawDataIconRect_.Get(); }
  TMarshalRect<float> GetMediaIconRect() { return mediaIconRect_.Get(); }
  TMarshalRect<float> GetHeightRect() { return heightRect_.Get(); }
  TMarshalRect<float> GetCodeRect() { return codeRect_.Get(); }

 private:
  TMarshalRect<float> CalculateSymbolRect();
  TMarshalRect<float> CalculateRawDataIconRect();
  TMarshalRect<float> CalculateMediaIconRect();
  TMarshalRect<float> CalculateHeightRect();
  TMarshalRect<float> CalculateCodeRect();
  float SymbolOrMarkerWidth();
  void DrawIcon(IImageHandle* icon, const TMarshalRect<float>& rect, int order);

  std::unique_ptr<MeasuredText> symbolLabel_;
  std::unique_ptr<MeasuredText> heightLabel_;
  std::unique_ptr<MeasuredText> codeLabel_;
  bool hasRawData_ = false;
  bool hasAudio_ = false;
  bool hasImage_ = false;
  CachedValue<TMarshalRect<float>> symbolRect_;
  CachedValue<TMarshalRect<float>> rawDataIconRect_;
  CachedValue<TMarshalRect<float>> mediaIconRect_;
  CachedValue<TMarshalRect<float>> heightRect_;
  CachedValue<TMarshalRect<float>> codeRect_;
};

}  // namespace Cartavel
