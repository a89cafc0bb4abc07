// The stand-in for the module's steps: a click that counts.
#include "cdu_test_support.h"

int ClickCount = 0;

namespace {
void CountClick() {
    ++ClickCount;
}
} // namespace

const UnitModuleSteps CountingClick = {.PlayClick = CountClick};
