#pragma once
// The model storage of a process in which the program installed none (screen tests, the gallery).
// Its models keep the setting objects of the settings model they were made under, so every
// settings model set up gets a storage of its own; the earlier ones stay, unused, to the
// process's end, since a screen made under the old model may still hold its model.

#include "ScreenModel/Core/ModelStorage.h"

ModelStorage& GetOwnModelStorage();
