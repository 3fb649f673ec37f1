/*
 * Turns one frame recipe into a picture by matching its style word and passing its arguments to a
 * painter as colours, numbers or flags. Failure is a false return with an error text, and it
 * arises in two ways: an unknown style or icon returns at once, while an unknown colour is only
 * remembered and reported after painting. The colour lookup also serves the monster painter, which
 * calls it by name.
 */
#include "art.h"

#include <map>

#include "art_painters.h"

namespace assetgen {

// A name outside the palette yields a light grey, so a caller that passes no flag still gets a
// colour to draw with.
Rgba paletteColour(const std::string& name, bool* known) {
    // Built on the first call and shared by later ones. Every entry is fully opaque; painters
    // apply their own transparency.
    static const std::map<std::string, Rgba> palette{
        {"red", {232, 62, 58, 255}},       {"blue", {58, 122, 232, 255}},
        {"green", {72, 190, 78, 255}},     {"purple", {150, 84, 212, 255}},
        {"pink", {246, 122, 192, 255}},    {"yellow", {250, 208, 48, 255}},
        {"neutral", {150, 135, 120, 255}}, {"grey", {150, 150, 158, 255}},
        {"white", {250, 250, 250, 255}},   {"gold", {245, 180, 40, 255}},
        {"orange", {245, 140, 40, 255}},   {"cyan", {80, 210, 250, 255}},
        {"brown", {150, 100, 60, 255}},    {"dark", {50, 50, 70, 255}}};
    const auto it = palette.find(name);
    if (known) *known = it != palette.end();
    return it != palette.end() ? it->second : Rgba{200, 200, 200, 255};
}

// Keep this in step with the branch of paintFrame that calls paintLine. That painter can leave the
// outer rows transparent, so trimming would change the height of the tile.
bool isCutToLength(const std::string& style) {
    return style == "line" || style == "line_glow";
}

bool paintFrame(const FrameRecipe& recipe, const Font& font, Image& out, std::string& error) {
    // The caller's picture is replaced before the style is checked, so its old content is gone
    // even when the call fails.
    out = Image(recipe.width, recipe.height);
    const std::string& style = recipe.style;
    bool known = true;
    // Once false, the flag stays false: a wheel with a bad first colour and a good second one
    // still fails, in whichever order the two arguments are evaluated.
    auto colourArg = [&](std::size_t index, const std::string& fallback) {
        bool ok = false;
        const Rgba c = paletteColour(recipe.arg(index, fallback), &ok);
        known = known && ok;
        return c;
    };
    if (style == "monster") {
        // The monster painter needs the name itself, because the silhouette depends on it, so this
        // lookup runs only to set the flag.
        paletteColour(recipe.arg(0), &known);
        paintMonster(out, recipe.arg(0), recipe.arg(1, "normal"));
    } else if (style == "neutral") {
        paintNeutral(out, recipe.intArg(0, 1));
    } else if (style == "stone") {
        paintStone(out);
    } else if (style == "diamond") {
        // Only the exact word "selected" switches the look; any other word gives the normal one
        // without an error.
        paintDiamond(out, recipe.arg(0) == "selected");
    } else if (style == "frozen") {
        paintFrozen(out, recipe.arg(0) == "icon");
    } else if (style == "ice") {
        paintIce(out, recipe.arg(0) == "broken");
    } else if (style == "marker") {
        paintMarker(out);
    } else if (style == "glow") {
        paintGlow(out, colourArg(0, "white"));
    } else if (style == "rays") {
        paintRays(out, colourArg(0, "gold"));
    } else if (style == "halo") {
        paintHalo(out, colourArg(0, "cyan"));
    } else if (style == "ring") {
        paintRing(out, colourArg(0, "white"));
    } else if (style == "burst") {
        paintBurst(out, recipe.intArg(0, 1), recipe.intArg(1, 5), colourArg(2, "white"));
    } else if (style == "explosion") {
        paintExplosion(out, recipe.intArg(0, 1), recipe.intArg(1, 10));
    } else if (style == "bolt") {
        paintBolt(out, recipe.intArg(0, 1));
    } else if (style == "chip") {
        paintChip(out, colourArg(0, "grey"), recipe.intArg(1, 1));
    } else if (style == "beam") {
        paintBeam(out, colourArg(0, "yellow"));
    } else if (style == "arrow") {
        paintArrow(out, colourArg(0, "gold"));
    } else if (style == "arrow_down") {
        paintArrowDown(out, colourArg(0, "green"));
    } else if (style == "line" || style == "line_glow") {
        paintLine(out, colourArg(0, "white"), style == "line_glow");
    } else if (style == "hand") {
        paintHand(out, recipe.intArg(0, 1));
    } else if (style == "spinner") {
        paintSpinner(out, recipe.intArg(0, 0), recipe.intArg(1, 5));
    } else if (style == "button") {
        paintButton(out, font, colourArg(0, "green"), recipe.arg(1));
    } else if (style == "round_button") {
        paintRoundButton(out, font, colourArg(0, "green"), recipe.arg(1));
    } else if (style == "panel") {
        paintPanel(out, font, colourArg(0, "orange"), recipe.arg(1));
    } else if (style == "banner") {
        paintBanner(out, font, colourArg(0, "orange"), recipe.arg(1));
    } else if (style == "text") {
        paintTextPicture(out, font, colourArg(0, "white"), recipe.arg(1));
    } else if (style == "bar") {
        paintBar(out, colourArg(0, "green"));
    } else if (style == "icon") {
        // The list of icon kinds lives in the painter, so its result is the only check on the
        // name.
        if (!paintIcon(out, font, recipe.arg(0))) {
            error = "unknown icon \"" + recipe.arg(0) + "\"";
            return false;
        }
    } else if (style == "wheel") {
        paintWheel(out, recipe.intArg(0, 8), colourArg(1, "gold"), colourArg(2, "white"));
    } else if (style == "gems") {
        paintGems(out, recipe.intArg(0, 1));
    } else {
        error = "unknown style \"" + style + "\"";
        return false;
    }
    if (!known) {
        error = "unknown colour in \"" + recipe.name + "\"";
        return false;
    }
    return true;
}

}  // namespace assetgen
