#pragma once
// A fixture that gives every test a fresh model: the factory, the page
// database and nothing above them.

#include <gtest/gtest.h>

#include "model/GmHitTestView.h"
#include "model/GmModelManager.h"

class ModelTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GmHitTestView::Install(nullptr);
    GmModelManager::DestroyInstance();
  }

  static GmModelManager& Model() { return GmModelManager::GetInstance(); }
};
