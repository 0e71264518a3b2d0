/*
 * Resets the symbol wall on each setup, gives every button its number and symbol, then watches the
 * record of presses in MainGame until it ends in the solution.
 */
#include "g3_r3wall.h"

#include "MainGame.h"
#include "g3_puz1mc.h"

namespace fc {

namespace {
// Number shown and symbol of the buttons c1 to c12.
constexpr int kNumber[12] = {13, 8, 25, 4, 16, 9, 21, 3, 29, 2, 10, 6};
// Position i belongs to button c(i+1), so "2b975" means pressing c2, c11, c9, c7, c5.
constexpr char kSymbol[12] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c'};
// The buttons of the solution, which light once it is in.
constexpr int kLitButtons[5] = {2, 5, 7, 9, 11};
}  // namespace

void g3_r3wall::numberButtons(Clip& panel) {
    for (int i = 0; i < 12; ++i)
        if (Clip* label = panel.find("c" + std::to_string(i + 1) + "/t/tt"))
            label->setText(std::to_string(kNumber[i]));
}

void g3_r3wall::setup() {
    MainGame& r = root();
    showIf("ct", false);
    numberButtons(*this);
    for (int i = 0; i < 12; ++i) {
        std::string button = "c" + std::to_string(i + 1);
        showFrame(button, 1);
        if (auto* b = at(button).as<g3_puz1mc>()) b->st = kSymbol[i];
    }
    r.g3_btn_lt = 0;
    // The record starts with one character, so five right presses give "a2b975": six long, which
    // passes the size test, and wrong presses before them do no harm.
    r.g3_sybs = "a";
    watch(
        400,
        [this] {
            const std::string& s = root().g3_sybs;
            size_t n = std::char_traits<char>::length(kSolution);
            return root().g3_btn_lt == 1 ||
                   (s.size() > n && s.compare(s.size() - n, n, kSolution) == 0);
        },
        [this] {
            if (root().g3_btn_lt == 1) return;
            root().g3_btn_lt = 1;
            showIf("ct", true);
            propose("lit");
            for (int b : kLitButtons) at("c" + std::to_string(b)).gotoAndPlay(2);
        });
}

}  // namespace fc
