/*
 * Moves image claims from one id to another at the resource manager.
 */
#include "GuiKit/Controls/ImageClaim.h"

#include "GuiKit/Resources/CGUIResourceManager.h"

void ImageClaim::Set(ImageResource_t id) {
  CGUIResourceManager& resources = CGUIResourceManager::Instance();
  resources.RequestImageResource(id);
  resources.FreeImageResource(id_);
  // Stored last, since the release above still needs the old id.
  id_ = id;
}

void SetStateImages(StateImages& claims, const ImageResource_t (&ids)[5]) {
  for (std::size_t i = 0; i < claims.size(); ++i) claims[i].Set(ids[i]);
}
