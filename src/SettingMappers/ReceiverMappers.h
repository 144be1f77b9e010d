#pragma once
// The mappers that carry GNSS settings to the receiver: one named mapper per setting of the GNSS
// board and advanced GNSS groups (each calling the one ReceiverParameters operation that fits),
// the mounting-method and antenna-height mappers, the two antenna-calibration mappers and the
// twelve port-logging mappers. Every one reads its values when it runs; a receiver that is absent
// or not connected, a value that is not a number and a refused command are logged once and leave
// the setting as it is.

#include <cstddef>
#include <string>
#include <vector>

#include "Settings/Interfaces/ISettingMapperFactory.h"

namespace SettingMappers {

enum class ReceiverGroup { Board, Advanced };

// One registration: the setting id, the mapper's name, what it does to the receiver.
struct ReceiverRegistration {
  const char* id;
  const char* mapper;
  const char* operation;
  Settings::SettingMapperCreator creator;
  // A mapper registered for several settings runs at the receiver start through its first
  // setting only, so its commands are sent once; the others select it on a change alone.
  bool changeOnly = false;
  // Runs on the calling thread instead of the quick-task queue: the program's own parameters of
  // the command port's model, which the pole correction of every epoch reads, are in place before
  // the receiver's start goes on (and with it the first survey), not after the board's queue.
  bool atOnce = false;
};

std::vector<ReceiverRegistration> ReceiverRegistrations(ReceiverGroup group);

// "Moving" 2, "Stationary" 0; any other text the moving code.
int DynamicsCodeFromName(const std::wstring& name);
// The tracking-loop presets "Very Slow" 0 ... "Very Fast" 4, the board's bandwidth codes; any
// other text -1.
int TrackingLoopsCodeFromName(const std::wstring& name);
// "Low" 0, "Medium" 1, "High" 2; any other text -1.
int FixLevelFromName(const std::wstring& name);

}  // namespace SettingMappers
