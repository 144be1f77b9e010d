// Gives the status bar's "Current Settings" screen its content: the summary of the Fn group in
// use, laid out while the screen is built.

#include "Screens/FnSummary/SummaryBuilder.h"
#include "Screens/StatusScreens/CKP4StatusBarActionScreen.h"

namespace FnScreen {
namespace {

const bool installed = CKP4StatusBarActionScreen::SetSummaryBuilder(
    [](ScreenBuilder& builder, const StylesGen::IStyle* style, int index) {
      if (!style) return;
      SummaryBuilder(builder, *style).BuildAll(index);
    });

}  // namespace
}  // namespace FnScreen

bool CurrentSettingsSummaryInstalled() { return FnScreen::installed; }
