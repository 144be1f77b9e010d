#pragma once
// The elapsed seconds of the current survey that the action screen's timers show: taken from the
// running action (the epochs it counts for its duration times the receiver's epoch interval, to
// the nearest second)
// and kept in the model, so the last value stays shown after the survey stops. A stop-and-go
// survey that is moving counts 0.

namespace SCREEN_MODEL {

class CActionScreenModel;

// The epochs times the interval, to the nearest second (halves up); 0 where no 32-bit count
// holds the result.
int SurveyElapsedSeconds(int epochs, double intervalSeconds);

// Stores the running survey's elapsed seconds in the model (nothing without a started survey)
// and answers the model's value.
int UpdateSurveyElapsedSeconds(CActionScreenModel& model);

}  // namespace SCREEN_MODEL
