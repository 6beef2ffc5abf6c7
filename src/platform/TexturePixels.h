#pragma once
// Prepares an image's pixels for SDL's software renderer, which blends straight (not
// premultiplied) alpha and has no custom blend modes.
//
// Straight colour is recovered by dividing by alpha. Fully transparent pixels then carry no
// colour; filtering would pull black into the edges of a scaled picture (a dark fringe), so they
// take the mean colour of their visible neighbours instead.

#include <cstdint>
#include <vector>

#include "runtime/render/Image.h"

namespace umbrakor::platform {

/// Straight-alpha RGBA of `image`, with the colour of visible pixels bled one pixel outwards.
[[nodiscard]] std::vector<std::uint8_t> straightAlphaPixels(const runtime::Image& image);

/// Premultiplies straight RGBA in place.
void premultiply(std::vector<std::uint8_t>& rgba);

/// Divides premultiplied RGBA by alpha in place (for writing pictures to files).
void unpremultiply(std::vector<std::uint8_t>& rgba);

}  // namespace umbrakor::platform
