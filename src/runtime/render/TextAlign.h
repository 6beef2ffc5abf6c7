#pragma once
// How lines of text sit within their box; shared by movie data and the text renderer.

namespace umbrakor::runtime {

enum class TextAlign { Left, Center, Right };

}  // namespace umbrakor::runtime
