#pragma once

// The tables of "CoordinateSystemDB.db3" as the program and the transformation library read
// them. "No system" is the empty text, never NULL.
extern const char kCatalogueSchema[];
