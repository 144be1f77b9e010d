/*
 * Stands in for the program's screen models when map commands run in a test. Names set by a
 * command go into two models in the test's storage, and the keyboard gets a converter over the
 * edited one, so a test can compare what was typed with what was there before. The remaining calls
 * store a plain value, return an empty one or do nothing.
 */
#pragma once
// The name editor's part of the map commands' screen models over a test's model storage: the
// edited and the earlier name and abbreviation in their two models, and the keyboard's converter
// over the edited pair, as the program's models give them. The other parts hold plain values.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Commands/MapCommands/MapCommandPorts.h"
#include "KeyboardCore/Converters/CKP4NameAndAbbreviationConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Holders/NameAndAbbreviationModel.h"

namespace MapListTest {

class NameEditorModels : public Commands::IMapScreenModels {
 public:
  // Keeps a reference, so the storage must live as long as commands and tests use this object.
  explicit NameEditorModels(ModelStorage& storage) : storage_(storage) {}

  SCREEN_MODEL::NameAndAbbreviationModel* Edited() {
    // Looked up in the storage on each call, so a test and the commands work on the same model.
    return SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::NameAndAbbreviationModel>(storage_);
  }
  SCREEN_MODEL::OldNameAndAbbreviationModel* Old() {
    return SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::OldNameAndAbbreviationModel>(storage_);
  }

  void SetEditedNames(const std::wstring& name, const std::wstring& abbreviation) override {
    Edited()->SetName(name);
    Edited()->SetAbbreviation(abbreviation);
  }
  std::wstring GetEditedName() override { return *Edited()->GetName(); }
  std::wstring GetEditedAbbreviation() override { return *Edited()->GetAbbreviation(); }
  void SetOldNames(const std::wstring& name, const std::wstring& abbreviation) override {
    Old()->SetName(name);
    Old()->SetAbbreviation(abbreviation);
  }
  std::wstring GetOldName() override { return *Old()->GetName(); }
  void SetNameKeyboardArgs(const CGUICommandPtr& okCommand) override {
    auto converter = std::make_shared<KP4Keyboard::CKP4NameAndAbbreviationConverter>();
    // The converter is given the edited model's own value holders, not copies of the texts, so
    // typed text can reach that model. The earlier names are left out and stay as they were.
    converter->SetTargets(Edited()->GetName(), Edited()->GetAbbreviation());
    KeyboardEditorArgs editor;
    editor.converter = converter;
    editor.okCommand = okCommand;
    SetKeyboardEditorArgs(editor);
  }

  // The id is kept for a test to read; the position is dropped.
  void SetSelectedObject(const GUID& id, const std::array<double, 3>&) override { selected = id; }
  // An all-zero id stands for no selection, which is also the value at the start.
  void ClearSelectedObjectId() override { selected = GUID{}; }
  GUID GetSelectedObject() override { return selected; }
  CoordPoint GetCurrentCoordinate() override { return CoordPoint(); }
  GUID GetEditPointId() override { return editPoint; }
  void SetEditPointId(const GUID& id) override { editPoint = id; }
  void ClearActionScreenObject() override {}
  std::vector<GUID> GetPointIds() override { return {}; }
  void SetCurrentMapName(const std::wstring& name) override { currentMapName = name; }
  // There is no add-point model here, so a command that needs one cannot be run over this class.
  Commands::AddPointModel* GetAddPointModel() override { return nullptr; }
  Commands::RelativePointModel& GetRelativePointModel() override { return relative; }
  void SetEnterPosition(const Commands::EnterPositionRecord&) override {}
  void SetEnterPositionApplyHandler(std::function<void(const Commands::EnterPositionRecord&)>) override {}
  CoordPoint LoadCoordinateFromEnterPositionSettings() override { return CoordPoint(); }
  void PrepareAddPolyModel(const std::wstring&, const std::shared_ptr<Commands::IDrawingRecord>&) override {}

  GUID selected{};
  GUID editPoint{};
  std::wstring currentMapName;
  Commands::RelativePointModel relative;

 private:
  ModelStorage& storage_;
};

}  // namespace MapListTest
