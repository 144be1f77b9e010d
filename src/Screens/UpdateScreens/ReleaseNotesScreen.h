#pragma once
// Screen 234: the releases of the field program. Each release is an entry of the language files
// in the context "Release Notes": its text is the line shown, its hint the note. The list is the
// help screens' question list, so picking a line hands "Release <line>" and the note to the answer
// screen (90) and opens it, as the FAQ does.

#include <memory>
#include <string>
#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class FaqQuestionsHelpers;

class ReleaseNotesScreen : public CKP4BaseScreen {
 public:
  explicit ReleaseNotesScreen(const ScreenCreateArgs& args);
  ~ReleaseNotesScreen() override;

  // The keys in the order shown.
  static const std::vector<std::wstring>& Keys();
  static std::wstring ReleaseTitle(const std::wstring& text) { return L"Release " + text; }

  FaqQuestionsHelpers& GetList() const { return *list_; }

 private:
  void AddReleaseNotes();

  std::unique_ptr<FaqQuestionsHelpers> list_;
};
