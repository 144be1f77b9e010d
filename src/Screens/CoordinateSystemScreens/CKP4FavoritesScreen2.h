#pragma once
// Screen 92 "Favorites": the favourite coordinate systems of the coordinate-systems manager.
// Select makes the chosen one current and returns to the screen that asked for a system; Delete
// and Update ask first; Add leads to the catalogue (screen 61). The list opens on its first row.

#include "Screens/CoordinateSystemScreens/FavoriteCommands.h"
#include "Screens/CoordinateSystemScreens/IconListScreen.h"

class CKP4ButtonControl;

class CKP4FavoritesScreen2 : public IconListScreen {
 public:
  explicit CKP4FavoritesScreen2(const ScreenCreateArgs& args);

  virtual void FillTable();
  // The base screen's objects, then each row of the list as "Cell:" and the name it shows, so
  // that automation picks a system by its name; a name shown twice keeps its first row.
  void CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) override;
  const SharedRow& GetSelectedIndex() const { return selected_; }
  CKP4ButtonControl* GetSelectButton() const { return select_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }
  CKP4ButtonControl* GetAddButton() const { return add_; }
  CKP4ButtonControl* GetUpdateButton() const { return update_; }

 private:
  SharedRow selected_;
  CKP4ButtonControl* select_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
  CKP4ButtonControl* add_ = nullptr;
  CKP4ButtonControl* update_ = nullptr;
};
