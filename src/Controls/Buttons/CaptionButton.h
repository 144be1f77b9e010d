#pragma once
// The inner kit button of the button-like controls: it covers the control, carries the command
// and the caption (from the text indent, as wide as the control less both indents, in the
// normal text style) and never leaves for a sibling with the arrow keys (the grid links the
// controls themselves).

#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Wrappers/KitControls.h"

CKP4Button* MakeCaptionButton(CKP4BGContainer& owner);
// Lays the caption out again for the owner's current width.
void LayOutCaption(CKP4BGContainer& owner, CKP4Button& button);

// What a button control mirrors of an IShownCommand: greyed out exactly while it cannot run, the
// caption and hint of a non-empty command caption; then a redraw. Other commands change nothing.
void MirrorCommand(CKP4BGContainer& control, const CGUICommandPtr& command);
