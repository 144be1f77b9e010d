#pragma once
// What the task-editing screens share (they register as settings-style screens,
// ScreenStyles::kSettings): texts translated in a screen's context, and the task object a screen works on,
// named by the kind in "CreateCurve" and the index in "TmpInd".
#include <string>
#include <vector>

#include "Guidance/Hydro/GuidanceState.h"
#include "Localization/TranslatedText.h"
#include "ScreenFramework/Manager/ScreenCreateArgs.h"

class CKP4BaseScreen;

namespace HydroTaskEditing {

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context);
// Without the hint: labels, headers and wait messages.
Localization::TranslatedText Label(const wchar_t* text, const wchar_t* context);

// The shared guidance state of the run.
HydroGuidance::GuidanceState& State();
// Installs the session's command environment when no screen has done so yet, so the editing
// screens work however they were reached.
void EnsureEnvironment();

// "CreateCurve" by the range rule (outside 0..5 reads as 0).
int CreateCurveKind();
// The kind a curve screen works on: pipes (4), borders (5), tracks for every other value.
int CurveListKind(int kind);
std::vector<HydroGuidance::Curve>& CurveList(int kind);
// "TmpInd"; -1 when it is no number.
int EditedIndex();
// The edited curve of the kind, null for a stale index.
HydroGuidance::Curve* EditedCurve(int kind);

// One of three texts by curve kind: pipe (4), border (5), track (any other).
const wchar_t* ByKind(int kind, const wchar_t* track, const wchar_t* pipe, const wchar_t* border);
// Puts the text into the status bar as it stands (the bar the screen manager filled from the title).
void ShowStatusTitle(const std::wstring& text);

// The name shown in a list: the name, or "--" when it is empty.
std::wstring ListName(const std::wstring& name);

}  // namespace HydroTaskEditing
