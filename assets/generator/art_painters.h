#pragma once
// The painters behind paintFrame; each fills the whole picture it is given.

#include <string>

#include "image.h"
#include "text.h"

namespace assetgen {

void paintMonster(Image& image, const std::string& colourName, const std::string& variant);
void paintNeutral(Image& image, int frame);
void paintStone(Image& image);
void paintDiamond(Image& image, bool selected);
void paintGem(Image& image, float cx, float cy, float size, bool bright);
void paintFrozen(Image& image, bool icon);
void paintIce(Image& image, bool broken);
void paintMarker(Image& image);

void paintGlow(Image& image, Rgba colour);
void paintRays(Image& image, Rgba colour);
void paintHalo(Image& image, Rgba colour);
void paintRing(Image& image, Rgba colour);
void paintBurst(Image& image, int frame, int frames, Rgba colour);
void paintExplosion(Image& image, int frame, int frames);
void paintBolt(Image& image, int frame);
void paintChip(Image& image, Rgba colour, int index);
void paintBeam(Image& image, Rgba colour);
void paintArrow(Image& image, Rgba colour);
void paintArrowDown(Image& image, Rgba colour);
void paintLine(Image& image, Rgba colour, bool glow);
void paintHand(Image& image, int frame);
void paintSpinner(Image& image, int frame, int frames);

void paintButton(Image& image, const Font& font, Rgba colour, const std::string& text);
void paintRoundButton(Image& image, const Font& font, Rgba colour, const std::string& text);
void paintPanel(Image& image, const Font& font, Rgba colour, const std::string& title);
void paintBanner(Image& image, const Font& font, Rgba colour, const std::string& text);
void paintTextPicture(Image& image, const Font& font, Rgba colour, const std::string& text);
void paintBar(Image& image, Rgba colour);
// False for an unknown icon kind.
bool paintIcon(Image& image, const Font& font, const std::string& kind);
void paintGems(Image& image, int count);
// A prize wheel of `sectors` pie slices in two alternating colours, sector 0 centred at the top
// and the others following counter-clockwise.
void paintWheel(Image& image, int sectors, Rgba first, Rgba second);

}  // namespace assetgen
