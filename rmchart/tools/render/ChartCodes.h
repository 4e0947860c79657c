#pragma once
// The engine's codes by name, as the command line and the data files give
// them: the words of rmchart.h's RMC_* names in lower case ("donut_3d_gradient",
// "out_text_percent", "right"), or the codes themselves.

#include <QString>
#include <cstdint>
#include <optional>

enum class CodeSet { Style, Legend, ValueLabels };

// The code `text` names in `set`; nothing when it names none.
std::optional<int32_t> CodeOfName(CodeSet set, const QString& text);
// True when `code` is one of `set`'s codes.
bool IsCode(CodeSet set, int32_t code);
// "pie_flat (51), pie_gradient (52), ...": for messages.
QString CodeNames(CodeSet set);

// A colour as the engine takes it: "#RRGGBB" (opaque), "#AARRGGBB", a name
// Qt knows ("steelblue"), or a number (0x00BBGGRR Windows RGB or
// 0xAARRGGBB) in decimal or 0x hex. Nothing for anything else.
std::optional<uint32_t> ColorOfText(const QString& text);
