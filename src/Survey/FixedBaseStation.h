#pragma once
// The fixed base (10): establishes the base's reference position, by averaging epochs until the
// base-position screen takes the average, or from a position the user gave, and stores it as a
// point. Sending it to the receiver is the survey commands' part.

#include "Survey/AveragingActions.h"

namespace SURVEY {

class SurveyFixedBaseStation : public BaseSurveyWithAveraging {
 public:
  explicit SurveyFixedBaseStation(int type) : BaseSurveyWithAveraging(type) {}

  void ResetReference();
  bool HasReference() const;
  CoordPoint GetReference() const;
  // A given position: shown as the result and stored at every start.
  void SetReference(const CoordPoint& point);
  // The current average becomes the reference and is stored.
  void TakeAveragedReference();
  bool StoreReference();
  bool IsMeasured() const;

 protected:
  // A clear keeps the reference and the average.
  void OnClear() override {}
  void OnStart() override;
  void OnStop() override;
  bool OnCoordinate(const CoordPoint& point, int dataKind) override;

 private:
  CoordPoint reference_;
  int measure_ = 1;
};

}  // namespace SURVEY
