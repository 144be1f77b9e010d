/*
 * Fills a factory with creators for a dozen sample settings of different types and families. A
 * creator takes no arguments: its default text, type and unit are template arguments, and it finds
 * the factory through a pointer shared by this file. RegisterSampleSettings sets that pointer, so
 * it has to run before a creator is called.
 */
#include "Settings/tests/SettingsTestKit.h"

namespace SettingsTest {
namespace {

// Not owned. The latest RegisterSampleSettings call decides which factory all the creators use,
// also those registered with an earlier one.
Settings::Factory::ISettingObjectFactory* factory = nullptr;

// A string literal cannot be a template argument, so the default texts are the named arrays below.
template <const wchar_t* Default, int Type, int Unit>
Settings::ISettingObjectBuilderBase* Value() {
  Settings::ISimpleSettingObjectBuilder* builder = factory->CreateSimple();
  builder->SetDefault(Default);
  builder->SetUnitKind(Unit);
  builder->SetValueType(Type);
  return builder;
}

const wchar_t kMetric[] = L"LENGTH_METRIC";
const wchar_t kOff[] = L"off";
const wchar_t kEmpty[] = L"";
const wchar_t kHeight[] = L"+7.2";

template <const wchar_t* Name>
Settings::ISettingObjectBuilderBase* DistanceItem() {
  return factory->CreateEnumItem(std::string("Stng/Units/Distance"), Name);
}
const wchar_t kFeet[] = L"LENGTH_US_FEET";
const wchar_t kCable[] = L"RG174/U";

Settings::ISettingObjectBuilderBase* CableItem() {
  // The parent is passed separately because the slash in the item's name makes it impossible to
  // read from the id.
  return factory->CreateEnumItem(std::string("Stng/Antenna/CableType"), kCable);
}

}  // namespace

Settings::Factory::ISettingObjectFactory* CurrentFactory() { return factory; }

void RegisterSampleSettings(Settings::Factory::ISettingObjectFactory* objects) {
  factory = objects;
  static const char* const ids[] = {"Stng/Units/Distance",
                                    "Stng/Units/Distance/LENGTH_METRIC",
                                    "Stng/Units/Distance/LENGTH_US_FEET",
                                    "Stng/Common/System/Debug",
                                    "Stng/Common/System/SettingsName",
                                    "Stng/Gnss/ASIC_Frequency",
                                    "Stng/Temporary/SaveRecallSetting/SettingName",
                                    "Stng/Survey/Comment",
                                    "Stng/Antenna/Height",
                                    "Stng/Antenna/CableType",
                                    "Stng/Antenna/CableType/RG174/U",
                                    "Stng/Communication/NetworkServices/tcp_server/settings/Password"};
  // The calls pair ids with creators by index, so an id inserted in the middle of the list shifts
  // all later ones. The default here is the name of the item ids[1], which therefore starts as the
  // selected one.
  objects->Register(ids[0], &Value<kMetric, Settings::kEnumerationValue, 0>);
  objects->Register(ids[1], &DistanceItem<kMetric>);
  objects->Register(ids[2], &DistanceItem<kFeet>);
  objects->Register(ids[3], &Value<kOff, Settings::kBooleanValue, 0>);
  objects->Register(ids[4], &Value<kEmpty, Settings::kTextValue, 0>);
  objects->Register(ids[5], &Value<kEmpty, Settings::kIntegerValue, 23>);
  objects->Register(ids[6], &Value<kEmpty, Settings::kTextValue, 0>);
  objects->Register(ids[7], &Value<kEmpty, Settings::kTextValue, 0>);
  objects->Register(ids[8], &Value<kHeight, Settings::kRealValue, 11>);
  objects->Register(ids[9], &Value<kCable, Settings::kEnumerationValue, 0>);
  objects->Register(ids[10], &CableItem);
  objects->Register(ids[11], &Value<kEmpty, Settings::kTextValue, 0>);
}

}  // namespace SettingsTest
