#pragma once
// The action screen's model lives with the screen models, where the delayed start reaches it too.

#include "ScreenModel/Action/ActionModelAccess.h"
