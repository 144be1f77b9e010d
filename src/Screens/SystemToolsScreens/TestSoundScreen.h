#pragma once
// Screen 242 "Test Sounds": three music files of the program's "Sounds" folder to test the
// speaker; "Play" plays the chosen one, "Stop" and leaving the screen stop it. The rows are read
// behind the "Reading files..." message once the screen has been drawn; each shows its file's
// full path as the device spells it and holds the path itself as its data.

#include <array>
#include <string>

#include "ScreenFramework/Manager/BaseListScreen.h"

class CKP4ButtonControl;

class TestSound : public BaseListScreen {
 public:
  static constexpr int kScreenId = 242;
  static constexpr std::array<const wchar_t*, 3> kFiles = {L"test_music_1.wav", L"test_music_2.wav",
                                                           L"test_music_3.wav"};

  explicit TestSound(const ScreenCreateArgs& args);
  ~TestSound() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnDeactivate() override;
  // "Play" and "Stop" carry no command: their clicks come up to the screen, which tells them
  // apart by the pressed object (the focused one for the action key).
  bool DoClick(eC_Value absX, eC_Value absY) override;

  void Play();
  void Stop();
  // Chooses a row as a tap on it does.
  void Choose(int row);
  // The path held by the chosen row; empty while no row is chosen.
  std::wstring GetSelectedPath() const;
  // The program folder joined with "Sounds" and the name, with "/".
  static std::wstring SoundPath(const wchar_t* name);

 private:
  void FillList();

  int selectedRow_ = -1;
  CKP4ButtonControl* play_ = nullptr;
  CKP4ButtonControl* stop_ = nullptr;
};
