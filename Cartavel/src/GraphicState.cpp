#include "GraphicState.h"

#include "CartavelObjectBase.h"
#include "MapViewer.h"
#include "Utils/Colours/NamedColors.h"

#include <boost/functional/hash.hpp>

namespace Cartavel {

std::uint32_t PackArgb(const RgbaColour& colour) {
  const unsigned char bytes[4] = {colour.red, colour.green, colour.blue, colour.opacity};
  return Util::ReadRgbaAsArgb(bytes);
}

IImageHandle* GraphicState::NormalisedImage() const {
  if (image == nullptr || image->IsEmpty()) return nullptr;
  return image;
}

void GraphicState::Apply(const CartavelObjectBase& owner) const {
  IRender& render = owner.GetRender();
  if (useViewMatrix) {
    // Shapes hand their vertices relative to the viewer's origin (floats keep their precision
    // near it), so the origin goes back in before the map-to-screen transform; composed in
    // double, the float matrix then holds only the small offset of the centre from the origin.
    MapViewer& viewer = owner.GetMapViewer();
    const PointD origin = viewer.GetOrigin();
    const nv::matrix4<float> matrix =
        (viewer.GetMapToScreenMatrix() * nv::matrix4<double>::Translation(origin.x, origin.y, 0.0)).Cast<float>();
    render.MultMatrix(matrix.m);
  }
  render.SetColor(PackArgb(colour));
  render.SetPointSize(static_cast<float>(pointSize));
  render.SetLineWidth(static_cast<float>(lineWidth));
  render.SetImage(image);
}

void GraphicState::ApplyText(IRender& render) const {
  render.SetFont(font);
  render.SetTextColor(PackArgb(colour));
}

bool GraphicState::operator==(const GraphicState& o) const {
  return PackArgb(colour) == PackArgb(o.colour) && pointSize == o.pointSize && useViewMatrix == o.useViewMatrix &&
         lineWidth == o.lineWidth && font == o.font && NormalisedImage() == o.NormalisedImage();
}

std::size_t GraphicStateHash::operator()(const GraphicState& s) const {
  std::size_t seed = 0;
  boost::hash_combine(seed, PackArgb(s.colour));
  boost::hash_combine(seed, s.pointSize);
  boost::hash_combine(seed, s.useViewMatrix ? 1 : 0);
  boost::hash_combine(seed, s.lineWidth);
  boost::hash_combine(seed, s.font);
  boost::hash_combine(seed, s.NormalisedImage());
  return seed;
}

}  // namespace Cartavel
