#include "Controls/Items/WidthMeasuredItems.h"

// Out of line so that the item family has one home for its type information.
CKP4WidthMeasuredItem::~CKP4WidthMeasuredItem() = default;
