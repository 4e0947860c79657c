// The start-up peer that does the program's work with stock parts: a Qt
// Widgets main window with the same controls at the same places (four combo
// boxes with their items, six buttons, three edits, a check box, a spin box,
// four labels) and a QChartView with the start-up doughnut, plus the hidden
// data window (a label, a three-column table, a button) that the program
// builds at start too; its table gets the four example rows 300 ms later,
// as the program's does. It runs until it is killed. bench/compare times it
// to its first frame with the same frame probe as the program.
//
// Its text is set in the faces the program's text is set in, each with the
// same list of installed families behind it: the controls in Liberation
// Sans (then DejaVu Sans, the program's table for "MS Sans Serif"), the
// chart's title, legend and labels in Comic Neue, then Comfortaa for the
// Cyrillic that Comic Neue lacks, then DejaVu Sans and the faces of the
// scripts those lack (the engine's list for "Comic Sans MS": Chinese,
// Japanese and Korean, Devanagari, emoji), at the pixel sizes the program
// draws them at, the
// chart's footer line among them (a text item on the chart: Qt Charts has
// no footer of its own). Qt then builds the same fallback lists and font
// engines for both programs.

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QStringList>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>

#include "PeerPie.h"

namespace {

// The program's lists (platform/Fonts.cpp for the controls, the engine's
// face table for the chart's "Comic Sans MS").
const QStringList kControlFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
const QStringList kChartFamilies = {
    QStringLiteral("Comic Neue"),       QStringLiteral("Comfortaa"),
    QStringLiteral("DejaVu Sans"),      QStringLiteral("Noto Sans CJK SC"),
    QStringLiteral("Lohit Devanagari"), QStringLiteral("Noto Sans Devanagari"),
    QStringLiteral("Noto Color Emoji"), QStringLiteral("Symbola")};
constexpr int kControlPixels = 11;  // 8 points at 96 dpi, as the program rounds them
constexpr int kTitlePixels = 19;    // the caption's 14 points
constexpr int kChartTextPixels = 11;  // the legend's and the value labels' 8 points
constexpr int kFooterPixels = 9;      // the footer's 7 points

QFont FontOf(const QStringList& families, int pixels, bool bold = false) {
  QFont font(families);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

template <typename W>
W* Place(QWidget* parent, int x, int y, int w, int h, W* widget) {
  widget->setParent(parent);
  widget->setGeometry(x, y, w, h);
  return widget;
}

QComboBox* Combo(QWidget* parent, int x, int y, const QString& items) {
  auto* box = Place(parent, x, y, 110, 21, new QComboBox);
  box->addItems(items.split(QLatin1Char(',')));
  box->setCurrentIndex(0);
  return box;
}

QPushButton* Button(QWidget* parent, int x, int y, const char* caption) {
  return Place(parent, x, y, 110, 20, new QPushButton(QString::fromLatin1(caption)));
}

QLabel* Label(QWidget* parent, int x, int y, int w, const char* caption) {
  return Place(parent, x, y, w, 17, new QLabel(QString::fromLatin1(caption)));
}

QChart* StartupChart() {
  auto* chart = new QChart;
  chart->setTitle(QString::fromLatin1(peer::kTitle));
  chart->setTitleFont(FontOf(kChartFamilies, kTitlePixels, true));
  chart->setBackgroundBrush(QColor::fromRgba(peer::kBackground));
  chart->setAnimationOptions(QChart::NoAnimation);
  auto* series = new QPieSeries;
  series->setHoleSize(0.45);
  series->setPieSize(0.8);
  size_t largest = 0;
  for (size_t i = 0; i < peer::kValues.size(); ++i) {
    auto* slice = series->append(QString::number(peer::kValues[i]), peer::kValues[i]);
    const QColor c = QColor::fromRgba(peer::kColors[i]);
    QLinearGradient g(0, 0, 1, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(1, c.darker(120));
    slice->setBrush(g);
    slice->setLabelVisible(true);
    slice->setLabelFont(FontOf(kChartFamilies, kChartTextPixels));
    if (peer::kValues[i] > peer::kValues[largest]) largest = i;
  }
  series->slices().at(qsizetype(largest))->setExploded(true);
  chart->addSeries(series);
  chart->legend()->setAlignment(Qt::AlignLeft);
  chart->legend()->setFont(FontOf(kChartFamilies, kChartTextPixels));
  auto* footer = new QGraphicsSimpleTextItem(QString::fromLatin1(peer::kFooter), chart);
  footer->setFont(FontOf(kChartFamilies, kFooterPixels));
  footer->setBrush(QColor(85, 85, 85));
  footer->setPos(8, peer::kRedrawSize - 16);
  const auto markers = chart->legend()->markers(series);
  for (qsizetype i = 0; i < markers.size(); ++i)
    markers.at(i)->setLabel(QString::fromLatin1(peer::kLabels[size_t(i)]));
  return chart;
}

void BuildMainWindow(QWidget* w) {
  w->setWindowTitle(QStringLiteral("RMChart v1.0"));
  w->resize(517, 448);
  Place(w, 135, 15, 350, 20, new QLineEdit(QString::fromLatin1(peer::kTitle)));
  auto* view = Place(w, 135, 45, 350, 350, new QChartView(StartupChart()));
  view->setRenderHint(QPainter::Antialiasing);
  Combo(w, 10, 15, QStringLiteral("FLAT,FLATSHADOW,3D,3DLIGHT,IMAGE,IMAGETILED"))->setCurrentIndex(3);
  Button(w, 10, 65, "Random colors");
  Combo(w, 10, 95,
        QStringLiteral("PIE_FLAT,PIE_GRADIENT,PIE_3D,PIE_3D_GRADIENT,DONUT_FLAT,DONUT_GRADIENT,"
                       "DONUT_3D,DONUT_3D_GRADIENT"))
      ->setCurrentIndex(7);
  auto* lucent = Place(w, 10, 200, 105, 20, new QCheckBox(QStringLiteral("Lucent")));
  lucent->setChecked(true);
  Combo(w, 10, 135,
        QStringLiteral("NONE,TOP,LEFT,RIGHT,BOTTOM,UL,UR,LL,LR,ONVLABELS,CUSTOM,CUSTOM_TOP,"
                       "CUSTOM_LEFT,CUSTOM_RIGHT,CUSTOM_BOTTOM,CUSTOM_UL,CUSTOM_UR,CUSTOM_LL,"
                       "CUSTOM_LR,CUSTOM_CENTER,CUSTOM_CR,CUSTOM_CL"))
      ->setCurrentIndex(5);
  Label(w, 10, 120, 66, "Legend Align");
  Combo(w, 10, 175, QStringLiteral("NORECT,RECT,RECTSHADOW,ROUNDRECT,ROUNDRECTSHADOW"));
  Button(w, 10, 40, "doCopyClipboard");
  Label(w, 10, 160, 61, "Legend rect");
  Button(w, 10, 250, "doSetDataStr");
  Place(w, 10, 225, 50, 20, new QLineEdit(QStringLiteral("4")));
  auto* count = Place(w, 60, 225, 20, 20, new QSpinBox);
  count->setRange(3, 10);
  count->setValue(4);
  Label(w, 85, 225, 32, "Count");
  Label(w, 10, 275, 48, "FileName");
  Place(w, 10, 290, 110, 20, new QLineEdit(QStringLiteral("MyPieChart.rmc")));
  Button(w, 10, 315, "Save Chart to File");
  Button(w, 10, 340, "Load from file");
  Button(w, 10, 380, "Save to jpg file");
}

// The data window, built hidden; its rows come from a timer.
QTableWidget* BuildDataWindow(QWidget* d) {
  d->setWindowTitle(QStringLiteral("Data from string"));
  d->resize(342, 219);
  Label(d, 10, 5, 105, "Name,data,color bars");
  auto* table = Place(d, 10, 25, 315, 125, new QTableWidget(0, 3));
  table->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value(%)"),
                                    QStringLiteral("Color")});
  table->setColumnWidth(0, 150);
  table->setColumnWidth(1, 80);
  table->setColumnWidth(2, 80);
  table->verticalHeader()->hide();
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setShowGrid(false);
  Place(d, 250, 160, 75, 20, new QPushButton(QStringLiteral("Set data")));
  return table;
}

void FillRows(QTableWidget* table) {
  const auto& rows = peer::kDataSets[0];
  table->setRowCount(int(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r) {
    const peer::Slice& s = rows[size_t(r)];
    table->setItem(r, 0, new QTableWidgetItem(QString::fromUtf8(s.label)));
    table->setItem(r, 1, new QTableWidgetItem(QString::number(s.value)));
    table->setItem(r, 2, new QTableWidgetItem(QString::number(s.colorRef)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFont controls(kControlFamilies);
  controls.setPixelSize(kControlPixels);
  QApplication::setFont(controls);
  QWidget window;
  BuildMainWindow(&window);
  QWidget dataWindow(&window, Qt::Window);
  QTableWidget* table = BuildDataWindow(&dataWindow);
  QTimer::singleShot(300, table, [table] { FillRows(table); });
  window.show();
  return app.exec();
}
