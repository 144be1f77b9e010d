#pragma once
// The wait cursor of the network screens: the kit's waiting animation in the middle of the
// screen while the screen's blocking network or radio work runs (a caster's table, a scan, an
// inquiry, a join, a pairing). It takes neither focus nor taps, so the buttons beneath it
// ("Cancel") stay usable, and it animates only while shown.

class CGUICompositeObject;
class CKP4Waiting;

namespace NetworkScreens {

class WaitIndicator {
 public:
  // Made hidden as the screen's child, over the controls made before it.
  void Add(CGUICompositeObject& screen);
  void Show(bool shown);
  bool IsShown() const;
  // "on" or "off", for the screens' automation properties.
  const char* StateText() const { return IsShown() ? "on" : "off"; }

 private:
  CKP4Waiting* waiting_ = nullptr;  // owned by the screen
};

}  // namespace NetworkScreens
