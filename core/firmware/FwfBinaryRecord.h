// A parsed firmware install image: what the installers need to know of an
// image before they send it (its type, the module it is built for and, for an
// image with a version trailer, its version).
#pragma once

#include <cstdint>
#include <vector>

struct fwf_binary_record {
    // 0: the entry table ran past the end of the image; 1: image without
    // trailer; 2: image with version trailer.
    int8_t image_type = 0;
    // Image bytes 4 to 7 after a parse: the target module identifier,
    // most significant byte first.
    std::vector<uint8_t> module_id;
    // The unmasked first trailer word after a parse of a type-2 image: the
    // version text, digits without a point, ended early by a zero byte.
    // Kept unchanged by a parse of any other image.
    std::vector<uint8_t> version_text;
};
