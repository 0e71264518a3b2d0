/*
 * Turns the next step into text, remembering the last step hinted at so that repeated presses go
 * deeper.
 */
#include "hints/HintGiver.h"

#include "HintTexts.h"
#include "hints/ChamberStep.h"

namespace fc {

std::string HintGiver::press(const MainGame& r, int level) {
    const ChamberStep* step = nextStep(r, level);
    const HintText* text = step ? HintTexts::of(level, step->name) : nullptr;
    if (!text) return "";
    // The level is compared too, since step names such as "door" recur in several chambers.
    if (level != level_ || step->name != step_) {
        level_ = level;
        step_ = step->name;
        detail_ = 0;
    }
    if (detail_ < 3) ++detail_;  // past the third, the third again
    if (detail_ == 1) return text->where;
    if (detail_ == 2) return text->what;
    return HintTexts::exactly(*text, r);
}

}  // namespace fc
