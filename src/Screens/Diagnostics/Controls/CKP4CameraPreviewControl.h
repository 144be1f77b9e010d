#pragma once
// The live picture of one camera sensor, a few times a second, drawn as a coarse grid of colour
// cells (enough to judge whether the sensor sees anything). It starts the camera when asked and
// stops it again when it goes; it takes neither taps nor the focus.

#include <array>
#include <cstdint>
#include <vector>

#include "Devices/Camera/processing/CameraSnapshot.h"
#include "GuiKit/Object/CGUIObject.h"

namespace Diagnostics {
namespace Controls {

class CKP4CameraPreviewControl : public CGUIObject {
 public:
  static constexpr int kColumns = 64;
  static constexpr int kRows = 48;
  static constexpr unsigned kPeriodMs = 200;
  using Colour = std::array<std::uint8_t, 3>;

  CKP4CameraPreviewControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                           int sensor);
  ~CKP4CameraPreviewControl() override;

  // False when the camera cannot be started; the control then stays dark.
  bool Start();
  void Stop();
  bool IsRunning() const { return running_; }
  // Grabs the newest frame into the cells; false when no frame came.
  bool Refresh();
  bool HasPicture() const { return !cells_.empty(); }
  // The cell's colour, row by row from the top left.
  const Colour& GetCell(int column, int row) const { return cells_[static_cast<std::size_t>(row * kColumns + column)]; }
  int GetSensor() const { return sensor_; }

  bool DoDraw() override;
  void DoAnimate(const eC_Value& tickFactor) override;

 private:
  int sensor_;
  bool running_ = false;
  CameraSnapshot frame_;
  std::vector<Colour> cells_;
};

}  // namespace Controls
}  // namespace Diagnostics
