/*
 * Keeps the current input media in one atomic slot, where each exchange hands the replaced pointer
 * to a single caller for deletion.
 */
#include "GuiKit/Input/CGUIInputMedia.h"

std::atomic<CGUIInputMedia*>& CGUIInputMedia::InstanceSlot() {
  static std::atomic<CGUIInputMedia*> slot{nullptr};
  return slot;
}

void CGUIInputMedia::SetInstance(CGUIInputMedia* media) {
  CGUIInputMedia* old = InstanceSlot().exchange(media);
  // Installing the current media again must not delete it.
  if (old != media) delete old;
}

void CGUIInputMedia::DeleteInstance() { delete InstanceSlot().exchange(nullptr); }
