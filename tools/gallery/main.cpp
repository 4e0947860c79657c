// rmchart-gallery OUT.png [STARTUP-2X.png]: renders every pie style, legend
// place and frame, control style and value label code, and the hard cases,
// onto one sheet, so the look of the engine can be judged at a glance;
// optionally also the start-up chart at 2x.
// rmchart-gallery --hard-cases DIR: each hard case as DIR/NN.png, and
// DIR/cases.json describing them for the matplotlib sheet.
// rmchart-gallery --pie-ratios: how large the pie stays beside outside labels.
// rmchart-gallery --legend-cover: how much of the pie a legend covers, per place.
// rmchart-gallery --layout-counts: the layout work one corner-legend chart costs.

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <cstdio>
#include <cstring>
#include <exception>

#include "GallerySheet.h"
#include "HardCases.h"
#include "LegendCover.h"
#include "PieRatios.h"
#include "render/compose/Renderer.h"
#include "render/layout/ChartLayout.h"
#include "render/layout/pie/LayoutCounts.h"
#include "rmchart.h"
#include "SampleCharts.h"
#include "SweepCases.h"

namespace {

constexpr int kCellW = 250;
constexpr int kCellH = 210;

// Takes the size from the model itself, at scale 1.0. The default null picture means that the
// chart has no background picture to draw.
QImage Draw(const rmc::ChartModel& c, const QImage& picture = QImage()) {
  return rmc::RenderChart(c, picture, QSize(c.width, c.height), 1.0);
}

// Each call builds a new chart, so a cell can change it freely without affecting the cells after
// it.
rmc::ChartModel Cell() { return gallery::CellChart(kCellW, kCellH); }

void AddPieStyles(gallery::GallerySheet& sheet) {
  static const char* kNames[] = {"PIE_FLAT",       "PIE_GRADIENT",  "PIE_3D",
                                 "PIE_3D_GRADIENT", "DONUT_FLAT",   "DONUT_GRADIENT",
                                 "DONUT_3D",       "DONUT_3D_GRADIENT"};
  sheet.AddSection("Pie styles (explode -2: the largest slice pulled out)");
  for (int i = 0; i < 8; ++i) {
    auto c = Cell();
    // The eight styles are consecutive codes from RMC_PIE_FLAT on, so the order of kNames must
    // follow them: i = 6 is drawn as DONUT_3D and captioned 57.
    c.regions[0].series[0].style = RMC_PIE_FLAT + i;
    c.regions[0].series[0].explodeMode = RMC_EXPLODE_LARGEST;
    c.regions[0].series[0].startAngle = 20;
    sheet.AddCell(QString("%1 %2").arg(51 + i).arg(kNames[i]), Draw(c));
  }
  sheet.AddSection("Explode modes and translucency");
  const struct { int style, explode, lucent; const char* title; } kCases[] = {
      {54, 0, 0, "3D, explode 0"},        {54, 2, 0, "3D, explode 2"},
      {54, -1, 0, "3D, explode -1 (all)"}, {58, -1, 1, "donut 3D, all, lucent"},
      {53, -2, 1, "3D lucent, -2"},       {52, -1, 1, "gradient lucent, all"}};
  for (const auto& k : kCases) {
    auto c = Cell();
    c.bgColor = 0xFFE8EEF6;
    // A reference, not a copy: the settings below must reach the chart inside c, which is what
    // Draw gets.
    auto& s = c.regions[0].series[0];
    s.style = k.style;
    s.explodeMode = k.explode;
    s.lucent = k.lucent;
    s.startAngle = 300;
    sheet.AddCell(k.title, Draw(c));
  }
}

void AddHatchModes(gallery::GallerySheet& sheet) {
  sheet.AddSection("Hatch modes: 1 a pattern on every slice and swatch, 2 the patterns alone for print");
  const struct { int style, hatch, labels; const char* title; } kCases[] = {
      {51, 1, 0, "PIE_FLAT, hatch 1"},          {52, 1, 5, "PIE_GRADIENT, hatch 1, labels 5"},
      {54, 1, 0, "PIE_3D_GRADIENT, hatch 1"},   {57, 1, 0, "DONUT_3D, hatch 1"},
      {51, 2, 5, "PIE_FLAT, hatch 2, labels 5"}, {53, 2, 0, "PIE_3D, hatch 2"},
      {56, 2, 0, "DONUT_GRADIENT, hatch 2"},    {58, 2, 0, "DONUT_3D_GRADIENT, hatch 2"}};
  for (const auto& k : kCases) {
    auto c = Cell();
    auto& s = c.regions[0].series[0];
    s.style = k.style;
    s.hatchMode = k.hatch;
    s.valueLabels = k.labels;
    s.explodeMode = RMC_EXPLODE_LARGEST;
    s.startAngle = 20;
    // Eight values for the eight names in the legend text below. They add up to 100, so each value
    // is also its percentage.
    s.values = {30, 20, 15, 12, 9, 7, 4, 3};
    // The constant is too large for int32_t, so the cast spells out the conversion to the negative
    // number with the same bits. The three colours are added after those CellChart already set.
    s.colors.push_back(int32_t(0xFFB07AA1));
    s.colors.push_back(int32_t(0xFF76B7B2));
    s.colors.push_back(int32_t(0xFF9C755F));
    c.regions[0].legend->text = "Forward*Backward*Cross*Dots*Horizontal*Vertical*Grid*Zigzag*";
    c.regions[0].legend->alignment = RMC_LEGEND_RIGHT;
    sheet.AddCell(k.title, Draw(c));
  }
}

void AddValueLabels(gallery::GallerySheet& sheet) {
  // The codes have gaps, so they are listed with their captions instead of being counted through.
  // Those from 15 on put the labels outside the pie.
  static const struct { int code; const char* what; } kCodes[] = {
      {0, "none"},          {1, "value"},           {5, "percent"},
      {6, "label"},         {7, "label + value"},   {8, "label + percent"},
      {11, "value + percent"}, {15, "label, outside"}, {16, "label + value, outside"},
      {17, "label + percent, outside"}};
  sheet.AddSection("Value labels");
  for (const auto& k : kCodes) {
    auto c = Cell();
    auto& s = c.regions[0].series[0];
    // Codes with outside labels are drawn on style 54 and the others on style 52, so the two
    // groups of cells differ in the pie as well as in the labels.
    s.style = k.code >= 15 ? 54 : 52;
    s.valueLabels = k.code;
    // The values add up to 105, not 100, so a value label and a percent label differ for the same
    // slice: 35 is 33.3 percent. The last two slices are small, which tests labels in little room.
    s.values = {35, 25, 20, 12, 8, 3, 2};
    c.regions[0].legend->text = "North*South*East*West*Other*Misc*Rest*";
    sheet.AddCell(QString("%1 %2").arg(k.code).arg(k.what), Draw(c));
  }
}

void AddLegends(gallery::GallerySheet& sheet) {
  static const char* kNames[] = {"NONE", "TOP", "LEFT", "RIGHT", "BOTTOM", "UL", "UR", "LL",
                                 "LR", "ONVLABELS", "CUSTOM", "CUSTOM_TOP", "CUSTOM_LEFT",
                                 "CUSTOM_RIGHT", "CUSTOM_BOTTOM", "CUSTOM_UL", "CUSTOM_UR",
                                 "CUSTOM_LL", "CUSTOM_LR", "CUSTOM_CENTER", "CUSTOM_CR",
                                 "CUSTOM_CL"};
  sheet.AddSection("Legend alignments (frame RECT)");
  for (int i = 0; i <= 21; ++i) {
    auto c = Cell();
    // Index 0 of kNames stands for no legend, whose alignment code is -1. From 1 to 21 the index
    // is the code itself, so the names must stay in code order.
    const int code = i == 0 ? -1 : i;
    c.regions[0].legend->alignment = code;
    // CUSTOM_CENTER, code 19, gets a doughnut, whose hole leaves room for a legend in the middle;
    // the other places use the flat pie.
    c.regions[0].series[0].style = i == 19 ? 55 : 51;
    sheet.AddCell(QString("%1 %2").arg(code).arg(kNames[i]), Draw(c));
  }
  static const char* kFrames[] = {"NORECT", "RECT", "RECTSHADOW", "ROUNDRECT", "ROUNDRECTSHADOW"};
  sheet.AddSection("Legend frames (alignment RIGHT)");
  // Frame codes start at 1 while kFrames starts at 0, hence the st - 1 in the caption.
  for (int st = 1; st <= 5; ++st) {
    auto c = Cell();
    c.bgColor = 0xFFF0F8FF;
    c.regions[0].legend->alignment = RMC_LEGEND_RIGHT;
    c.regions[0].legend->style = st;
    c.regions[0].legend->bgColor = 0x00C0DCC0;
    c.regions[0].series[0].style = RMC_PIE_GRADIENT;
    sheet.AddCell(QString("%1 %2").arg(st).arg(kFrames[st - 1]), Draw(c));
  }
}

void AddControlStyles(gallery::GallerySheet& sheet) {
  static const char* kNames[] = {"FLAT", "FLATSHADOW", "3D", "3DLIGHT", "IMAGE", "IMAGETILED"};
  sheet.AddSection("Control styles (background picture for IMAGE and IMAGETILED)");
  // Smaller than a cell both ways, so a tiled picture has to repeat to fill it: 60 pixels go three
  // and a half times into the height of 210. One picture serves all six styles.
  const QImage paper = gallery::PaperPicture(90, 60);
  for (int st = 0; st <= 5; ++st) {
    auto c = Cell();
    c.bgColor = 0xFFF0F8FF;
    c.ctrlStyle = st;
    c.regions[0].series[0].style = RMC_PIE_3D;
    c.regions[0].legend->alignment = RMC_LEGEND_BOTTOM;
    c.regions[0].legend->style = RMC_LEGENDSTYLE_RECT;
    sheet.AddCell(QString("%1 %2").arg(st).arg(kNames[st]), Draw(c, paper));
  }
}

void AddRegions(gallery::GallerySheet& sheet) {
  sheet.AddSection("Regions: border, caption inside a pie region, footer, two series");
  {
    auto c = Cell();
    c.regions[0].border = 1;
    c.regions[0].footer = "Region border and footer";
    sheet.AddCell("border 1, footer", Draw(c));
  }
  {
    auto c = Cell();
    c.regions[0].caption = rmc::CaptionModel{0xFF2F4F6F, 0x00FFFFFF, 10, 1, "Продажи 2024"};
    c.regions[0].series[0].style = RMC_DONUT_GRADIENT;
    c.regions[0].legend->alignment = RMC_LEGEND_RIGHT;
    sheet.AddCell("caption strip, Cyrillic title", Draw(c));
  }
  {
    auto c = Cell();
    // Series 1 starts as a copy of series 0 and then gets its own style and values; whatever is
    // not set below stays equal. The copy must be added before series[1] can be used.
    c.regions[0].series.push_back(c.regions[0].series[0]);
    c.regions[0].series[1].style = RMC_DONUT_3D;
    c.regions[0].series[1].values = {5, 9, 14};
    c.regions[0].legend->alignment = RMC_LEGEND_BOTTOM;
    sheet.AddCell("two series side by side", Draw(c));
  }
  {
    auto c = Cell();
    // No value is above zero, so there is no total to share out among slices.
    c.regions[0].series[0].values = {0, -3, 0};
    c.regions[0].series[0].style = RMC_PIE_3D;
    sheet.AddCell("nothing positive: outline", Draw(c));
  }
  {
    auto c = Cell();
    c.bgColor = 0xFF1E2630;
    c.ctrlStyle = RMC_CTRL_3D;
    c.regions[0].series[0].style = RMC_DONUT_3D_GRADIENT;
    c.regions[0].series[0].lucent = 1;
    c.regions[0].series[0].valueLabels = RMC_LABELS_OUT_TEXT_PERCENT;
    c.regions[0].series[0].explodeMode = 1;
    sheet.AddCell("dark background, lucent, labels", Draw(c));
  }
}

void AddHardCases(gallery::GallerySheet& sheet) {
  const auto cases = gallery::HardCases();
  // Splits the cases by size so that each lands in exactly one of the two sections. One side over
  // 700 is enough: 800 x 300 is large, while 700 x 700 is not.
  auto big = [](const gallery::HardCase& k) { return k.chart.width > 700 || k.chart.height > 700; };
  sheet.AddSection("Hard cases, each at its own size");
  for (const auto& k : cases)
    if (!big(k)) sheet.AddCell(k.title, Draw(k.chart));
  sheet.AddSection("Hard cases, large");
  for (const auto& k : cases)
    if (big(k)) sheet.AddCell(k.title, Draw(k.chart));
}

void AddSweep(gallery::GallerySheet& sheet) {
  sheet.AddSection("Generated sweep: long labels in narrow rooms, tall and wide rooms, breaks and tabs, busy pictures");
  for (const auto& k : gallery::SweepCases()) {
    // The stripes are made at the chart's own size. The other cases get a null picture, the same
    // as Draw's default.
    const QImage picture =
        k.stripes ? gallery::StripesPicture(k.chart.chart.width, k.chart.chart.height) : QImage();
    sheet.AddCell(k.chart.title, Draw(k.chart.chart, picture));
  }
}

// Writes the hard cases and then the sweep cases under one running number, and returns a process
// exit code. It stops at the first failure, and pictures written before that stay in the
// directory.
int WriteHardCases(const QString& dir) {
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "rmchart-gallery: cannot make %s\n", dir.toLocal8Bit().constData());
    return 1;
  }
  auto cases = gallery::HardCases();
  // Runs parallel to cases: striped[i] belongs to cases[i]. The loop below must therefore add to
  // both lists together.
  std::vector<bool> striped(cases.size(), false);
  for (const auto& k : gallery::SweepCases()) {
    cases.push_back(k.chart);
    striped.push_back(k.stripes);
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The number is padded with zeros to two digits, so case 7 becomes 07.png; a number of three
    // digits would be written in full.
    const QString name = QString("%1/%2.png").arg(dir).arg(i, 2, 10, QChar('0'));
    const auto& chart = cases[i].chart;
    const QImage picture = striped[i] ? gallery::StripesPicture(chart.width, chart.height) : QImage();
    if (!Draw(chart, picture).save(name)) {
      std::fprintf(stderr, "rmchart-gallery: cannot write %s\n", name.toLocal8Bit().constData());
      return 1;
    }
  }
  // Written last, from the same combined list as the pictures, so the sweep cases are described
  // too.
  QFile json(dir + "/cases.json");
  if (!json.open(QIODevice::WriteOnly) || json.write(gallery::HardCasesJson(cases)) < 0) {
    std::fprintf(stderr, "rmchart-gallery: cannot write cases.json\n");
    return 1;
  }
  return 0;
}

// Returns the process exit code: 0 when done, 1 when an output cannot be written, 2 for a wrong
// number of arguments. The option forms are tested before the plain form, because a lone argument
// that matches none of them is taken as the sheet's file name.
int Run(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--pie-ratios") == 0) {
    gallery::PrintPieRatios(stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--legend-cover") == 0) {
    gallery::PrintLegendCover(stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--layout-counts") == 0) {
    // Full pie layouts and label arrangements for one draw of six slices
    // with outside labels beside a corner (upper left) legend.
    for (QSize size : {QSize(350, 350), QSize(350, 300), QSize(300, 250)}) {
      const auto c = gallery::OutsideLabelChart(6, 17, size.width(), size.height(), 5);
      // The counts belong to the thread and add up across layouts, so they are cleared just before
      // the one layout to be measured and read right after it. Without this, the second size would
      // include the work of the first.
      rmc::ThreadLayoutCounts() = {};
      rmc::LayoutChart(c, size);
      const auto n = rmc::ThreadLayoutCounts();
      std::printf("%dx%d: %zu pie layouts, %zu label arrangements\n", size.width(), size.height(),
                  n.pieLayouts, n.labelArrangements);
    }
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--hard-cases") == 0)
    return WriteHardCases(QString::fromLocal8Bit(argv[2]));
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr,
                 "usage: rmchart-gallery OUT.png [STARTUP-2X.png]\n"
                 "       rmchart-gallery --hard-cases DIR\n"
                 "       rmchart-gallery --pie-ratios\n"
                 "       rmchart-gallery --legend-cover\n"
                 "       rmchart-gallery --layout-counts\n");
    return 2;
  }
  gallery::GallerySheet sheet(6);
  sheet.AddSection("Start-up chart (348 x 348), Latin and Cyrillic legend");
  sheet.AddCell("DONUT_3D_GRADIENT, lucent, explode -2", Draw(gallery::StartupChart(false)));
  sheet.AddCell(QString::fromUtf8("Молоко, Мясо, Рыба, Овощи"), Draw(gallery::StartupChart(true)));
  AddPieStyles(sheet);
  AddHatchModes(sheet);
  AddValueLabels(sheet);
  AddLegends(sheet);
  AddControlStyles(sheet);
  AddRegions(sheet);
  AddHardCases(sheet);
  AddSweep(sheet);
  const QImage out = sheet.Compose("Charting engine style gallery");
  // No format is set, so Qt chooses it from the file name's extension.
  QImageWriter writer(QString::fromLocal8Bit(argv[1]));
  if (!writer.write(out)) {
    std::fprintf(stderr, "rmchart-gallery: cannot write %s: %s\n", argv[1],
                 writer.errorString().toLocal8Bit().constData());
    return 1;
  }
  if (argc == 3) {
    // The start-up chart at twice the pixel density, as a high-density screen shows it.
    const auto chart = gallery::StartupChart(true);
    // The size stays in the chart's own units and only the scale goes to 2.0. This comes after the
    // sheet is written, so a failure here leaves the sheet in place.
    const QImage hi = rmc::RenderChart(chart, QImage(), QSize(chart.width, chart.height), 2.0);
    QImageWriter second(QString::fromLocal8Bit(argv[2]));
    if (!second.write(hi)) {
      std::fprintf(stderr, "rmchart-gallery: cannot write %s\n", argv[2]);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before any text is drawn, since Qt's fonts need it. It also takes the options Qt
  // itself knows, such as -platform, out of argc and argv, so Run counts only what remains.
  QGuiApplication app(argc, argv);
  // A standard exception from building or drawing a chart ends as a message and exit code 1
  // instead of terminating the program.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rmchart-gallery: %s\n", e.what());
    return 1;
  }
}
