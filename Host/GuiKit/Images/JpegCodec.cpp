// JPEG through libjpeg. Its errors leave through longjmp back into the function that set the
// jump point; only plain data lives across it, and the outputs belong to the caller.

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "GuiKit/Images/ImageCodec.h"

namespace ImageCodec {

namespace {

struct ErrorManager {
  // This must stay the first member: libjpeg hands back only a pointer to base, and OnError casts
  // that pointer to the whole struct to reach jump.
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, so the jump carries control back to the setjmp
// in Decode or Encode, where the 1 selects the failure branch.
[[noreturn]] void OnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// The default would print to stderr. Warnings about damaged data do not count as errors here, so a
// truncated picture can still decode with true.
void Silent(j_common_ptr) {}

// jpeg_std_error fills in the whole table, so the two replacements must follow it. Both callers do
// this before creating the codec object, because creation can already report an error.
void InstallErrors(jpeg_common_struct& info, ErrorManager& errors) {
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.output_message = Silent;
}

bool Decode(const uint8_t* bytes, std::size_t size, RgbaPixels& out, std::vector<uint8_t>& row) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  InstallErrors(*reinterpret_cast<jpeg_common_struct*>(&info), errors);
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Asking for RGB makes each scanline three bytes per pixel, whatever the file stores; a colour
  // space libjpeg cannot convert ends in the error exit.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = info.output_width;
  out.height = info.output_height;
  out.hasAlpha = false;
  // Filling with 255 sets every alpha byte to opaque in advance, as the loop below writes just the
  // three colour bytes. After a later failure the caller's picture keeps this size and is partly
  // filled.
  out.rgba.assign(std::size_t{out.width} * out.height * 4, 255);
  row.assign(std::size_t{out.width} * 3, 0);
  while (info.output_scanline < info.output_height) {
    // Taken before the read, which advances output_scanline.
    std::size_t y = info.output_scanline;
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    uint8_t* target = out.rgba.data() + y * out.width * 4;
    for (std::size_t x = 0; x < out.width; ++x) {
      target[x * 4 + 0] = row[x * 3 + 0];
      target[x * 4 + 1] = row[x * 3 + 1];
      target[x * 4 + 2] = row[x * 3 + 2];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool Encode(const RgbaPixels& pixels, int quality, std::vector<uint8_t>& out, std::vector<uint8_t>& row,
            unsigned char*& buffer, unsigned long& size) {
  jpeg_compress_struct info;
  ErrorManager errors;
  InstallErrors(*reinterpret_cast<jpeg_common_struct*>(&info), errors);
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = pixels.width;
  info.image_height = pixels.height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; they also choose a quality, so
  // jpeg_set_quality has to come after them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  row.assign(std::size_t{pixels.width} * 3, 0);
  while (info.next_scanline < info.image_height) {
    const uint8_t* source = pixels.rgba.data() + std::size_t{info.next_scanline} * pixels.width * 4;
    for (std::size_t x = 0; x < pixels.width; ++x) {
      // The fourth source byte, alpha, is dropped without blending.
      row[x * 3 + 0] = source[x * 4 + 0];
      row[x * 3 + 1] = source[x * 4 + 1];
      row[x * 3 + 2] = source[x * 4 + 2];
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Finishing flushes the last bytes and stores the final buffer address and length, so the copy
  // into out has to wait for it.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  out.assign(buffer, buffer + size);
  return true;
}

}  // namespace

bool IsJpeg(const uint8_t* bytes, std::size_t size) {
  // The length test comes first so that shorter input is never indexed.
  return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool DecodeJpeg(const uint8_t* bytes, std::size_t size, RgbaPixels& out) {
  if (!IsJpeg(bytes, size)) return false;
  std::vector<uint8_t> row;
  return Decode(bytes, size, out, row);
}

bool EncodeJpeg(const RgbaPixels& pixels, int quality, std::vector<uint8_t>& out) {
  if (pixels.width == 0 || pixels.height == 0 ||
      pixels.rgba.size() < std::size_t{pixels.width} * pixels.height * 4) {
    return false;
  }
  // Kept outside Encode so that a jump there passes over no destructor of this vector.
  std::vector<uint8_t> row;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Quality is clamped to 1-100: 0 becomes 1 and 150 becomes 100.
  bool ok = Encode(pixels, quality < 1 ? 1 : (quality > 100 ? 100 : quality), out, row, buffer, size);
  // libjpeg allocated the buffer with malloc, so it is released with free, after Encode has copied
  // it into out.
  std::free(buffer);
  return ok;
}

}  // namespace ImageCodec
