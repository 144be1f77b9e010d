#pragma once
// The base of the CoGo task screens (and of the offset survey, guidance AB-line and surface
// point-list screens): the chart on the left with the "Layer" row above it, rows of input points
// and values to its right, the result row, "Create" on the bottom line and a status line.
// Everything is shown in the target layer's coordinate system; tasks compute in the plane of the
// screen's converter. The chart previews the task on the map (every point in WGS-84 first);
// "Create" computes it, stores its result points in the target layer and shows them.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Coordinates/ICWSConverter.h"
#include "MapControl/Controller/MapSelection.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Utils/Text/Guid.h"

class CKP4LabelControl;
class CKP4MultiValueButton;
class StyleColor;
namespace _MapAnticorruptionLayer_ {
class ShapeObject;
}

// The ground a screen of the style draws behind its texts (its Common BackgroundColor): the grey
// look's panel, the black look's black. The grey panel without a style.
StyleColor GroundColour(StylesGen::IStyle* style);

// The four setting ids of one input point.
struct CoGoPointSettings {
  std::string cs, latitude, longitude, height;
  // "<group>/CS", "<group>/Lat", ... for a group such as "Stng/Cogo/Direct/Point".
  static CoGoPointSettings Of(const std::string& group);
};

// The switch arguments of the point picker (screen 245): the four settings of the input point and
// the system of the target layer when the row was built.
struct CoordinatesParameters : ScreenArgs {
  std::string latitudeId, longitudeId, heightId, csId;
  GUID layerCsId{};
  // The four ids as one point's settings, and back.
  CoGoPointSettings Point() const { return {csId, latitudeId, longitudeId, heightId}; }
  void SetPoint(const CoGoPointSettings& ids) {
    latitudeId = ids.latitude;
    longitudeId = ids.longitude;
    heightId = ids.height;
    csId = ids.cs;
  }
};

// The left/right choice of a task with two solutions: the chosen one ("Right" selects the right
// point, any other text the left) is shown in the result row, in the system of the survey layer.
class CSelectPointObserver final : public Settings::IObjectObserver {
 public:
  explicit CSelectPointObserver(const GUID& layerSystem);
  ~CSelectPointObserver();
  // Notifications of the selection setting; the row is redrawn on the GUI thread.
  void OnChanged(Settings::ISettingObject* setting) override;
  // The row shows the point the setting's text chooses, at once.
  void Show(const std::wstring& selection);

  CoordPoint leftPoint;
  CoordPoint rightPoint;
  CKP4MultiValueButton* resultButton = nullptr;
  bool showHeight = false;
  std::string selectionId;

 private:
  GUID layerSystem_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class BaseCoGoScreen : public CKP4BaseScreen {
 public:
  static constexpr int kMapScreenId = 203;
  static constexpr int kMenuScreenId = 51;
  static constexpr int kResultSetupScreenId = 49;
  static constexpr int kPointPickerScreenId = 245;
  // Two short value rows side by side in one grid row. With their captions and gaps they end where
  // a full-width value row ends: at 173 px the second cell ran 5 px past the screen's right edge,
  // its rounded end cut off.
  static constexpr float kNarrowColumnWidth = 168.5f;
  static constexpr float GetNarrowColumnWidth() { return kNarrowColumnWidth; }

  explicit BaseCoGoScreen(const ScreenCreateArgs& args);
  ~BaseCoGoScreen() override;

  // The task: results to `first`, given points to `second`, further geometry to `third`, the
  // kind and values its drawing needs; with create the result points are stored. False: no
  // solution (preview and "Create" then do nothing).
  virtual bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) = 0;
  virtual bool CalculatePreview(MapControl::MapSelection& selection);
  // Each point of the target layer, in the layer's system, with its shape, during LoadLayerPoints.
  virtual void OnLayerPointLoaded(const std::wstring& name, const CoordPoint& point,
                                  const _MapAnticorruptionLayer_::ShapeObject& shape);
  // The same with the index of the coordinate record the point was read from; by default it hands
  // name, point and shape to OnLayerPointLoaded.
  virtual void OnLayerShapeLoaded(const _MapAnticorruptionLayer_::ShapeObject& shape, std::size_t record,
                                  const CoordPoint& point);
  // The layer that receives surveyed objects.
  virtual GUID GetTargetLayerId();

  void OnPreview();
  void OnCreate();

  bool HasResult() const { return hasResult_; }
  std::wstring GetStatusText() const;
  const GUID& GetLayerSystemId() const { return layerSystemId_; }
  CS::ICWSConverter& GetConverter() { return *converter_; }
  // A converter made (and given its plane) elsewhere, such as by a read off the GUI thread.
  void SetConverter(std::unique_ptr<CS::ICWSConverter> converter) { converter_ = std::move(converter); }

  // The point in the four settings: keys from the CS text (split at "|"), the three values.
  static void LoadPointFromSettings(CoordPoint& point, const CoGoPointSettings& ids);
  // NaN for a text that is no number.
  static double ReadDoubleSetting(const std::string& id);
  // Reset, then each point to the plane; false when one cannot be converted, which the tasks
  // take as no solution. (A point row gives a point without a system the layer's as it is built.)
  bool PointsToPlane(std::vector<CoordPoint*> points);
  // The last PointsToPlane reached the plane with every point: the given points can be shown on
  // the map also when the task has no solution.
  bool InputsReachedPlane() const { return inputsInPlane_; }
  // The braced text of the layer's system, as point keys hold it.
  std::wstring LayerSystemText() const;

 protected:
  Localization::TranslatedText Text(const wchar_t* text) const;
  // The translated text with "%1%" replaced by the number.
  eC_String CountText(const wchar_t* text, int count) const;
  static Localization::TranslatedText CommonText(const wchar_t* text);

  void AddLayerAndChart(ImageResource_t chart);
  // The chart alone, where AddLayerAndChart puts it (the offset survey screens store into the
  // survey layer, so they offer no layer choice).
  void AddChart(ImageResource_t chart);
  // The value button of the "Layer" row; none before AddLayerAndChart.
  CGUIObject* GetLayerButton() const { return layerButton_; }
  void AddRowCaption(const Localization::TranslatedText& caption);
  // A button that keeps its name (its automation text) but draws only its values; the task rows
  // draw the name on the button as well as in their caption cell.
  static void DrawValuesOnly(CKP4MultiValueButton* button);
  CKP4MultiValueButton* AddValueRow(const wchar_t* caption, const std::string& settingId, bool editable);
  // A caption and a value button without a command, for the screen to give one.
  CKP4MultiValueButton* AddCommandRow(const wchar_t* caption);
  // The same, its values red in every state.
  CKP4MultiValueButton* AddResultRow(const wchar_t* caption);
  CKP4MultiValueButton* AddPointRow(const wchar_t* name, const CoGoPointSettings& ids);
  CKP4MultiValueButton* AddResultPointRow(const wchar_t* name, const CoordPoint& point, bool hasResult,
                                          bool showHeight);
  // The result of a task with two solutions: for two distinct ones a row of the choice
  // (name + "1(Left)", name + "2(Right)", bound to the items of the selection setting) above the
  // result row, which shows the chosen one; otherwise the result row of the left one alone.
  CKP4MultiValueButton* AddTwoSolutionResult(const wchar_t* name, const std::string& selectionId,
                                             const std::string& leftItemId, const std::string& rightItemId,
                                             const CoordPoint& left, const CoordPoint& right, bool hasResult,
                                             bool showHeight);
  void AddCreateButton(bool hasResult);
  // The status line, half a row high, in the current row; empty until SetStatusText.
  void AddStatusLine();
  void SetResultState(bool hasResult);
  void SetStatusText(const eC_String& text);
  // The points of the target layer in the order of "Stng/Cogo/Common/AreaOrder", each handed to
  // OnLayerPointLoaded; the converter is reset first.
  void LoadLayerPoints();
  // The point of one shape of the layer: its surveyed record in the layer's system, or as stored
  // in its own system when that does not convert; false for a shape without coordinates.
  bool LoadShapePoint(const _MapAnticorruptionLayer_::ShapeObject& shape, CoordPoint& point) const;
  // The points (in the layer's system) stored all or nothing; a refusal is shown to the user.
  bool CreateResultPoints(const std::vector<CoordPoint>& points);
  // The corners and a parcel through them, all or nothing; a refusal is shown to the user in the
  // words given.
  bool CreateResultParcel(const std::vector<CoordPoint>& corners, const std::wstring& name, double length,
                          double area, const eC_String& refusal);
  // Plane points back into the layer's system, in place.
  bool PointsFromPlane(std::vector<CoordPoint>& points);
  // The three texts of a point in the layer's system; "---" each when it has none.
  void FormatInLayerSystem(const CoordPoint& point, std::wstring texts[3]) const;
  // The three texts of a point row: the point in the layer's system, the texts left as they are
  // when it cannot be converted.
  void FormatRowTexts(const CoordPoint& point, std::wstring texts[3]) const;

  eC_String context_;

 private:
  void ResetGrid();
  void AddChartRows(ImageResource_t chart, bool withLayer);
  // The chart's side: the screen below the grid's top, above the bottom line.
  float GetChartSide() const;
  void HandOverToMap(MapControl::MapSelection& selection);

  std::unique_ptr<CS::ICWSConverter> converter_;
  std::unique_ptr<CSelectPointObserver> twoSolutionObserver_;
  GUID layerSystemId_{};
  CKP4LabelControl* statusLabel_ = nullptr;
  CGUIObject* layerButton_ = nullptr;
  bool inputsInPlane_ = false;
  bool hasResult_ = false;
};
