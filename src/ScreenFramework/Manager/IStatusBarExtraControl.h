#pragma once
// What a screen asks of the main window's top status bar to put a control of its own into the
// bar (the action screen's survey title) and to hide or show the bar's own title. A status bar
// that does not implement it takes no control.

class CGUIObject;

class IStatusBarExtraControl {
 public:
  // The bar takes ownership of the control and destroys the one it held before; null only
  // destroys that one.
  virtual void SetExtraControl(CGUIObject* control) = 0;
  virtual CGUIObject* GetExtraControl() const = 0;
  virtual void ShowTitleAndBackground() = 0;
  virtual void HideTitleAndBackground() = 0;

 protected:
  ~IStatusBarExtraControl() = default;
};
