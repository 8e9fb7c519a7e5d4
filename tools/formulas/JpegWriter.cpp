// Writes a picture as a baseline JFIF file coded the way every formula picture is coded.
#include "JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>

namespace formulas {
namespace {

constexpr int quality = 75;       // with forced baseline: the standard tables halved, halves rounded up
constexpr UINT16 density = 300;   // dots per inch, recorded only

// libjpeg's own handler calls exit(); this one jumps back to writeJpeg with the message kept.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->escape, 1);
}

// Warnings (corrupt data and the like) cannot arise when compressing our own pixels; stay quiet.
void onMessage(j_common_ptr, int) {}

}  // namespace

void writeJpeg(const QImage& image, const std::string& path)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct cinfo;
    ErrorManager err;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error(path + ": cannot open for writing");

    // Step 1: allocate and initialise the compression object, with our error handler.
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    if (setjmp(err.escape)) {
        jpeg_destroy_compress(&cinfo);
        std::fclose(file);
        std::remove(path.c_str());
        throw std::runtime_error(path + ": " + err.message);
    }
    jpeg_create_compress(&cinfo);

    // Step 2: the destination.
    jpeg_stdio_dest(&cinfo, file);

    // Step 3: the parameters. The defaults give YCbCr with luminance sampled 2x2, the standard
    // Huffman tables and a JFIF header; the rest is set here so that no default can drift.
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_YCbCr);
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    for (int c = 1; c < 3; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = FALSE;
    cinfo.restart_interval = 0;
    cinfo.restart_in_rows = 0;
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 1;
    cinfo.density_unit = 1;
    cinfo.X_density = density;
    cinfo.Y_density = density;
    cinfo.write_Adobe_marker = FALSE;

    // Step 4: start the compressor, writing the whole image at once.
    jpeg_start_compress(&cinfo, TRUE);

    // Step 5: the scanlines, top to bottom.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }

    // Step 6 and 7: finish, then release the compression object and the file.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    if (std::fclose(file) != 0) {
        std::remove(path.c_str());
        throw std::runtime_error(path + ": write failed");
    }
}

}  // namespace formulas
