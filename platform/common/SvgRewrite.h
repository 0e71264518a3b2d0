// The desktop reads pictures with SDL_image's SVG reader, which draws a few things the art uses
// otherwise than the SVG standard (and the browser) does. Before a picture is read its text is
// rewritten into what that reader draws right:
// - A gradient in bounding-box units (the default) is laid over the shape's box wrongly when
//   the shape is rotated, or when the gradient is diagonal or radial on a box that is not
//   square. Each such shape gets its own copy of the gradient in user space, with the box as
//   the copy's gradientTransform.
// - fill-opacity and stroke-opacity are ignored on a gradient: they are multiplied into the
//   copy's stop-opacity.
// - An element's opacity replaces that of the groups around it instead of multiplying it:
//   each element is given the product.
// - Its dashes read values it never set, so the last dash of a line comes out differently on
//   each load: a dashed stroke is written out as a path of its dashes.
// Anything it does not understand is left as it is. Text that is not well-formed (a tag or an
// attribute that does not close, an attribute without quotes) gives nullopt: the reader is
// never handed it, as fuzzing found such text that makes the reader read wild memory.
// Plain text in, plain text out, no SDL.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fc {

enum class SvgReader {
    SdlImage,  // SDL_image's reader, which the desktop draws with: all of the above
    // librsvg 2.54, the tests' reference, takes the box of a shape drawn rotated or skewed
    // around the turned shape instead of along it (browsers do as the standard says): only
    // such shapes' gradients are given in user space.
    Librsvg,
};

std::optional<std::string> rewriteSvgForReader(std::string_view svg,
                                               SvgReader reader = SvgReader::SdlImage);

}  // namespace fc
