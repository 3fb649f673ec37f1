#pragma once
// Paints one sprite-sheet frame from its line in a frame list. The style word picks the painter;
// the painters share one palette so the pack looks consistent. Styles and their arguments:
//   monster <colour> [normal|selected|tip|skill]   a colour monster (body, eyes, mouth)
//   neutral <frame 1..8>     the neutral monster, one frame of its idle bob
//   stone | diamond [normal|selected] | frozen | ice <full|broken>
//   marker | glow <colour> | rays <colour> | halo <colour>
//   burst <frame> <frames> <colour>     an expanding ring, e.g. a break effect frame
//   explosion <frame> <frames>          a bomb explosion frame
//   bolt <frame>  | chip <colour> <n>   | beam <colour> | arrow <colour> | arrow_down <colour>
//   line <colour> | line_glow <colour>  | hand <1|2>    | ring <colour>
//   icon
//   <bomb|lightning|hammer|star|gem|heart|lock|music|sound|avatar|cloud|check|cross|ban|plus|minus>
//   gems <count>                         a pile of diamonds
//   wheel <sectors> <colour> <colour>    a prize wheel, sector 0 at the top, then counter-clockwise
//   button <colour> [text] | round_button <colour> [text] | panel <colour> [title]
//   banner <colour> <text> | text <colour> <text> | spinner <frame> <frames> | bar <colour>
// Colours: red blue green purple pink yellow neutral grey white gold orange cyan brown dark.

#include <string>

#include "frame_list.h"
#include "image.h"
#include "text.h"

namespace assetgen {

// The palette entry of a colour name; `known` is false for a name outside the palette.
Rgba paletteColour(const std::string& name, bool* known = nullptr);

// Whether frames of the style are tiles that the game cuts to length from their rectangle (the
// chain's link line), so that a sheet stores them whole rather than trimmed.
bool isCutToLength(const std::string& style);

// Paints the frame; false (with `error`) for an unknown style or colour.
bool paintFrame(const FrameRecipe& recipe, const Font& font, Image& out, std::string& error);

}  // namespace assetgen
