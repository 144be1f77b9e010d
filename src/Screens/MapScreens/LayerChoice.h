#pragma once
// The layer row of the point screens: a choice setting over the current map's layers (item names
// the layers' identity texts, captions their names). The settings helpers fill it from the map
// queries; where the program installed none the layers are read through the map access.

#include <string>

#include <boost/uuid/uuid.hpp>

namespace MapScreenStuff {

// The setting's id ("" when no settings model exists), its choice showing `layer`, or keeping
// the choice it holds when `keepChoice` is set and it holds one.
std::string MakeLayerChoice(const std::string& name, const boost::uuids::uuid& layer, bool keepChoice);
// The chosen layer's name; the bare value when the choice lists no such layer.
std::wstring ChosenLayerName(const std::string& settingId);

}  // namespace MapScreenStuff
