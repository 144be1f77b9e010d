#pragma once
// The polar diagram of the satellites in view: the horizon is the outer circle, the zenith its
// centre, azimuth 0 points up and grows clockwise (the convention of gpsd's sky view). A caption
// label covers the top 20 pixels; the plot square starts 23 pixels below the control's top.
// GUI thread only: the list changes between paint passes, so drawing takes no lock.

#include <vector>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/SkyPlot/SignalLevelColor.h"
#include "Enumerations/StyleEnumerations.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GuiKit/Core/CGUIRect.h"
#include "GuiKit/Core/eC_String.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Localization/TranslatedText.h"

class SkyPlot;

// One plotted satellite: where it stands (degrees), its signal-quality level (the tint) and the
// name written with it.
class SkyPlotSatellite {
 public:
  SkyPlotSatellite(SkyPlot* owner, float elevation, float azimuth, int level, const eC_String& label)
      : owner_(owner), elevation_(elevation), azimuth_(azimuth), level_(level), label_(label) {}
  SkyPlot* GetOwner() const { return owner_; }
  float GetElevation() const { return elevation_; }
  float GetAzimuth() const { return azimuth_; }
  int GetLevel() const { return level_; }
  const eC_String& GetLabel() const { return label_; }

 private:
  SkyPlot* owner_;
  float elevation_;
  float azimuth_;
  int level_;
  eC_String label_;
};

class SkyPlot : public CGUICompositeObject {
 public:
  static constexpr ImageResource_t kSymbolImageId = IMG_CONTROLS_RADIOBUTTONEMPTY;
  static constexpr int kLabelFontId = 32;    // FNT_16
  static constexpr float kCaptionHeight = 20.0f;
  static constexpr float kPlotTop = 23.0f;

  SkyPlot(CGUICompositeObject* parent, eC_Value width, eC_Value height, const StylesGen::IControlTemplates& templates,
          ObjectHandle_t id);

  void AddSatellite(const eC_String& label, float elevation, float azimuth, int level);
  void ClearSatellites() { satellites_.clear(); }
  const std::vector<SkyPlotSatellite>& GetSatellites() const { return satellites_; }

  SkyPlot* SetTitle(const Localization::TranslatedText& text);
  CKP4LabelControl* GetCaption() const { return caption_; }

  // The plot square: centred horizontally, left edge on a whole pixel, 23 pixels below the top.
  CGUIRect GetPlotRect() const;
  // Where a satellite at this elevation and azimuth (degrees) is drawn; nothing is clamped.
  void Project(float elevation, float azimuth, float& x, float& y) const;

  bool DoDraw() override;
  void DrawGrid();
  void DrawSatellites();
  // The symbol at half its picture's size, centred on (x, y), in its level's colour at half
  // opacity (a level without a colour is drawn fully transparent); false without a graphics wrapper. The
  // names follow once every symbol stands (SkyLabelPlacer).
  bool DrawSatellite(const SkyPlotSatellite& satellite, float x, float y) const;

  // The chart's light disc (0xRRGGBB), inscribed in the plot square, under its rings, symbols
  // and names.
  static constexpr unsigned kDiscColour = 0xe8eaec;

  int GetSymbolImage() const { return symbol_.Get(); }
  int GetLabelFont() const { return font_.Get(); }

 private:
  CKP4LabelControl* caption_;
  std::vector<SkyPlotSatellite> satellites_;
  ImageResourceRef symbol_;
  FontResourceRef font_;
};
