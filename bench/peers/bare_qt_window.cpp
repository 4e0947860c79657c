// The floor for start-up time and memory: a Qt Widgets program that opens
// one empty window and runs until it is killed. bench/compare times it to
// its first frame with the frame probe, as it times the program.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("empty"));
  window.resize(517, 448);
  window.show();
  return app.exec();
}
