#pragma once
// The left button column of the hydro action screen: orientation, layout, free move, scale to
// fit, measuring, the 2D/3D view, show all and hiding objects.

#include "Screens/Bases/GuidancePanels/GuidancePanelBase.h"

class CKP4BaseScreen;

class CKP4HGControlPanelLeft : public GuidancePanelBase {
 public:
  static constexpr int kViewButton = 5;
  // Adds the eight buttons to the builder's grid, left-aligned, and arranges it.
  void Init(CKP4BaseScreen& owner, ScreenBuilder& screenBuilder);
  // The view button offers the other view: 3D in the plan view (0), 2D in the 3D view (1).
  void ShowViewMode(int view);
};
