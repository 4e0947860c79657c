#pragma once
// A plain top-level window element to hold the controls under test, and a
// fixture that gives each test a fresh element model with delivery on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>

#include "DeferredInit.h"
#include "Dispatch.h"
#include "TQWWin.h"
#include "ModelState.h"

class TestForm : public TQWWin {
 public:
  TestForm() : TQWWin(nullptr) {
    Width = 400;
    Height = 300;
  }

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override { return new QWidget(parentWidget); }
};

class ElementTest : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    form = std::make_unique<TestForm>();
    form->Init();
    form->Control()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Control()));
    SetEventDelivery(true);
  }
  void TearDown() override {
    SetEventDelivery(false);
    form.reset();
  }

  // Lets posted calls and queued events run.
  static void TurnEventLoop() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  std::unique_ptr<TestForm> form;
};
