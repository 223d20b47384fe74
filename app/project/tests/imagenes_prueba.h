#pragma once
// Pictures made for the tests: PNG and JPEG files encoded here, and the
// base64 text of a data URL (the system itself has no encoder).

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Pixels of a w × h picture whose pixel (x, y) is (10x, 20y, 30 + x + y).
inline std::vector<unsigned char> PixelesPrueba(int w, int h) {
  std::vector<unsigned char> p;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      p.push_back(static_cast<unsigned char>(10 * x));
      p.push_back(static_cast<unsigned char>(20 * y));
      p.push_back(static_cast<unsigned char>(30 + x + y));
    }
  return p;
}

inline std::string CodificarPNG(int w, int h) {
  std::vector<unsigned char> px = PixelesPrueba(w, h);
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(w);
  img.height = static_cast<png_uint_32>(h);
  img.format = PNG_FORMAT_RGB;
  png_alloc_size_t n = 0;
  png_image_write_to_memory(&img, nullptr, &n, 0, px.data(), 0, nullptr);
  std::string out(n, '\0');
  png_image_write_to_memory(&img, out.data(), &n, 0, px.data(), 0, nullptr);
  out.resize(n);
  return out;
}

inline std::string CodificarJPEG(int w, int h) {
  std::vector<unsigned char> px = PixelesPrueba(w, h);
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* buf = nullptr;
  unsigned long tam = 0;
  jpeg_mem_dest(&c, &buf, &tam);
  c.image_width = static_cast<JDIMENSION>(w);
  c.image_height = static_cast<JDIMENSION>(h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 100, TRUE);
  jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    JSAMPROW fila = px.data() + static_cast<std::size_t>(c.next_scanline) * static_cast<std::size_t>(w) * 3;
    jpeg_write_scanlines(&c, &fila, 1);
  }
  jpeg_finish_compress(&c);
  std::string out(reinterpret_cast<char*>(buf), tam);
  jpeg_destroy_compress(&c);
  std::free(buf);
  return out;
}

inline std::string Base64(const std::string& bytes) {
  static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    s += a[(v >> 18) & 63];
    s += a[(v >> 12) & 63];
    s += a[(v >> 6) & 63];
    s += a[v & 63];
  }
  if (i + 1 == bytes.size()) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    s += a[(v >> 18) & 63];
    s += a[(v >> 12) & 63];
    s += "==";
  } else if (i + 2 == bytes.size()) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    s += a[(v >> 18) & 63];
    s += a[(v >> 12) & 63];
    s += a[(v >> 6) & 63];
    s += "=";
  }
  return s;
}

inline std::string DataURLPNG(int w, int h) { return "data:image/png;base64," + Base64(CodificarPNG(w, h)); }
inline std::string DataURLJPEG(int w, int h) { return "data:image/jpeg;base64," + Base64(CodificarJPEG(w, h)); }
