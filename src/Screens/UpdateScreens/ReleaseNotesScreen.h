#pragma once
// Screen 234: the releases of the field program. Each release is an entry of the language files
// in the context "Release Notes": its text is the line shown, its hint the note. Picking a line
// hands "Release <line>" and the note to the answer screen (90) and opens it.

#include <functional>
#include <string>
#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;

class ReleaseNotesScreen : public CKP4BaseScreen {
 public:
  struct Note {
    std::wstring text;
    std::wstring hint;
  };
  // Who shows a picked note: the title and the body. By default, and after an empty sink, the
  // answer screen's model.
  using AnswerSink = std::function<void(const std::wstring& title, const std::wstring& body)>;

  explicit ReleaseNotesScreen(const ScreenCreateArgs& args);

  // The keys in the order shown.
  static const std::vector<std::wstring>& Keys();
  static void SetAnswerSink(AnswerSink sink);
  static std::wstring ReleaseTitle(const std::wstring& text) { return L"Release " + text; }

  const std::vector<Note>& GetNotes() const { return notes_; }
  const std::vector<CKP4ButtonControl*>& GetButtons() const { return buttons_; }
  // Hands the note on and switches to the answer screen.
  void Pick(std::size_t index);

 private:
  void AddReleaseNotes();

  std::vector<Note> notes_;
  std::vector<CKP4ButtonControl*> buttons_;
};
