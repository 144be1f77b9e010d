#pragma once
// Scalar types of the GUI kit. Coordinates and sizes are 32-bit floats; object ids are plain
// ints chosen by the program (0 means none).

#include <cstdint>

using eC_Value = float;
using eC_Bool = bool;
using eC_Int = int;
using eC_UInt = unsigned int;
using ObjectHandle_t = int;
// Image and font ids: enumerations over int whose named values the styles library defines (the
// program's numbering of its pictures and fonts). An id reads as its number wherever an int is
// wanted; a plain number becomes an id only by an explicit conversion.
enum ImageResource_t : int;
enum FontResource_t : int;
using GUIKeyIdentifier_t = int;

constexpr ObjectHandle_t NO_HANDLE = 0;

// Horizontal and vertical text alignment; the numbering is stored in style files.
enum CGUIHorAligned_t { AL_LEFT = 0, AL_CENTER = 1, AL_RIGHT = 2 };
enum CGUIVerAligned_t { AL_TOP = 0, AL_VCENTER = 1, AL_BOTTOM = 2 };

// Focus-move directions, also the index of an object's four neighbour ids.
enum CGUIDirection_t { DIR_LEFT = 0, DIR_RIGHT = 1, DIR_UP = 2, DIR_DOWN = 3 };
