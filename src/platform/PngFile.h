#pragma once
// Writes a premultiplied image as a PNG file (straight alpha, as the format wants).

#include <filesystem>

#include "runtime/render/Image.h"

namespace umbrakor::platform {

/// Throws std::runtime_error when the file cannot be written.
void writePng(const runtime::Image& image, const std::filesystem::path& file);

}  // namespace umbrakor::platform
