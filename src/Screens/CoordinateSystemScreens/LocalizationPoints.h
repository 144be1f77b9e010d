#pragma once
// What the localization screens share: the points of one map layer as pairing candidates, the
// identical point made from two candidates, the automatic pairing and the fit of the parameters.
// GUI thread (the map commands run synchronously).

#include <string>
#include <vector>

#include "Coordinates/CoordPoint.h"
#include "ScreenModel/CoordSystems/LocalizationModel.h"
#include "Utils/Text/Guid.h"

namespace Localizing {

using IdenticalPointCandidate = SCREEN_MODEL::IdenticalPointCandidate;
using CandidateList = std::vector<IdenticalPointCandidate>;

// The point objects of a layer of the current map, ordered by name, each from its first
// coordinate record; a layer the current map does not hold gives an empty list.
int ReadLayerPoints(const GUID& layerId, CandidateList& list);

inline SCREEN_MODEL::IdenticalPoint MakeIdenticalPoint(const IdenticalPointCandidate& local,
                                                       const IdenticalPointCandidate& wgs) {
  return SCREEN_MODEL::IdenticalPoint(local, wgs);
}

// Pairs the candidates of the two layers by their geometry. The identical points already in the
// model steer the matching (as known partners); when it pairs anything, its pairs replace them
// all; a pair made again of the same two points keeps its use flags. One point in each layer
// makes the one identical point. Returns the number of identical points.
int AutoPairIdenticalPoints(SCREEN_MODEL::LocalizationModel& model, const CandidateList& wgs, const CandidateList& local);

// The outcome of a fit: kFitDone, kNoIdenticalPoints or the fit's own (negative) result.
constexpr int kFitDone = 0;
constexpr int kNoIdenticalPoints = 1;

// The least-squares fit of the model's identical points (WGS 84 source, local plane target).
// Success writes the residuals and the parameter block and sets parametersValid; any failure
// leaves both as they were with parametersValid false.
int FitParameters(SCREEN_MODEL::LocalizationRecord& data);

// The message of a failed fit, translated in the given context; empty for kFitDone.
std::wstring FitFailureText(int result, const wchar_t* context);

}  // namespace Localizing
