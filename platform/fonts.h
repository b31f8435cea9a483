// Fonts by face name and pixel height, mapped to installed fonts.
//
// "Times" becomes Liberation Serif (same metrics), "MS Sans Serif" the
// bitmap font of the same name that Debian's fonts-wine ships, with DejaVu
// Sans standing in when it is missing (and a scalable face on a HiDPI
// screen, see MakeFontForScale).  Text is drawn without anti-aliasing
// so that every pixel keeps the exact colour that was asked for.
#pragma once

#include <QFont>
#include <string>

namespace kal::platform {

// A font request as the old platform took it: `height` below zero is the
// character (em) height in pixels, above zero the cell height (ascent plus
// descent), zero a default size.  `weight` runs 100..900 (400 normal, 700
// bold).
struct FontRequest {
  std::string face;
  int height = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
};

// Registers the bundled and substitute fonts once; called by MakeFont and by
// the application at start-up.
void InstallFonts();

// The installed family that stands for `face`.
QString FamilyFor(const std::string &face);

QFont MakeFont(const FontRequest &request);

// The font that draws `request` at a device pixel ratio of `scale`.  A
// bitmap face has its glyphs at one size only, which a HiDPI screen would
// show tiny or enlarged in blocks; above ratio 1 it gives way to a scalable
// face of about its width (Liberation Sans, else DejaVu Sans) at the
// largest size whose cell is no taller than the bitmap face's.
QFont MakeFontForScale(const FontRequest &request, double scale);

}  // namespace kal::platform
