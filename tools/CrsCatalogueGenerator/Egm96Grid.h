#pragma once

#include <string>

// Writes the EGM96 geoid's 15-minute grid in the layout the transformation library reads
// ("WW15MGH.DAC": 721 rows from the north pole southwards, 1440 columns eastwards from Greenwich,
// big-endian 16-bit undulations in centimetres) from PROJ's "egm96_15.gtx" (rows from the south
// pole, columns from 180 degrees west, big-endian 32-bit floats in metres). The file is replaced
// whole or not at all. Throws when the input is not that grid or the file cannot be written.
void writeEgm96Grid(const std::string& gtxPath, const std::string& outputPath);
