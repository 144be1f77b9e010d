#pragma once
// Screen 57 "Compound System": the viewed system's name, related geodetic system, projection
// with its parameters and information source, then buttons for its height system and geoid (not
// for an earth-centred system) and its datum transformation, and "Add to Favorites" in the middle
// of the bottom line, which needs a chosen transformation. Back follows the group path, not the
// history.

#include <cstdint>
#include <string>
#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4IconButtonControl;

class CKP4CompoundSystemScreen : public CKP4BaseScreen {
 public:
  explicit CKP4CompoundSystemScreen(const ScreenCreateArgs& args);
  ~CKP4CompoundSystemScreen() override;

  void OnActivate() override;
  void OnDeactivate() override;

  void CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) override;

  CKP4IconButtonControl* GetHeightSystemButton() const { return heightSystem_; }
  CKP4IconButtonControl* GetGeoidButton() const { return geoid_; }
  CKP4IconButtonControl* GetTransformationButton() const { return transformation_; }
  // In the bottom line while the screen is shown; null otherwise.
  CKP4ButtonControl* GetAddButton() const { return add_; }
  // The texts of the description rows, caption and value(s) joined, in order.
  const std::vector<std::wstring>& GetRowTexts() const { return rows_; }

 private:
  // The first `valueLabels` values take the value template, the rest the caption's.
  void AddRow(const wchar_t* caption, const std::vector<std::wstring>& values, std::size_t valueLabels = SIZE_MAX);
  void RemoveAddButton();

  CKP4IconButtonControl* heightSystem_ = nullptr;
  CKP4IconButtonControl* geoid_ = nullptr;
  CKP4IconButtonControl* transformation_ = nullptr;
  CKP4ButtonControl* add_ = nullptr;
  std::vector<std::wstring> rows_;
};
