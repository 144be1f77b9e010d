/*
 * IsEmpty looks for images or vertex lists, even lists without vertices; DrawTexts hands the texts
 * to the renderer in stored order.
 */
#include "PrimitiveBatch.h"

namespace Cartavel {

bool PrimitiveBatch::IsEmpty() const {
  if (!images.empty()) return false;
  for (const auto& lists : primitives)
    if (!lists.empty()) return false;
  return true;
}

void PrimitiveBatch::DrawTexts(IRender& render) const {
  for (const TextItem& item : texts) render.DrawText(item.position.x, item.position.y, item.text.c_str());
}

}  // namespace Cartavel
