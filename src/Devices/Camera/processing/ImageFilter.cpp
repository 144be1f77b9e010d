/*
 * Bridges CameraImage objects to the raw-pixel operators that derived filters implement.
 */
#include "Devices/Camera/processing/ImageFilter.h"

int CImageFilter::Apply(CameraImage& input, CameraImage* output, int& channels) {
  std::uint8_t* destination = nullptr;
  // An output that is the input itself counts as in place: destination stays null and the format
  // is left alone.
  if (output != nullptr && output != &input) {
    output->CopyFormat(input);
    output->SetSensorFlag(input.SensorFlag());
    output->SetFrameNumber(input.FrameNumber());
    destination = output->Pixels();
  }
  unsigned width = static_cast<unsigned>(input.Width());
  unsigned height = static_cast<unsigned>(input.Height());
  unsigned stride = static_cast<unsigned>(input.Stride());
  return ApplyToPixels(input.Pixels(), destination, width, height, stride, channels);
}
