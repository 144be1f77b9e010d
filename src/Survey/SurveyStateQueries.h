#pragma once
// The screens' questions about the survey: whether Start, Stop and End may be pressed, the
// precision and position of the current measurement, the way to a stake-out target, the texts
// of the position and of the point name, the distance to the base and the age of the correction
// link, the fixed base's reference position sent to the receiver, and the power table of the
// radio displays. None keeps state; every one answers its "nothing" value (false, NaN, empty or
// the placeholder text) when the receiver, the epoch or the solution is missing.

#include <string>

#include "Coordinates/CoordPoint.h"
#include "ReceiverData/Epochs/IEpochRecord.h"
#include "Utils/Text/Guid.h"

namespace SURVEY {

bool IsSurveyActive();
// Why a survey cannot start now, the first reason in this order; kNone when it can.
enum class StartRefusal {
  kNone,
  // The board has not taken up its work yet (or no longer works).
  kBoardNotWorking,
  // A survey runs, or a delayed or tilt start is armed.
  kSurveyActive,
  // The screens' start check (SurveyScreenHooks): the layer's system, the position's zone, the
  // fixed base's setup.
  kScreenCheck,
  // A line stake-out without both of its points.
  kStakeLineIncomplete,
};
StartRefusal GetStartRefusal();
// GetStartRefusal() == kNone.
bool CanStartSurvey();
bool CanStopSurvey();
bool CanEndSurvey();
bool IsPointSurvey();
bool HasRemeasureTarget();
bool SetRemeasureTarget(const GUID& id);

void GetCurrentRms(double& horizontal, double& vertical);
double GetCurrentPdop();
// Stake point types (7, 9): target minus position on the local plane; otherwise the action's
// coordinate of the kind.
CoordPoint& GetCurrentCoordinate(CoordPoint& out, int kind);
// Degrees clockwise from north towards the target.
double GetStakeAzimuth();
double GetStakeDistance();
bool GetDistanceToBase(double& distance);
// The first link record of the last epoch whose identifier character is 'D'.
bool GetLastLinkRecord(WQRM::DataLinkRecord& out);

std::wstring FormatCurrentPosition();
std::string GetCodeSuffix();
std::wstring GetPointNameWithCode();
// By type: the parcel name (2), the stake-out target's name (7, 9) and the offset task's title
// (12 to 14) as the screens hold them (SurveyScreenHooks), the point name with the stored count
// (11), else the point name.
std::wstring GetSurveyDisplayName();

// dBm 15 to 45 in milliwatts; 0 outside.
int DbmToMilliwatts(int dBm);

}  // namespace SURVEY

// The start command's step for the fixed base, kept beside the queries it shares the receiver
// access with.
namespace Commands {
namespace SurveyCommands {

// The position's phase-centre and reference-point positions written to the receiver as the
// fixed base's reference; true only when both writes succeeded.
bool SetReferencePositionToReceiver(const CoordPoint& position);

}  // namespace SurveyCommands
}  // namespace Commands
