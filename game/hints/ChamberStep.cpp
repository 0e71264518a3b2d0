/*
 * Makes the tests that steps are built from and picks the next step by scanning a chamber's list
 * in order.
 */
#include "hints/ChamberStep.h"

#include "MainGame.h"

namespace fc {

bool nothing(const MainGame&) {
    return true;
}

bool never(const MainGame&) {
    return false;
}

ChamberStep::Test hasFound(std::string item) {
    return [item](const MainGame& r) { return r.found(item); };
}

ChamberStep::Test hasUsedUp(std::string item) {
    return [item](const MainGame& r) { return r.usedUp(item); };
}

const std::vector<ChamberStep>& chamberSteps(int level) {
    // Built once, on the first call, so the pointers nextStep returns stay valid. Entry 0 is the
    // empty list for other levels.
    static const std::vector<ChamberStep> steps[5] = {
        {}, chamber1Steps(), chamber2Steps(), chamber3Steps(), chamber4Steps()};
    return steps[level >= 1 && level <= 4 ? level : 0];
}

const ChamberStep* nextStep(const MainGame& r, int level) {
    for (const ChamberStep& step : chamberSteps(level))
        if (!step.done(r) && step.ready(r)) return &step;
    return nullptr;
}

}  // namespace fc
