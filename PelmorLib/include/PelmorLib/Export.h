#pragma once

// Marks what libPelmorLib.so exports; the library is built with hidden visibility, so everything
// without this mark stays inside it.
#define PELMORLIB_API __attribute__((visibility("default")))
