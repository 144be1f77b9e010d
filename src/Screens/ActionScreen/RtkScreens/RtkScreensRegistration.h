#pragma once
// Registration of the RTK engine screens 236 "RTK V6" and 235 "CSS".

namespace ActionScreen {

bool RtkScreensRegistered();

}  // namespace ActionScreen
