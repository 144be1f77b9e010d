#pragma once
// The steps the point commands share with the map controller's drawing record: the proposed name
// of the next point, the name stored for it, and the copy of a point model's values into the
// drawing's settings block.

#include <memory>
#include <string>

#include "Commands/MapCommands/MapCommandPorts.h"

namespace Commands {

// The settings block of the survey mode; null without a mode.
std::shared_ptr<SURVEY::ISurveySetting> GetSurveySettingOf(const std::shared_ptr<SURVEY::ISurveyAction>& mode);

// The values copied into a drawing's settings block.
struct PointAttributes {
  std::wstring pointName;
  std::wstring comment;
  const PointAttributeBlock* block = nullptr;
};

// Throws std::runtime_error "Unknown SurveySetting class" when the block is not a drawing's;
// copies nothing without a survey mode.
void FillDrawPolySetting(IDrawingRecord* record, const PointAttributes& attributes);
// The same copy into a given block (nothing without one), for a block that belongs to no mode.
void FillDrawPolySetting(const std::shared_ptr<SURVEY::ISurveySetting>& setting, const PointAttributes& attributes);
void StoreDrawingPointName(IDrawingRecord* record, const std::wstring& name);
std::wstring ProposeDrawingPointName(IDrawingRecord* record);

// The same steps between the drawing record and the relative-point model: its name and comment
// and its block copied, its name stored, the proposed name written into it.
void FillDrawPolySetting(IDrawingRecord* record, const RelativePointModel& model);
void StoreDrawingPointName(IDrawingRecord* record, const RelativePointModel& model);
void ProposeDrawingPointName(IDrawingRecord* record, RelativePointModel& model);

}  // namespace Commands
