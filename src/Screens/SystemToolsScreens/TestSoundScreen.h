#pragma once
// Screen 242 "Test Sounds": three music files of the program's "Sounds" folder to test the
// speaker; "Play" plays the chosen one, "Stop" and leaving the screen stop it.

#include <array>
#include <memory>
#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CGUITableModel;
class CKP4ButtonControl;
class CKP4PanelControl;

namespace SystemToolsScreens {

class TestSound : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 242;
  static constexpr std::array<const wchar_t*, 3> kFiles = {L"test_music_1.wav", L"test_music_2.wav",
                                                           L"test_music_3.wav"};

  explicit TestSound(const ScreenCreateArgs& args);
  ~TestSound() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnDeactivate() override;

  void Play();
  void Stop();
  // Chooses a row as a tap on it does.
  void Choose(int row);
  // The chosen file's path; empty before a row is chosen.
  std::wstring GetSelectedPath() const;
  CGUITableModel* GetTableModel() const { return tableModel_.get(); }
  // The program folder joined with "Sounds" and the name, with "/".
  static std::wstring SoundPath(const wchar_t* name);

 private:
  std::unique_ptr<CGUITableModel> tableModel_;
  CKP4PanelControl* panel_ = nullptr;
  int selectedRow_ = -1;
};

}  // namespace SystemToolsScreens
