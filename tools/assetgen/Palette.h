#pragma once
// The generator's colours: one flat style, a dark outline round every part, cops in blues and
// pros in reds and oranges.

#include "tools/assetgen/Raster.h"

namespace assetgen {

struct SidePalette {
    Rgba primary, dark, light, accent;
    bool cops = true;
};

inline const Rgba OUTLINE = Hex(0x1E2230);
inline const Rgba SHADOW = Hex(0x000000, 0.22f);
inline const Rgba SKIN = Hex(0xF2C29B);
inline const Rgba METAL = Hex(0x4B5263);
inline const Rgba METAL_LIGHT = Hex(0x8A93A6);
inline const Rgba METAL_DARK = Hex(0x2E323D);
inline const Rgba WOOD = Hex(0x8A5A34);
inline const Rgba BOOTS = Hex(0x2A2E3A);
inline const Rgba GLASS = Hex(0xA8DCFF);
inline const Rgba OLIVE = Hex(0x6A8A3A);
inline const Rgba WHITE = Hex(0xFFFFFF);
inline const Rgba GOLD = Hex(0xF7C744);
inline const Rgba GOLD_DARK = Hex(0xD9921E);
inline const Rgba SIREN_RED = Hex(0xFF4D4D);
inline const Rgba SIREN_BLUE = Hex(0x4DA6FF);

inline const SidePalette COPS{Hex(0x3D7BE0), Hex(0x24467F), Hex(0x8DBBFF), Hex(0xFFD34D), true};
inline const SidePalette PROS{Hex(0xE0523A), Hex(0x8E2A1E), Hex(0xF59A3C), Hex(0x2B2B30), false};

}  // namespace assetgen
