/*
 * Gives the task-editing screens their translated texts and finds the object they work on. The
 * kind and the index come from settings, the curves from the task of the one HydroSession, so
 * every screen sees and changes the same data. EditedCurve reads the index anew at each call and
 * checks it against the list of that kind.
 */
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

#include "GuiKit/Object/CGUICompositeObject.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"

namespace HydroTaskEditing {

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

Localization::TranslatedText Label(const wchar_t* text, const wchar_t* context) {
  Localization::TranslatedText translated = Text(text, context);
  translated.Hint = eC_String();
  return translated;
}

HydroGuidance::GuidanceState& State() { return HydroGuidanceScreens::HydroSession::Instance().State(); }

void EnsureEnvironment() {
  // An environment that is already installed stays in place.
  if (HydroGuidanceCommands::GetEnvironment() == nullptr)
    HydroGuidanceCommands::SetEnvironment(&HydroGuidanceScreens::HydroSession::Instance().Environment());
}

int CreateCurveKind() { return HydroGuidance::ClampCurveKind(HydroGuidanceCommands::ReadIntSetting(HydroGuidanceCommands::kCreateCurve)); }

int CurveListKind(int kind) {
  // Kinds such as 0 or 2 fall back to tracks, so each value leads to a list.
  return kind == HydroGuidance::kPipeKind || kind == HydroGuidance::kBorderKind ? kind : HydroGuidance::kTrackKind;
}

std::vector<HydroGuidance::Curve>& CurveList(int kind) { return State().task.CurvesOfKind(CurveListKind(kind)); }

int EditedIndex() { return HydroGuidanceCommands::ReadIntSetting(HydroGuidanceCommands::PointFields::kTmpInd); }

HydroGuidance::Curve* EditedCurve(int kind) {
  auto& list = CurveList(kind);
  const int index = EditedIndex();
  // The pointer goes into a vector: fetch it again after curves are added or removed. With two
  // curves, index 2 or -1 gives null.
  return HydroGuidanceCommands::InRange(index, list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

const wchar_t* ByKind(int kind, const wchar_t* track, const wchar_t* pipe, const wchar_t* border) {
  if (kind == HydroGuidance::kPipeKind) return pipe;
  if (kind == HydroGuidance::kBorderKind) return border;
  return track;
}

void ShowStatusTitle(const std::wstring& text) {
  // With no status bar, or one without this interface, the cast gives null and the title is left
  // alone.
  if (auto* bar = dynamic_cast<IScreenStatusBar*>(GetStatusBar())) bar->SetTitle(eC_String(text));
}

std::wstring ListName(const std::wstring& name) { return name.empty() ? std::wstring(L"--") : name; }

}  // namespace HydroTaskEditing
