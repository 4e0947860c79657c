// The baseline for start-up time and memory: a Qt Widgets program that opens
// one empty window. It prints "first-paint" on its first paint and then keeps
// running until it is killed, so the harness can read its peak memory.

#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace {

class EmptyWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (painted_) return;
    painted_ = true;
    std::fputs("first-paint\n", stdout);
    std::fflush(stdout);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  EmptyWindow window;
  window.setWindowTitle(QStringLiteral("empty"));
  window.resize(500, 420);
  window.show();
  return app.exec();
}
