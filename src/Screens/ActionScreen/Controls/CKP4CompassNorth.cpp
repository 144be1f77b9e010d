#include "Screens/ActionScreen/Controls/CKP4CompassNorth.h"

#include <cmath>

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Screens/ActionScreen/Map/DeviceOrientation.h"
#include "Screens/ActionScreen/Map/BaseASMapControl.h"
#include "Utils/OpenGL/OglHelpers.h"
#include "Utils/OpenGL/OglStateStack.h"

namespace ActionScreen {

float NorthArrowAngle(double heading) { return std::isnan(heading) ? 0.0f : -static_cast<float>(heading); }

CKP4CompassNorth::CKP4CompassNorth(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                   eC_Value height, ImageResource_t image)
    : CGUICompositeObject(parent, x, y, width, height), image_(image), claim_(image) {
  SetClickThrough(true);
  CGUITimer::Instance().AddAnimationCallback(this, kTickMs);
  UpdateAngle();
}

CKP4CompassNorth::~CKP4CompassNorth() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4CompassNorth::UpdateAngle() { angle_ = NorthArrowAngle(ReadDeviceHeading()); }

void CKP4CompassNorth::DoAnimate(const eC_Value&) {
  UpdateAngle();
  InvalidateArea();
}

bool CKP4CompassNorth::DoDraw() {
  auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  const unsigned texture = gl != nullptr ? gl->GetTextureID(image_) : 0;
  if (texture == 0) return false;
  // The picture is loaded with its first texture: its size is known from then on.
  imageWidth_ = gl->GetImgWidth(image_);
  imageHeight_ = gl->GetImgHeight(image_);
  const double centreX = GetAbsXPos() + GetWidth() / 2, centreY = GetAbsYPos() + GetHeight() / 2;
  const double direction = (angle_ - 90.0) * M_PI / 180.0;
  const double radius = 0.52 * GetWidth();
  // The image's top edge stands on the circle, the image reaching in towards the centre, its
  // top pointing away from the centre: upright at the top for heading 0.
  const double ux = std::cos(direction), uy = std::sin(direction);  // outwards
  const double vx = -uy, vy = ux;                                   // the image's rows
  const double topX = centreX + ux * radius, topY = centreY + uy * radius;
  const double halfWidth = imageWidth_ / 2.0, h = imageHeight_;
  // Corners top-left, top-right, bottom-right, bottom-left of the image.
  const float xy[] = {
      static_cast<float>(topX - vx * halfWidth),          static_cast<float>(topY - vy * halfWidth),
      static_cast<float>(topX + vx * halfWidth),          static_cast<float>(topY + vy * halfWidth),
      static_cast<float>(topX + vx * halfWidth - ux * h), static_cast<float>(topY + vy * halfWidth - uy * h),
      static_cast<float>(topX - vx * halfWidth - ux * h), static_cast<float>(topY - vy * halfWidth - uy * h)};
  const CGfxWrapGL::GLImage& record = *gl->GetImageSlot(image_);
  const float s = static_cast<float>(imageWidth_) / record.textureWidth;
  const float t = static_cast<float>(imageHeight_) / record.textureHeight;
  const float st[] = {0, 0, s, 0, s, t, 0, t};
  gl->SetForegroundColor(255, 255, 255, 255);
  gl->DrawTextureVertices(texture, GL_TRIANGLE_FAN, xy, st, 4);
  return false;
}

}  // namespace ActionScreen
