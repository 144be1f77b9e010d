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
#include <utility>

namespace Cartavel {

// One text of a point: its font is asked for once, its size measured once (MeasuredText).
inline PointF SizeOf(MeasuredText& label) {
  const MeasuredText::Extent& extent = label.GetExtent();
  return {extent.first, extent.second};
}

// A text of a point as its record gave it. Its MeasuredText is made when a frame first needs its
// size: most points of a large map are never labelled, and a measured text apiece would be most of
// what such a point costs. The font is then read and the text measured once, as before.
class PointText {
 public:
  // Unset until a record gave the text: an unset text has no rectangle; an empty one has.
  bool IsSet() const { return set_; }
  void Assign(std::wstring text) noexcept {
    text_ = std::move(text);
    measured_.reset();
    set_ = true;
  }
  const std::wstring& GetText() const { return measured_ ? measured_->GetText() : text_; }
  // The text moves into the measured one; the owner outlives it.
  MeasuredText& Measured(MeasuredText::FontSource font, const CartavelObjectBase& owner) {
    if (!measured_) measured_ = std::make_unique<MeasuredText>(std::move(text_), std::move(font), owner);
    return *measured_;
  }

 private:
  std::wstring text_;
  std::unique_ptr<MeasuredText> measured_;
  bool set_ = false;
};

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
  TMarshalRect<float> GetNameRect() {
    return nameRect_.Get([this] { return CalculateNameRect(); });
  }

 protected:
  int LayerFont() const;
  void DrawText(const TMarshalRect<float>& rect, const std::wstring& text, const RgbaColour& colour, int font);
  // The size of a text in the layer's font, measured on this first read.
  PointF LayerFontSize(PointText& text);

  PointText name_;

 private:
  TMarshalRect<float> CalculateNameRect();

  CachedCell<TMarshalRect<float>> nameRect_;
  CachedCell<TMarshalRect<float>> labelsRect_;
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

  TMarshalRect<float> GetSymbolRect() {
    return symbolRect_.Get([this] { return CalculateSymbolRect(); });
  }
  TMarshalRect<float> GetRawDataIconRect() {
    return rawDataIconRect_.Get([this] { return CalculateRawDataIconRect(); });
  }
  TMarshalRect<float> GetMediaIconRect() {
    return mediaIconRect_.Get([this] { return CalculateMediaIconRect(); });
  }
  TMarshalRect<float> GetHeightRect() {
    return heightRect_.Get([this] { return CalculateHeightRect(); });
  }
  TMarshalRect<float> GetCodeRect() {
    return codeRect_.Get([this] { return CalculateCodeRect(); });
  }

 private:
  TMarshalRect<float> CalculateSymbolRect();
  TMarshalRect<float> CalculateRawDataIconRect();
  TMarshalRect<float> CalculateMediaIconRect();
  TMarshalRect<float> CalculateHeightRect();
  TMarshalRect<float> CalculateCodeRect();
  float SymbolOrMarkerWidth();
  void DrawIcon(IImageHandle* icon, const TMarshalRect<float>& rect, int order);

  MeasuredText& SymbolLabel();

  PointText symbol_;
  PointText height_;
  PointText code_;
  // The symbol font when the record was taken: a later change of the resources is not the
  // point's until its next record, as the label it measures with.
  int symbolFont_ = 0;
  bool hasRawData_ = false;
  bool hasAudio_ = false;
  bool hasImage_ = false;
  CachedCell<TMarshalRect<float>> symbolRect_;
  CachedCell<TMarshalRect<float>> rawDataIconRect_;
  CachedCell<TMarshalRect<float>> mediaIconRect_;
  CachedCell<TMarshalRect<float>> heightRect_;
  CachedCell<TMarshalRect<float>> codeRect_;
};

}  // namespace Cartavel
