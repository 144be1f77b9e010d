#pragma once
// A box that, while it shows, stands in front of the controls beneath it and hides whatever lies
// inside its area (the main window's message box, a test screen's lock box). Readers of a drawn
// frame, such as the layout check, take what lies under it as not seen.

class IBoxInFront {
 public:
  virtual ~IBoxInFront() = default;
};
