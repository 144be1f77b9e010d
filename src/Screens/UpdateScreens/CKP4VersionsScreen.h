#pragma once
// Screen 392: the versions of the device's boards, modems, operating system and program on one
// page of eighteen cells. They are read anew at every visit while a "Reading versions..." box
// covers the screen; an empty answer leaves its cell as it was.

#include <functional>
#include <map>
#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ValueButtonControl;

// Where each cell's text comes from; an unset source gives nothing.
struct VersionSources {
  std::function<std::wstring()> programVersion;
  std::function<bool()> hiddenModeOn;
  std::function<int()> updateLevel;
  std::function<std::string()> kernelRelease;
  std::function<int()> radioModemType;
  // By cell id: the device texts as they come (1, 2, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17).
  std::map<int, std::function<std::wstring()>> device;

  // The running program's: its version, the hidden-mode record, uname and the device manager.
  static VersionSources Program();
};

class CKP4VersionsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kCellCount = 18;

  explicit CKP4VersionsScreen(const ScreenCreateArgs& args);
  ~CKP4VersionsScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool DoDraw() override;

  // The log line first, then the text unless it is empty.
  void SetVersion(int id, const std::wstring& text);
  void SetVersion(int id, const std::string& text);
  void SetVersion(int id, const wchar_t* text);
  void ReadVersions();

  CKP4ValueButtonControl* GetCell(int id) const;
  // Sources for the screens built after the call (tests, the gallery); empty: the program's.
  static void SetSources(std::function<VersionSources()> maker);

 private:
  void AddVersionRow(int id, const std::wstring& caption);

  std::map<int, CKP4ValueButtonControl*> cells_;
  VersionSources sources_;
};
