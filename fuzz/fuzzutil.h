// Shared set-up of the fuzz targets: the real window is built once, and the
// game directory is a temporary folder.
#ifndef VORNFUZZUTIL_H
#define VORNFUZZUTIL_H

#include <cstddef>
#include <cstdint>
#include <string>

// Builds the window once and moves into a fresh temporary game directory.
void fuzzSetUp();
// Writes data into a file of the game directory.
void fuzzWriteFile(const std::string &name, const uint8_t *data, size_t size);
// A NUL-terminated copy of the input.
std::string fuzzText(const uint8_t *data, size_t size);

#endif
