/*
 * five-slices PICTURE.png: five slices with UTF-8 names, drawn through the
 * calls rmchart(3) describes, as the chart rmchart-render(1) makes of data:
 * a title strip, the pie below it, the legend at the bottom.
 */
#include <rmchart.h>
#include <stdio.h>
#include <string.h>

/* Returns 1 on failure, so a chain of checks joined with || stops at the first call that fails and
   later calls never run on a half-built chart. */
static int check(const char* call, int32_t code) {
  if (code >= RMC_OK) return 0;
  fprintf(stderr, "five-slices: %s: %s\n", call, RMC_ERRORTEXT(code));
  return 1;
}

int main(int argc, char** argv) {
  /* The values add up to 100, so each slice's percentage equals its value: 42 is 42 percent. */
  const double values[] = {42, 27, 18, 9, 4};
  const uint32_t colors[] = {0xFF4E79A7, 0xFFF28E2B, 0xFFE15759, 0xFF76B7B2, 0xFF59A14F};
  RMC_RegionRecord strip;
  RMC_CaptionRecord caption;
  int32_t title, pie;
  if (argc != 2) return 2;
  /* The encoding is set before any text is passed, because the title and legend below are written
     as UTF-8 bytes. */
  if (check("RMC_SETTEXTENCODING", RMC_SETTEXTENCODING(RMC_TEXT_UTF8)) ||
      check("RMC_CREATECHART", RMC_CREATECHART(NULL, 1, 0, 0, 480, 320, 0xFFFFFFFF, RMC_CTRL_FLAT,
                                               1, "", "Arial", 0, 0x00FFFFFF)))
    return 1;
  /* Zeroes the fields that are not assigned below, which would otherwise hold stack garbage. */
  memset(&strip, 0, sizeof strip);
  strip.left = 5;
  strip.top = 5;
  strip.width = -5;
  /* The strip runs from 5 to 35, so the pie's region, added at 40, starts 5 below it. */
  strip.height = 30;
  if (check("RMC_ADDREGIONI", RMC_ADDREGIONI(1, &strip))) return 1;
  /* Regions are looked up in the order they were added, so this must follow the add; the pie's
     region is then number 2. */
  title = RMC_GETREGIONNUMBER(1, 1);
  memset(&caption, 0, sizeof caption);
  caption.bgColor = 0xFFFFFFFF;
  caption.textColor = 0x00000000;
  caption.fontSize = 12;
  caption.bold = 1;
  if (check("RMC_ADDCAPTIONI", RMC_ADDCAPTIONI(1, title, &caption)) ||
      check("RMC_SETCAPTIONTEXT", RMC_SETCAPTIONTEXT(1, title, "Ventes \xC2\xB7 \xC3\xA9t\xC3\xA9")) ||
      check("RMC_ADDREGION", RMC_ADDREGION(1, 5, 40, -5, -5, "", 0)))
    return 1;
  pie = RMC_GETREGIONNUMBER(1, 2);
  if (check("RMC_ADDGRIDLESSSERIES",
            RMC_ADDGRIDLESSSERIES(1, pie, values, 5, colors, 5, RMC_PIE_3D_GRADIENT, 0,
                                  RMC_EXPLODE_NONE, 0, RMC_LABELS_OUT_TEXT_PERCENT, 0, 0)) ||
      check("RMC_ADDLEGEND",
            RMC_ADDLEGEND(1, pie,
                          "Europe*Am\xC3\xA9rique*\xCE\x91\xCF\x83\xCE\xAF\xCE\xB1*"
                          "\xE6\x97\xA5\xE6\x9C\xAC*Autres",
                          RMC_LEGEND_BOTTOM, 0xFFFFFFFF, RMC_LEGENDSTYLE_RECT, 0x00000000, 9, 0)) ||
      check("RMC_DRAW2FILE", RMC_DRAW2FILE(1, argv[1], 480, 320, 90)))
    return 1;
  return check("RMC_DELETECHART", RMC_DELETECHART(1));
}
