#pragma once
// The favourites operations of the coordinate-system screens, over the coordinate-systems
// manager: add the viewed compound system, select one, delete one, and take over the systems of
// the map database's global list.

#include <memory>

#include "Commands/BasicCommand.h"
#include "GuiKit/Commands/CGUICommand.h"

class CoordinateSystemsManager;

namespace CoordSystemScreens {
// The program's manager, or the one a test or tool installed.
CoordinateSystemsManager* GetManager();
void UseManager(CoordinateSystemsManager* manager);
}  // namespace CoordSystemScreens

// Writes the viewed system with its height system and chosen transformation as a favourite (not
// without a transformation), then opens the favourites.
class CKP4AddToFavoriteCommand : public CGUICommand {
 public:
  void Do() override;
};

using SharedRow = std::shared_ptr<int>;

class CKP4FavoriteCommand : public Commands::BasicCommand {
 public:
  explicit CKP4FavoriteCommand(SharedRow row) : row_(std::move(row)) {}
  void Execute() override;

 private:
  SharedRow row_;
};

class CKP4DeleteFavoriteCommand : public Commands::BasicCommand {
 public:
  explicit CKP4DeleteFavoriteCommand(SharedRow row) : row_(std::move(row)) {}
  bool CanExecute() override;
  void Execute() override;

 private:
  SharedRow row_;
};

// Takes over the map data's coordinate systems: known favourites get the map's script, new ones
// are added selected, so the last one added is the selected favourite.
class UpdateFavoriteCommand : public Commands::BasicCommand {
 public:
  void Execute() override;
};
