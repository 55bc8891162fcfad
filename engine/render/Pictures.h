#pragma once
// Sizes of the game's pictures, read from their files (by resource path
// without extension, "headicon/ertong_boy"): the mini-games size their cells
// and cars from them.
//
// A path with no picture file, or a file that cannot be decoded, answers
// with the placeholder's size (the square drawn in its place) and one log
// line per path. Answers are kept, so asking every frame costs a lookup.
#include <string>
#include <string_view>

#include "engine/ui/Types.h"

namespace eng {

class Pictures {
public:
    // The size the placeholder of a missing picture is given, in pixels.
    static constexpr Vec2 kPlaceholderSize{100, 100};
    // Width and height in pixels.
    static Vec2 Size(std::string_view path);
    // Whether the path has a picture that can be decoded.
    static bool Has(std::string_view path);
    // Forgets every answer (tests that change the assets folder).
    static void ClearCache();
};

}  // namespace eng
