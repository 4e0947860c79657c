#pragma once
// The data entry scheme hosted by a container inside a stand-in main window,
// with a probe on the container's output 0, started the way the program
// starts: delivery on, then the deferred list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "DeferredInit.h"
#include "Probe.h"
#include "QtText.h"
#include "StringTableEditor.h"
#include "TClassChildForm_33D03B0.h"
#include "TQWButton.h"
#include "TQWEditMulti.h"
#include "TQWMainForm.h"
#include "TQWMultiElement.h"
#include "TQWStringTable.h"
#include "TQWTimer.h"
#include "ModelState.h"

class DataEntryTest : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    mainForm = new TQWMainForm();
    mainForm->Caption = "Stand-in main window";
    mainForm->Width = 400;
    mainForm->Height = 300;
    mainForm->Init();
    container = new TQWMultiElement(mainForm, nullptr, 1, 0);
    Link<&Probe::doNote>(container->onOutput[0], &sink);
    container->SetCreator(&TClassChildForm_33D03B0::Create);
    ASSERT_NE(container->Port(), nullptr);
    scheme = static_cast<TClassChildForm_33D03B0*>(container->Port()->Scheme());
    mainForm->StartMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainForm->Control()));
  }

  void TearDown() override {
    delete container;  // frees the hosted scheme
    delete mainForm;
  }

  static std::string Cp(const char* utf8) { return Cp1251FromUtf8(utf8); }

  static std::string FilledString() {
    return Cp("Молоко;10;255 \r\nМясо;20;65534\r\nРыба;30;48896 \r\nОвощи;40;16744448\r\n");
  }

  static void TurnEventLoop() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
  }

  void WaitForFill() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return table()->RowCount() > 0; }, 5000));
  }

  // The container's input 0, as the main window's button sends it.
  void Input(TData value) { container->doInput(value, 0); }

  void Show() {
    Input(TData::Integer(1));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form()));
  }

  void PressSetData() {
    QTest::mouseClick(static_cast<QPushButton*>(scheme->SetDataButton->Control()), Qt::LeftButton);
  }

  // What left the container, as texts.
  std::vector<std::string> Sent() const {
    std::vector<std::string> texts;
    for (const Seen& s : sink.seen) texts.push_back(s.text);
    return texts;
  }

  QWidget* form() const { return scheme->DataForm->Control(); }
  TQWStringTable* table() const { return scheme->SliceTable; }
  QTreeWidget* tree() const { return table()->Table(); }
  StringTableEditor* editor() const { return table()->Editor(); }

  QPoint CellCentre(int row, int column) const {
    const QRect r = tree()->visualItemRect(tree()->topLevelItem(row));
    const QHeaderView* h = tree()->header();
    return {h->sectionViewportPosition(column) + h->sectionSize(column) / 2, r.center().y()};
  }

  // A user's double click on a cell: the boxes open on its row, the box
  // under the pointer focused unless a column is remembered.
  void DoubleClickCell(int row, int column) {
    const QPoint at = CellCentre(row, column);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(editor()->IsOpen());
    ASSERT_EQ(editor()->EditedRow(), row);
  }

  QLineEdit* Box(int column) const {
    return editor()->Boxes().at(static_cast<size_t>(column));
  }

  int FocusedBox() const {
    const QWidget* focus = form()->focusWidget();
    const auto& boxes = editor()->Boxes();
    for (size_t c = 0; c < boxes.size(); ++c) {
      if (boxes[c] == focus) return static_cast<int>(c);
    }
    return -1;
  }

  // Replaces the focused box's text as a user would: select all, type.
  void TypeIntoFocusedBox(const QString& text) {
    QLineEdit* box = Box(FocusedBox());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    for (const QChar ch : text) {
      if (ch.unicode() < 0x80) {
        QTest::keyClick(box, ch.toLatin1());
      } else {  // a letter no key code of the test keyboard names
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      }
    }
  }

  void KeyInFocusedBox(Qt::Key key) { QTest::keyClick(Box(FocusedBox()), key); }

  TQWMainForm* mainForm = nullptr;
  TQWMultiElement* container = nullptr;
  TClassChildForm_33D03B0* scheme = nullptr;
  Probe sink;
};
