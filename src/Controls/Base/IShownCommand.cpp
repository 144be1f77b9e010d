/*
 * Gives a command's second, third or fourth image, or its first where that is 0: GetImage2 0 and
 * GetImage 7 give 7.
 */
#include "Controls/Base/IShownCommand.h"

namespace {

int ImageOrFirst(IShownCommand& command, int image) { return image != 0 ? image : command.GetImage(); }

}  // namespace

int GetImage2OrFirst(IShownCommand& command) { return ImageOrFirst(command, command.GetImage2()); }
int GetImage3OrFirst(IShownCommand& command) { return ImageOrFirst(command, command.GetImage3()); }
int GetImage4OrFirst(IShownCommand& command) { return ImageOrFirst(command, command.GetImage4()); }
