// What the CDU tests share: a fixture that gives every test a fresh load of the module with a
// click that counts, and a way to press a control.
#pragma once

#include "display_callbacks.h"
#include "host_variables.h"
#include "module_state.h"
#include "panel.h"

#include <gtest/gtest.h>

// Every test runs on a fresh load of the module whose click is a sound of the fake audio device;
// ClickCount() is the clicks played since the test's set-up.
class CduTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    int ClickCount() const { return SoundStarts() - StartsBefore; }
    static InsState& Ins() { return *SharedIns; }

  private:
    static int SoundStarts();
    int StartsBefore = 0;
};

// Calls a handler as the host does and checks its result.
inline void Press(MouseHandler handler) {
    EXPECT_EQ(handler(0x1234u, 0xFFFFFFFFu), 0);
}

// Calls a callback with a variable holding the given value.
inline double Call(ElementCallback callback, double value = 0.0) {
    HostVariable variable{};
    variable.Value = value;
    return callback(&variable);
}
