/*
 * Works out the remaining clicks for each turning puzzle and words them as hints. Independent
 * dials need one subtraction each; linked ones are solved by trying every combination of 0 to 3
 * clicks, as four clicks of one control cancel out. The puzzle state is only read.
 */
#include "hints/PuzzleAnswers.h"

#include <cmath>
#include <vector>

#include "MainGame.h"

namespace fc {

namespace {

// Keeps the result in 0 to n - 1 for negative `v` too: mod(-1, 4) is 3, where % alone gives -1.
int mod(int v, int n) {
    return (v % n + n) % n;
}

// "a, b and c"
std::string listed(const std::vector<std::string>& words) {
    std::string s;
    // Three words "1", "0", "2" become "1, 0 and 2"; an empty list gives "".
    for (std::size_t i = 0; i < words.size(); ++i)
        s += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
    return s;
}

// `from` skips leading entries, such as the unused index 0 of the arrow counts.
template <std::size_t N>
std::string counts(const std::array<int, N>& n, std::size_t from = 0) {
    std::vector<std::string> words;
    for (std::size_t i = from; i < N; ++i) words.push_back(std::to_string(n[i]));
    return listed(words);
}

// Clicks that bring each independent dial from `at` to `target` on a cycle of `n`.
template <std::size_t N>
std::string dialTimes(const std::array<int, N>& at, const std::array<int, N>& target, int n) {
    std::array<int, N> clicks{};
    // A dial at 6 with target 2 on a cycle of 6 needs mod(-4, 6) = 2 clicks.
    for (std::size_t i = 0; i < N; ++i) clicks[i] = mod(target[i] - at[i], n);
    return counts(clicks);
}

}  // namespace

std::array<int, 5> cabinetArrowClicks(const std::array<int, 4>& from) {
    // The arrows each arrow turns with it, and the solution.
    static const std::vector<int> linked[5] = {{}, {1, 2, 3, 4}, {2, 3}, {3, 1}, {4, 1, 3}};
    static constexpr std::array<int, 4> solution = {3, 4, 1, 2};
    // Each pair of bits in `code` is one arrow's count: 27 means 3, 2, 1 and 0 clicks. From {3, 3,
    // 4, 2}, code 4 is one click of arrow 2, which turns arrows 2 and 3 and gives {3, 4, 1, 2}.
    for (int code = 0; code < 256; ++code) {
        std::array<int, 5> n{0, code & 3, (code >> 2) & 3, (code >> 4) & 3, (code >> 6) & 3};
        std::array<int, 4> at = from;
        for (int a = 1; a <= 4; ++a)
            for (int k = 0; k < n[a]; ++k)
                for (int i : linked[a]) at[i - 1] = at[i - 1] % 4 + 1;
        if (at == solution) return n;
    }
    // All zeros mean no match here, but also a puzzle already solved.
    return {};
}

std::array<int, 4> plateDialClicks(const std::array<int, 4>& quarters) {
    static constexpr int partner[4] = {3, 4, 0, 1};  // the dial each drags back (0: none)
    // With quarters {3, 0, 1, 0}, one click of dial 1 brings it to 4 and drags dial 3 to 0, so the
    // answer is {1, 0, 0, 0}.
    for (int code = 0; code < 256; ++code) {
        std::array<int, 4> n{code & 3, (code >> 2) & 3, (code >> 4) & 3, (code >> 6) & 3};
        std::array<int, 4> at = quarters;
        for (int i = 0; i < 4; ++i) {
            at[i] += n[i];
            if (partner[i]) at[partner[i] - 1] -= n[i];
        }
        bool zero = true;
        for (int q : at) zero = zero && mod(q, 4) == 0;
        if (zero) return n;
    }
    return {};
}

std::array<int, 3> cabinetTopDialClicks(const MainGame& r) {
    // q1 turns the dials by +1, +1, -1 quarters, q2 by +1, +1, 0 and q3 by -1, +1, +1.
    auto quarters = [](double deg) { return int(std::lround(deg / 90)) & 3; };
    // The mask in `quarters` brings any angle to 0 to 3: -90 degrees becomes -1, then 3.
    std::array<int, 3> at = {quarters(r.g4_y1), quarters(r.g4_y2), quarters(r.g4_y3)};
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            for (int c = 0; c < 4; ++c)
                if (((at[0] + a + b - c) & 3) == 0 && ((at[1] + a + b + c) & 3) == 0 &&
                    ((at[2] - a + c) & 3) == 0)
                    return {a, b, c};
    // The clicks change the gap between the first two dials by an even number of quarters, so an
    // odd gap has no answer and ends here.
    return {};
}

std::string stoneDialsHint(const MainGame& r) {
    return "Set the cross, then click the dials from the left this often: " +
           dialTimes<4>({r.scr_i1, r.scr_i2, r.scr_i3, r.scr_i4}, {6, 2, 3, 5}, 6) + ".";
}

std::string slidersHint(const MainGame& r) {
    return "Fit the slider, then click the sliders from the left this often: " +
           dialTimes<3>({r.hn_1, r.hn_2, r.hn_3}, {2, 4, 4}, 4) + ".";
}

std::string arrowsHint(const MainGame& r) {
    auto n = cabinetArrowClicks({r.arr_i1, r.arr_i2, r.arr_i3, r.arr_i4});
    return "Open the top, click the arrows from the left this often: " + counts(n, 1) +
           "; take the boards.";
}

std::string plateDialsHint(const MainGame& r) {
    std::array<int, 4> quarters{};
    const double fields[4] = {r.g3_y1, r.g3_y2, r.g3_y3, r.g3_y4};
    // Full turns may stay in, as plateDialClicks compares modulo 4.
    for (int i = 0; i < 4; ++i) quarters[std::size_t(i)] = int(std::lround(fields[i] / 90));
    auto n = plateDialClicks(quarters);
    return "Click the dials this often: top left " + std::to_string(n[0]) + ", top right " +
           std::to_string(n[1]) + ", bottom left " + std::to_string(n[2]) + ", bottom right " +
           std::to_string(n[3]) + ".";
}

std::string cabinetTopHint(const MainGame& r) {
    auto n = cabinetTopDialClicks(r);
    return "Fit the knob, click the dials from the left this often: " + counts(n) +
           "; take the pick.";
}

}  // namespace fc
