// The note's output control over a buffer of the test's own: where its cursor bar stands.

#include <string>
#include <vector>

#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Screens/Keyboard/Screens/CKP4MultilineOutputControl.h"
#include "Screens/Keyboard/tests/screens/KeyboardScreenFixture.h"
#include "Settings/Views/SettingView.h"

namespace {

using KP4Keyboard::CKP4TextBuffer;
using KP4Keyboard::CKP4TextFragment;

class OutputControlsTest : public KeyboardScreenTest {
 protected:
  // The x of the cursor bar drawn for the buffer; -1 when none was drawn.
  int BarX(KP4Keyboard::CKP4BaseOutputControl& output, const CKP4TextBuffer& buffer) {
    output.SetTextBuffer(&buffer);
    output.RestartCursor();  // shown steadily, whatever the blink
    gfx_->ClearCalls();
    EXPECT_TRUE(output.DoDraw());
    output.SetTextBuffer(nullptr);
    const std::string bar = "BlitImgExt " + std::to_string(IMG_CONTROLS_KEYBOARD_BLACKCURSOR) + " ";
    for (const std::string& line : gfx_->GetCalls())
      if (line.rfind(bar, 0) == 0) return std::stoi(line.substr(bar.size()));
    return -1;
  }
};

TEST_F(OutputControlsTest, TheNotesCursorStandsAtItsCharacterIndexWhicheverFragmentHoldsIt) {
  auto* fonts = new CFntWrapRecorder(gfx_);
  CFntWrap::SetInstance(fonts);
  for (const int font : {19, 21, 22, 24})
    fonts->LoadFont(FontResource_t{font}, "font.ttf", unsigned(font), 0);
  Settings::SettingViewPtr view(new Settings::SettingView());
  view->SetKind(Settings::kMultilineTextView);
  view->SetCaption(L"Setup name");
  ASSERT_TRUE(SetKeyboardEditorForSetting(Settings::GetObjectById("Stng/Setup/SetupName"), view));
  manager_->SwitchToScreen(174, nullptr, 0);
  RunUntilIdle();
  ASSERT_NE(Keyboard(), nullptr);
  auto* output = dynamic_cast<KP4Keyboard::CKP4MultilineOutputControl*>(Keyboard()->GetOutputControl());
  ASSERT_NE(output, nullptr);

  CKP4TextBuffer buffer;
  buffer.Reset(18);
  CKP4TextFragment caption;
  caption.text = L"Ab: ";
  caption.countCharacters = true;  // four cells
  CKP4TextFragment text;
  text.text = L"hello world";
  text.editable = true;
  buffer.Append(caption);
  buffer.Append(text);
  buffer.cursor = 3;
  buffer.current = 1;
  const int inText = BarX(*output, buffer);
  ASSERT_GE(inText, 0);
  EXPECT_EQ(inText, int(output->GetAbsRect().x1) + 6 + (3 + 4) * 18 - 1) << "column 3 after the caption's cells";
  // The layout starts from the cursor's index whichever fragment holds it.
  buffer.current = 0;
  EXPECT_EQ(BarX(*output, buffer), inText);
  CFntWrap::DeleteInstance();
}

}  // namespace
