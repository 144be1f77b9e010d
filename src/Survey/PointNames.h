#pragma once
// The names proposed for the next point and parcel, and the small survey queries of the screens.

#include <string>

#include "Utils/Text/Guid.h"

namespace SURVEY {

class ISurveyAction;

// How many map queries a search for a free name may make before it gives up.
constexpr int kMaxNameQueries = 2147483647;

// The decimal digits at the end of the name, as a digit string of any length, plus one ("1"
// appended when there are none). Leading zeros of the run are dropped: P007 -> P8, 0099 -> 100.
void IncrementName(std::wstring& name);
// Type 5 only: in mode 2 the name gets "t_" (once); in any other mode a leading "t_" goes.
std::wstring ApplyStopAndGoPrefix(const std::wstring& name, const ISurveyAction* action);
// The first name of the sequence from name that no point of the current map has (the name as far
// as the search got when kMaxNameQueries names are all taken).
std::wstring MakeUniquePointName(const std::wstring& name, const ISurveyAction* action);
// The stop-and-go prefix applied to the Name setting of the current survey type.
void ApplyPrefixToPointName();
// After a stored point: the prefix, then the Name setting advanced past every name the map
// already has (when the search gives up, the setting holds the name it got to).
void AdvancePointName();
// The same advance for a given name setting: what stores points outside a survey (the CoGo
// results) names them as the survey does.
void AdvancePointName(const std::string& nameSetting);
void IncrementPointName();
// Types 2 and 3: the ParcelName setting incremented once.
void AdvanceParcelName();
std::wstring GetCurrentPointName();
std::wstring GetCurrentComment();

int GetCurrentEpochCount();
int GetCurrentStoredCount();
int GetNextVertexNumber();
GUID NewObjectId();
// Measurements of the current action times the receiver's epoch interval, to the nearest second
// (halves upward).
int GetSurveyDuration();

}  // namespace SURVEY
