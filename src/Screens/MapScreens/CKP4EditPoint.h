#pragma once
// Screen 195: one point of the current map as the edit point model holds it. Name, layer, code
// and comment are edited through bound settings; the position is typed in (screen 89) or shifted
// (screen 197); Previous and Next step through the listed points. Target and actual positions are
// shown in the layer's system, with their difference when the point has both. The model stores
// the edits when the screen is left.

#include <array>
#include <string>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Points/EditPointModel.h"

class CKP4LabelControl;

class CKP4EditPoint : public BaseScreenWithModel<SCREEN_MODEL::EditPointModel> {
 public:
  static constexpr int kScreenId = 195;
  static constexpr int kAntennaScreenId = 6;
  static constexpr int kCodeScreenId = 31;
  static constexpr int kEnterPositionScreenId = 89;
  static constexpr int kMovePointScreenId = 197;
  static constexpr int kPointDataScreenId = 444;

  // One block of the position area: three texts and whether they are shown.
  struct Block {
    bool valid = false;
    std::array<double, 3> values{};
    std::array<std::wstring, 3> texts;
  };
  // The blocks of the held point in its layer's system.
  struct Positions {
    Block target;
    Block actual;
    Block difference;
    std::wstring systemName;
  };

  explicit CKP4EditPoint(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }
  // The layer chosen on the screen goes into the model before the model stores the point.
  void OnDeactivate() override;
  void TakeLayerChoice();

  // Computed from the model's records; no point, no valid block.
  static Positions ComputePositions(SCREEN_MODEL::EditPointModel& model);
  // The point's first record in the layer's system, for the enter-position screen; 0, 0, 0.1 when
  // no conversion can be made. False, with nothing prepared, without a point or a record.
  static bool PrepareTypeIn(SCREEN_MODEL::EditPointModel& model);

  const Positions& GetPositions() const { return positions_; }
  const std::string& GetNameSetting() const { return nameSetting_; }
  const std::string& GetCommentSetting() const { return commentSetting_; }
  const std::string& GetLayerSetting() const { return layerSetting_; }

 private:
  // A caption and three values in the widths of the program's coordinate rows.
  void AddPositionRow(const wchar_t* caption, const Block& block);
  // The difference: a caption and three values, all a quarter wide.
  void AddBlock(const wchar_t* caption, const Block& block);

  Positions positions_;
  std::string nameSetting_;
  std::string commentSetting_;
  std::string layerSetting_;
};
