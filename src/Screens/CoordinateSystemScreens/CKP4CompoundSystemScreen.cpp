/*
 * Builds its rows and icon buttons once, in the constructor, from the shared coordinate system
 * storage and the catalogue, whereas the bottom line button is made on activation and removed on
 * deactivation. The selected key picks the system whose details fill the text rows; the compound
 * system model supplies the height system, geoid and transformation named in the button captions.
 * AddRow lays out each text row and keeps its joined text in rows_. Nothing in this class
 * refreshes the captions later, so they show the model as it was at construction.
 */
#include "Screens/CoordinateSystemScreens/CKP4CompoundSystemScreen.h"

#include <boost/format.hpp>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "CoordinateSystemDB/CatalogueQueries.h"
#include "Enumerations/StyleEnumerations.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/CoordSystems/CoordSystemLanguage.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/CreateScreenOrNull.h"
#include "Screens/CoordinateSystemScreens/EnteringCommands.h"
#include "Screens/CoordinateSystemScreens/FavoriteCommands.h"
#include "Screens/CoordinateSystemScreens/GallerySystem.h"
#include "Utils/Text/TextConversion.h"

namespace CSC = CoordinateSystemCommunication;
using namespace CoordSystemScreens;

namespace {

std::wstring Translated(const wchar_t* text) { return Localization::TranslateToWString(text, L"Compound System"); }

// Registration is a side effect of initializing this constant, so it needs no explicit call at
// startup.
const bool registered = RegisterScreen(kCompoundSystem, L"Compound System", &CreateScreenOrNull<CKP4CompoundSystemScreen>, 8, 0);

// The gallery opens the screen for the system the list would have chosen, as the program does.
const bool shootOpener = ShootStates::RegisterOpen(kCompoundSystem, [] { OpenForGallerySystem(kCompoundSystem); });

// Turns a key in text form back into the pair of ids a system node carries, so that the base
// system can be looked up by node.
CSC::CSNode SystemNode(const std::wstring& key) {
  const auto parts = CoordSystems::SplitSystemKey(key);
  return {CSC::CSNode::kSystem, {parts.first, parts.second}};
}

}  // namespace

CKP4CompoundSystemScreen::CKP4CompoundSystemScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine.left.SetCommand(CGUICommandPtr(new CKP4GroupBackScreen()));
  MemStorage& memory = CoordSystems::GetCoordSystemMemStorage();
  CoordSystems::CompoundSystemModel& model = memory.GetCompoundSystemModel();
  const CoordSystems::CSObjectKey& selectedKey = memory.GetSelectedKey();
  // Must come before the selection indexes and lists of the model are read for the captions below.
  model.EnsureLoaded();
  const std::wstring language = CoordSystems::CurrentLanguage();
  CSC::CSSystemDetails details;
  const CSC::CSNode viewed{CSC::CSNode::kSystem, {selectedKey.Part(0), selectedKey.Part(1)}};
  CSC::LoadSystemDetails(viewed, details, language);

  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  builder->PushRowHeight(layout.GetLabelHeight());
  AddRow(L"Name: ", {details.name});
  AddRow(L"Related geodetic system: ", {CSC::GetNodeName(SystemNode(details.baseKey), language)});
  std::vector<std::wstring> projection;
  const std::wstring projectionName = CSC::GetLocalizedName(details.projectionId, language);
  if (!projectionName.empty()) projection.push_back(projectionName + L";");
  // The projection's name is its value; its parameters read like captions after it.
  const std::size_t projectionValues = projection.size();
  // "%f" writes six decimals, so a value of 0.9996 becomes "0.999600;".
  for (const CSC::CSParameterValue& parameter : details.parameters)
    projection.push_back(Util::Utf8ToWide((boost::format("%f;") % parameter.value).str()));
  AddRow(L"Projection: ", projection, projectionValues);
  AddRow(L"Information source: ", {details.informationSource});

  builder->PushRowHeight(layout.GetButtonHeight());
  // For an earth-centred system this block is skipped and heightSystem_ and geoid_ stay null, so
  // their getters can return null.
  if (details.type != CSC::kEcef) {
    std::wstring height = Translated(L"Height System: ");
    // An index outside the list, such as -1, or 3 with three entries, selects the text for
    // ellipsoidal height.
    height += model.selectedHeightSystem >= 0 && model.selectedHeightSystem < static_cast<int>(model.heightSystems.size())
                  ? model.heightSystems[static_cast<std::size_t>(model.selectedHeightSystem)].name
                  : Translated(L"Ellipsoidal height");
    heightSystem_ = builder->AddIconButton(Localization::TranslatedText(eC_String(height)), kHeightSystem,
                                           IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_ORTHOMETRIC,
                                           IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_SELECTED_ORTHOMETRIC);
    heightSystem_->SetAutoTestId("HeightSystem");
    grid.NextRow();
    std::wstring geoid = Translated(L"Geoid: ");
    // Unlike the height system, an index out of range has no substitute text here: the caption
    // ends after its "Geoid: " part.
    if (model.selectedGeoid >= 0 && model.selectedGeoid < static_cast<int>(model.geoids.size()))
      geoid += model.geoids[static_cast<std::size_t>(model.selectedGeoid)].name;
    geoid_ = builder->AddIconButton(Localization::TranslatedText(eC_String(geoid)), kGeoid,
                                    IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_GEOID,
                                    IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_SELECTED_GEOID);
    geoid_->SetAutoTestId("Geoid");
    grid.NextRow();
  }
  std::wstring transformation = Translated(L"Transformation: ");
  if (const CoordSystems::TransformationChoice* chosen = model.ChosenTransformation()) transformation += chosen->name;
  transformation_ = builder->AddIconButton(Localization::TranslatedText(eC_String(transformation)), kTransformation,
                                           IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_TRANSFORMATION,
                                           IMG_CONTROLS_COORDINATESYSTEMS_BIGICONS_SELECTED_TRANSFORMATION);
  transformation_->SetAutoTestId("Transformation");
  grid.Arrange();
  grid.Clear();
  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);
  grid.Arrange();
}

// Covers a screen destroyed while still active. After OnDeactivate add_ is already null and the
// call does nothing.
CKP4CompoundSystemScreen::~CKP4CompoundSystemScreen() { RemoveAddButton(); }

void CKP4CompoundSystemScreen::OnActivate() {
  CKP4BaseScreen::OnActivate();
  // A second activation without a deactivation between them would otherwise overwrite add_ and
  // leave the first button in the bar with nothing here pointing to it.
  RemoveAddButton();
  // "Add to Favorites" stands in the middle of the bottom line, between its two buttons; the
  // line belongs to the main window, so the button is there only while this screen is shown.
  CKP4BottomLine* bar = GetBottomLine();
  if (!bar) return;
  const StylesGen::IBGContainer menuTemplate = controlTemplates.GetButtonWithCenteredLabel();
  const eC_Value width = layout.GetButtonWidthQuarter();
  const eC_Value height = bar->GetHeight();
  add_ = new CKP4ButtonControl(bar, width, height, controlTemplates, &menuTemplate.Storage(), NO_HANDLE);
  // Centres the button: a bar 480 wide and a button 120 wide give an x position of 180.
  add_->SetXPos((bar->GetWidth() - width) / 2);
  add_->SetYPos(0);
  add_->SetCaption(Localization::Translate(eC_String(L"Add to Favorites"), eC_String(L"Compound System")).Text);
  add_->SetCommand(CGUICommandPtr(new CKP4AddToFavoriteCommand()));
  add_->SetAutoTestId("AddToFavorite");
  // Without a transformation it can neither take the focus nor be pressed.
  if (!CoordSystems::GetCoordSystemMemStorage().GetCompoundSystemModel().ChosenTransformation()) add_->SetDisabled(true);
  bar->InvalidateArea();
}

void CKP4CompoundSystemScreen::OnDeactivate() {
  RemoveAddButton();
  CKP4BaseScreen::OnDeactivate();
}

// Can be called repeatedly, since add_ is null after the first call. The button is deleted only if
// the bottom line still lists it as a child.
void CKP4CompoundSystemScreen::RemoveAddButton() {
  if (!add_) return;
  // A bottom line that went first (the window closing) took the button with its children.
  CKP4BottomLine* bar = GetBottomLine();
  bool held = false;
  // Compares addresses only and never reads through add_, which may point to a button already
  // destroyed. With no bar, the loop does not run and held stays false.
  for (std::size_t i = 0; bar && !held && i < bar->GetNumberOfChildren(); ++i) held = bar->GetChild(i) == add_;
  if (held) {
    // Detached before it is deleted, so that the bar does not keep a child pointer to freed
    // memory.
    bar->RemoveObject(add_);
    bar->InvalidateArea();
    delete add_;
  }
  add_ = nullptr;
}

// Puts the caption and its values into one grid row, then moves to the next. The default
// valueLabels gives all values the value style; with valueLabels 1 and three values, the first
// gets the value style and the other two look like the caption.
void CKP4CompoundSystemScreen::AddRow(const wchar_t* caption, const std::vector<std::wstring>& values,
                                      std::size_t valueLabels) {
  const StylesGen::ILabel captionTemplate = controlTemplates.GetLabel();
  const StylesGen::ILabel valueTemplate = controlTemplates.GetLabelValue();
  const std::wstring captionText = Translated(caption);
  builder->AddLabelSized(Localization::TranslatedText(eC_String(captionText)), &captionTemplate.Storage(), true);
  std::wstring row = captionText;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const StylesGen::ILabel& style = i < valueLabels ? valueTemplate : captionTemplate;
    builder->AddLabelSized(Localization::TranslatedText(eC_String(values[i])), &style.Storage(), true);
    row += values[i];
  }
  // The parts are joined with no separator added, so any spacing has to come from the texts
  // themselves.
  rows_.push_back(row);
  builder->GetGrid().NextRow();
}

void CKP4CompoundSystemScreen::CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) {
  CKP4BaseScreen::CollectAutoTestObjects(objects);
  // The button exists only between activation and deactivation, so the map gets no entry for it at
  // other times.
  if (add_) objects.emplace("AddToFavorite", add_);
}

bool CompoundSystemScreenRegistered() { return registered; }
