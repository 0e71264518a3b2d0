/*
 * Rewrites an SVG text to suit the reader that will draw it. The text is split into tags whose
 * names and attributes are views into it, gradients are indexed by id, and one pass over the tags
 * keeps a stack of inherited style. A shape's outline yields the bounding box for gradients in box
 * units and the path of a dashed stroke. Changed tags are written anew, the text between them is
 * copied verbatim, and gradient copies go into a defs element right after the root's start tag.
 * Because of the views, the caller's text must stay alive and unchanged during the call.
 */
#include "SvgRewrite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

namespace fc {

namespace {

constexpr double kPi = 3.14159265358979323846;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// --- Numbers -------------------------------------------------------------------------------

// Reads an SVG number at s[i] (after spaces and at most one comma); false if there is none.
bool readNumber(std::string_view s, std::size_t& i, double& out) {
    // The comma belongs to the separator, so "10,-5" and "10-5" both read as 10 and -5. On failure
    // i has moved past the separator but past nothing else, which lets callers check what is left
    // over.
    std::size_t n = s.size();
    while (i < n && isSpace(s[i])) ++i;
    if (i < n && s[i] == ',') ++i;
    while (i < n && isSpace(s[i])) ++i;
    std::size_t start = i, j = i;
    auto digits = [&] {
        std::size_t from = j;
        while (j < n && s[j] >= '0' && s[j] <= '9') ++j;
        return j > from;
    };
    if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
    // At least one digit is needed on either side of the point: "5." and ".5" are numbers, a lone
    // "." or "-" is not.
    bool whole = digits();
    bool fraction = false;
    if (j < n && s[j] == '.') {
        ++j;
        fraction = digits();
    }
    if (!whole && !fraction) return false;
    if (j < n && (s[j] == 'e' || s[j] == 'E')) {
        // An e without digits behind it is no exponent: "2em" gives 2 and leaves "em" to the
        // caller as a unit.
        std::size_t back = j++;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        if (!digits()) j = back;
    }
    // strtod needs a terminating zero, which a view into the text does not have, so the characters
    // are copied. A number of 64 characters or more is refused, and so is one like 1e999 that
    // overflows to infinity.
    char buf[64];
    if (j - start >= sizeof buf) return false;
    s.copy(buf, j - start, start);
    buf[j - start] = 0;
    out = std::strtod(buf, nullptr);
    if (!std::isfinite(out)) return false;
    i = j;
    return true;
}

// A whole attribute value that is one number, in user units ("12", "12px").
std::optional<double> plainNumber(std::string_view v) {
    // Other units, as in "2em" or "50%", give nullopt, because their size depends on the font or
    // the surroundings, which are not known here.
    std::size_t i = 0;
    double x;
    if (!readNumber(v, i, x)) return std::nullopt;
    std::string_view rest = trim(v.substr(i));
    if (!rest.empty() && rest != "px") return std::nullopt;
    return x;
}

// A gradient coordinate in bounding-box units: a fraction, or a percentage of the box.
std::optional<double> boxFraction(std::string_view v) {
    std::size_t i = 0;
    double x;
    if (!readNumber(v, i, x)) return std::nullopt;
    std::string_view rest = trim(v.substr(i));
    if (rest.empty()) return x;
    if (rest == "%") return x / 100;
    return std::nullopt;
}

std::string number(double x) {
    char buf[32];
    // Seven significant digits keep the output short. Sizes below 1e-9 become a plain 0, so
    // rounding leftovers such as 6.1e-17 from the cosine of 90 degrees do not show up.
    std::snprintf(buf, sizeof buf, "%.7g", std::abs(x) < 1e-9 ? 0.0 : x);
    return buf;
}

// --- Transforms ----------------------------------------------------------------------------

// matrix(a b c d e f): (x, y) -> (a x + c y + e, b x + d y + f).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// p -> l(r(p))
Matrix times(const Matrix& l, const Matrix& r) {
    return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,       l.a * r.c + l.c * r.d,
            l.b * r.c + l.d * r.d, l.a * r.e + l.c * r.f + l.e, l.b * r.e + l.d * r.f + l.f};
}

// Multiplies the list from left to right, so the rightmost transform meets the point first:
// "translate(10 0) scale(2)" takes (1, 0) to (2, 0) and then to (12, 0). An empty list is the
// identity. An unknown name, a wrong number of arguments or a missing parenthesis gives nullopt
// for the whole list.
std::optional<Matrix> parseTransform(std::string_view s) {
    Matrix m;
    std::size_t i = 0;
    for (;;) {
        while (i < s.size() && (isSpace(s[i]) || s[i] == ',')) ++i;
        if (i >= s.size()) return m;
        std::size_t open = s.find('(', i);
        if (open == std::string_view::npos) return std::nullopt;
        std::string_view name = trim(s.substr(i, open - i));
        std::size_t close = s.find(')', open);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view args = s.substr(open + 1, close - open - 1);
        double v[6];
        int count = 0;
        std::size_t k = 0;
        while (count < 6 && readNumber(args, k, v[count])) ++count;
        // Catches a seventh argument and whatever is not a number, as in "45deg".
        if (!trim(args.substr(k)).empty()) return std::nullopt;
        Matrix t;
        if (name == "matrix" && count == 6) {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && (count == 1 || count == 2)) {
            t.e = v[0];
            t.f = count == 2 ? v[1] : 0;
        } else if (name == "scale" && (count == 1 || count == 2)) {
            t.a = v[0];
            t.d = count == 2 ? v[1] : v[0];
        } else if (name == "rotate" && (count == 1 || count == 3)) {
            double r = v[0] * kPi / 180, cs = std::cos(r), sn = std::sin(r);
            t = {cs, sn, -sn, cs, 0, 0};
            // Turning about a point means moving it to the origin, turning, and moving it back:
            // rotate(90 10 10) takes (20, 10) to (10, 0), then (0, 10), and finally (10, 20).
            if (count == 3) {
                Matrix to{1, 0, 0, 1, v[1], v[2]}, back{1, 0, 0, 1, -v[1], -v[2]};
                t = times(to, times(t, back));
            }
        } else if (name == "skewX" && count == 1) {
            t.c = std::tan(v[0] * kPi / 180);
        } else if (name == "skewY" && count == 1) {
            t.b = std::tan(v[0] * kPi / 180);
        } else {
            return std::nullopt;
        }
        m = times(m, t);
        i = close + 1;
    }
}

// --- Outlines ------------------------------------------------------------------------------

struct Point {
    double x, y;
};

// A shape's outline as the standard defines it: subpaths of lines and cubic curves.
struct Segment {
    bool curve;
    Point c1, c2, to;  // c1, c2 only for curves
};
// A closed subpath holds no segment for the line back to `from`; code that walks along the outline
// has to add that line itself.
struct Subpath {
    Point from;
    std::vector<Segment> segments;
    bool closed = false;
};
using Outline = std::vector<Subpath>;

// Starts inside out, so the first point added sets all four sides. A single point gives a box
// without size, which does not count as empty().
struct Box {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void add(Point p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    bool empty() const { return !(x0 <= x1 && y0 <= y1); }
};

// t = 0 gives a and t = 1 gives d. Along one axis, the values 0, 4, 4, 0 at t = 0.5 give 0.375 * 4
// + 0.375 * 4 = 3.
Point cubicAt(Point a, Point b, Point c, Point d, double t) {
    double u = 1 - t;
    auto mix = [&](double p, double q, double r, double s) {
        return u * u * u * p + 3 * u * u * t * q + 3 * u * t * t * r + t * t * t * s;
    };
    return {mix(a.x, b.x, c.x, d.x), mix(a.y, b.y, c.y, d.y)};
}

// Roots in (0, 1) of a t^2 + b t + c.
int unitRoots(double a, double b, double c, double out[2]) {
    // Roots at 0 and 1 are left out because boxOf() adds the end points of every segment anyway.
    int n = 0;
    auto keep = [&](double t) {
        if (t > 0 && t < 1) out[n++] = t;
    };
    // Symmetric curves lose the square term, and dividing by it would fail, so the rest is solved
    // as a line. The control values 0, 4, 4, 0 give a = 0, b = -24 and c = 12, hence the root 0.5.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) keep(-c / b);
        return n;
    }
    double disc = b * b - 4 * a * c;
    // When disc is 0 the same root is kept twice; `out` has room for both, and adding a point
    // again does not change a box.
    if (disc < 0) return 0;
    double r = std::sqrt(disc);
    keep((-b + r) / (2 * a));
    keep((-b - r) / (2 * a));
    return n;
}

// The bounding box of the outline's geometry: curves by their extremes, where the
// derivative of one coordinate is 0.
std::optional<Box> boxOf(const Outline& outline) {
    Box box;
    for (const Subpath& sub : outline) {
        box.add(sub.from);
        Point at = sub.from;
        for (const Segment& s : sub.segments) {
            if (s.curve) {
                // At most two roots per coordinate; the second call stores its own behind those of
                // the first. For x values 0, 4, 4, 0 the box reaches x = 3, where the curve turns,
                // and not the 4 of its control points.
                double t[4];
                int n = unitRoots(3 * (-at.x + 3 * s.c1.x - 3 * s.c2.x + s.to.x),
                                  6 * (at.x - 2 * s.c1.x + s.c2.x), 3 * (s.c1.x - at.x), t);
                n += unitRoots(3 * (-at.y + 3 * s.c1.y - 3 * s.c2.y + s.to.y),
                               6 * (at.y - 2 * s.c1.y + s.c2.y), 3 * (s.c1.y - at.y), t + n);
                for (int k = 0; k < n; ++k) box.add(cubicAt(at, s.c1, s.c2, s.to, t[k]));
            }
            // A closing line joins two points that are already in the box, so it needs no step of
            // its own.
            box.add(s.to);
            at = s.to;
        }
    }
    if (box.empty()) return std::nullopt;
    return box;
}

// Builds outlines; arcs become cubic curves of at most a quarter turn each.
class Pen {
  public:
    // A move straight after a move replaces it: "M0 0 M5 5" leaves one subpath from (5, 5), and
    // the unused point does not widen the bounding box.
    void moveTo(Point p) {
        if (!out_.empty() && out_.back().segments.empty() && !out_.back().closed)
            out_.back().from = p;
        else
            out_.push_back({p, {}, false});
        at_ = p;
    }
    void lineTo(Point p) {
        open().segments.push_back({false, {}, {}, p});
        at_ = p;
    }
    void cubicTo(Point c1, Point c2, Point p) {
        open().segments.push_back({true, c1, c2, p});
        at_ = p;
    }
    // Raises the quadratic curve to a cubic one, whose control points lie two thirds of the way
    // from each end to c. Along one axis, 0, 3, 6 becomes 0, 2, 4, 6.
    void quadTo(Point c, Point p) {
        cubicTo({at_.x + 2 * (c.x - at_.x) / 3, at_.y + 2 * (c.y - at_.y) / 3},
                {p.x + 2 * (c.x - p.x) / 3, p.y + 2 * (c.y - p.y) / 3}, p);
    }
    // The standard's implementation notes: from end points and flags to centre and angles.
    void arcTo(double rx, double ry, double degrees, bool large, bool sweep, Point p) {
        Point a = at_;
        rx = std::abs(rx);
        ry = std::abs(ry);
        if (a.x == p.x && a.y == p.y) return;
        // The radii are divisors below, so an arc without one of them is drawn as the straight
        // line the standard asks for.
        if (rx < 1e-12 || ry < 1e-12) return lineTo(p);
        double phi = degrees * kPi / 180, cs = std::cos(phi), sn = std::sin(phi);
        double dx = (a.x - p.x) / 2, dy = (a.y - p.y) / 2;
        // Half the distance between the end points, turned into a frame where the ellipse's axes
        // lie along x and y.
        double xp = cs * dx + sn * dy, yp = -sn * dx + cs * dy;
        double lambda = xp * xp / (rx * rx) + yp * yp / (ry * ry);
        // The radii are too small to reach both end points, so they grow in proportion until they
        // just do: from (0, 0) to (10, 0) with radius 2, lambda is 25 / 4 = 6.25 and the radius
        // becomes 5, with the centre midway.
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        double num = rx * rx * ry * ry - rx * rx * yp * yp - ry * ry * xp * xp;
        double den = rx * rx * yp * yp + ry * ry * xp * xp;
        // After the radii have grown, num is 0 in theory but can come out slightly negative
        // through rounding, hence the lower bound before the square root.
        double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
        // Two ellipses with these radii pass through both points; the sign picks the centre that
        // fits the two flags.
        if (large == sweep) coef = -coef;
        double cxp = coef * rx * yp / ry, cyp = -coef * ry * xp / rx;
        Point c{cs * cxp - sn * cyp + (a.x + p.x) / 2, sn * cxp + cs * cyp + (a.y + p.y) / 2};
        double start = std::atan2((yp - cyp) / ry, (xp - cxp) / rx);
        double span = std::atan2((-yp - cyp) / ry, (-xp - cxp) / rx) - start;
        // The difference of two atan2 results may run the wrong way round. Adding or taking away a
        // full turn gives it the direction that `sweep` asks for and keeps the same end point.
        if (sweep && span < 0) span += 2 * kPi;
        if (!sweep && span > 0) span -= 2 * kPi;
        ellipse(c, rx, ry, cs, sn, start, span);
        // The pen goes on from the given point, not from the one computed through angles, so
        // rounding does not carry over into later relative commands.
        at_ = p;
    }
    // Part of an ellipse from angle `start` over `span` radians, continuing the subpath.
    void ellipse(Point c, double rx, double ry, double cs, double sn, double start, double span) {
        // The small allowance keeps a full turn at four pieces when rounding makes the quotient a
        // hair more than 4. A span near 0 still gets one piece, so nothing is divided by 0.
        int pieces = std::max(1, int(std::ceil(std::abs(span) / (kPi / 2) - 1e-9)));
        // k turns the tangent at an end into the distance to its control point; for a quarter turn
        // it is 4 / 3 * tan(22.5 degrees), about 0.5523. With a negative span it is negative too,
        // so the control points lie on the side the arc runs to.
        double step = span / pieces, k = 4.0 / 3 * std::tan(step / 4);
        auto at = [&](double t) {
            return Point{c.x + rx * cs * std::cos(t) - ry * sn * std::sin(t),
                         c.y + rx * sn * std::cos(t) + ry * cs * std::sin(t)};
        };
        auto tangent = [&](double t) {
            return Point{-rx * cs * std::sin(t) - ry * sn * std::cos(t),
                         -rx * sn * std::sin(t) + ry * cs * std::cos(t)};
        };
        // The first piece begins wherever the pen stands, so the caller must have it at angle
        // `start` already.
        for (int i = 0; i < pieces; ++i) {
            double t0 = start + i * step, t1 = t0 + step;
            Point p0 = at(t0), p1 = at(t1), d0 = tangent(t0), d1 = tangent(t1);
            cubicTo({p0.x + k * d0.x, p0.y + k * d0.y}, {p1.x - k * d1.x, p1.y - k * d1.y}, p1);
        }
    }
    // The pen returns to the subpath's start. If drawing goes on without a move, as in "z l5 5",
    // open() begins a new subpath from there.
    void close() {
        if (out_.empty()) return;
        out_.back().closed = true;
        at_ = out_.back().from;
    }
    Point at() const { return at_; }
    Outline take() { return std::move(out_); }

  private:
    Subpath& open() {
        if (out_.empty() || out_.back().closed) out_.push_back({at_, {}, false});
        return out_.back();
    }
    Outline out_;
    Point at_{0, 0};
};

// A flag is one character and need not be separated from what follows, so readNumber() would take
// too much: in "0110 10" the flags are 0 and 1 and the end point is (10, 10).
bool readFlag(std::string_view s, std::size_t& i, bool& out) {
    while (i < s.size() && (isSpace(s[i]) || s[i] == ',')) ++i;
    if (i >= s.size() || (s[i] != '0' && s[i] != '1')) return false;
    out = s[i++] == '1';
    return true;
}

// Takes one command per round; numbers without a new letter repeat the command in force. An error
// gives nullopt for the whole path, so no caller measures an outline that was cut short.
std::optional<Outline> pathOutline(std::string_view d) {
    Pen pen;
    Point ctrl{0, 0};  // the last curve's second control point, for smooth curves
    char cmd = 0, last = 0;
    std::size_t i = 0;
    for (;;) {
        while (i < d.size() && (isSpace(d[i]) || d[i] == ',')) ++i;
        if (i >= d.size()) break;
        char c = d[i];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            cmd = c;
            ++i;
            if (cmd == 'z' || cmd == 'Z') {
                pen.close();
                last = 'Z';
                continue;
            }
        } else if (cmd == 0 || cmd == 'z' || cmd == 'Z') {
            // Numbers before the first letter or straight after a close have no command to belong
            // to.
            return std::nullopt;
        }
        bool rel = cmd >= 'a';
        char up = rel ? char(cmd - 32) : cmd;
        double v[7];
        auto args = [&](int n) {
            for (int k = 0; k < n; ++k)
                if (!readNumber(d, i, v[k])) return false;
            return true;
        };
        // The points of a relative command all count from where the pen stood when it began, not
        // from one another.
        Point o = rel ? pen.at() : Point{0, 0};
        auto pt = [&](int k) { return Point{o.x + v[k], o.y + v[k + 1]}; };
        // A smooth curve mirrors the previous control point if the previous segment had one.
        auto mirror = [&](bool had) {
            Point a = pen.at();
            return had ? Point{2 * a.x - ctrl.x, 2 * a.y - ctrl.y} : a;
        };
        switch (up) {
            case 'M':
                if (!args(2)) return std::nullopt;
                pen.moveTo(pt(0));
                cmd = rel ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L':
                if (!args(2)) return std::nullopt;
                pen.lineTo(pt(0));
                break;
            case 'H':
                if (!args(1)) return std::nullopt;
                pen.lineTo({o.x + v[0], pen.at().y});
                break;
            case 'V':
                if (!args(1)) return std::nullopt;
                pen.lineTo({pen.at().x, o.y + v[0]});
                break;
            case 'C':
                if (!args(6)) return std::nullopt;
                ctrl = pt(2);
                pen.cubicTo(pt(0), ctrl, pt(4));
                break;
            case 'S': {
                if (!args(4)) return std::nullopt;
                // Worked out before ctrl is overwritten, since it mirrors the second control point
                // of the previous curve.
                Point c1 = mirror(last == 'C' || last == 'S');
                ctrl = pt(0);
                pen.cubicTo(c1, ctrl, pt(2));
                break;
            }
            case 'Q':
                if (!args(4)) return std::nullopt;
                ctrl = pt(0);
                pen.quadTo(ctrl, pt(2));
                break;
            case 'T':
                if (!args(2)) return std::nullopt;
                // The mirrored point is stored, so each T in a run mirrors the one before it:
                // after a Q with control point (5, 10) that ends at (10, 0), a T uses (15, -10).
                ctrl = mirror(last == 'Q' || last == 'T');
                pen.quadTo(ctrl, pt(0));
                break;
            case 'A': {
                bool large, sweep;
                // The radii and the rotation fill v[0] to v[2], the flags are read on their own,
                // and the end point goes to v[3] and v[4], where pt(3) picks it up.
                if (!args(3) || !readFlag(d, i, large) || !readFlag(d, i, sweep) ||
                    !readNumber(d, i, v[3]) || !readNumber(d, i, v[4]))
                    return std::nullopt;
                pen.arcTo(v[0], v[1], v[2], large, sweep, pt(3));
                break;
            }
            default:
                return std::nullopt;
        }
        last = up;
    }
    return pen.take();
}

// --- The document's tags -------------------------------------------------------------------

struct Attr {
    // Raw slices of the text, with entities left as written. Together with the kind of quote they
    // can be put back without escaping anything.
    std::string_view name, value;
    char quote;
};

struct Tag {
    std::size_t begin = 0, end = 0;  // [begin, end) in the text
    std::string_view name;
    bool closing = false, selfClosing = false;
    // A run in Document::attrs, held as indices because that vector still grows while tags are
    // being read.
    std::size_t firstAttr = 0, attrCount = 0;
};

struct Document {
    std::string_view text;
    std::vector<Tag> tags;
    std::vector<Attr> attrs;

    // An attribute, or the same property in the tag's style attribute (which wins).
    std::optional<std::string_view> get(const Tag& t, std::string_view name) const {
        // The style text is searched to its end, so the last of several equal properties counts.
        // It wins wherever it stands in the tag: fill="red" style="fill:blue" gives blue.
        std::optional<std::string_view> found, styled;
        for (std::size_t k = t.firstAttr; k < t.firstAttr + t.attrCount; ++k) {
            const Attr& a = attrs[k];
            if (a.name == name) {
                found = trim(a.value);
            } else if (a.name == "style") {
                for (std::size_t at = 0; at < a.value.size();) {
                    // The last declaration needs no semicolon; the end of the value ends it too.
                    std::size_t semi = std::min(a.value.find(';', at), a.value.size());
                    std::string_view decl = a.value.substr(at, semi - at);
                    std::size_t colon = decl.find(':');
                    if (colon != std::string_view::npos && trim(decl.substr(0, colon)) == name)
                        styled = trim(decl.substr(colon + 1));
                    at = semi + 1;
                }
            }
        }
        return styled ? styled : found;
    }
};

// Splits the text into tags; false if it is not well formed enough to rewrite safely.
bool tokenize(std::string_view s, Document& doc) {
    doc.text = s;
    std::size_t n = s.size(), i = 0;
    // Only tags are recorded. Text, comments and CDATA sections are passed over here and reach the
    // result as part of the spans copied between changed tags.
    while ((i = s.find('<', i)) != std::string_view::npos) {
        auto skipTo = [&](std::string_view close) {
            std::size_t e = s.find(close, i);
            if (e == std::string_view::npos) return false;
            i = e + close.size();
            return true;
        };
        // Has to be tested before tags are read: a comment may hold markup that is not part of the
        // drawing or not well formed.
        if (s.compare(i, 4, "<!--") == 0) {
            if (!skipTo("-->")) return false;
            continue;
        }
        if (s.compare(i, 9, "<![CDATA[") == 0) {
            if (!skipTo("]]>")) return false;
            continue;
        }
        if (i + 1 < n && (s[i + 1] == '?' || s[i + 1] == '!')) {
            if (!skipTo(">")) return false;
            continue;
        }
        Tag t;
        t.begin = i;
        t.firstAttr = doc.attrs.size();
        std::size_t j = i + 1;
        if (j < n && s[j] == '/') {
            t.closing = true;
            ++j;
        }
        std::size_t nameStart = j;
        while (j < n && !isSpace(s[j]) && s[j] != '>' && s[j] != '/') ++j;
        t.name = s.substr(nameStart, j - nameStart);
        if (t.name.empty()) return false;
        bool done = false;
        while (!done) {
            while (j < n && isSpace(s[j])) ++j;
            if (j >= n) return false;
            if (s[j] == '>') {
                ++j;
                done = true;
            } else if (s[j] == '/' && j + 1 < n && s[j + 1] == '>') {
                t.selfClosing = true;
                j += 2;
                done = true;
            } else {
                std::size_t a = j;
                while (j < n && !isSpace(s[j]) && s[j] != '=' && s[j] != '>' && s[j] != '/') ++j;
                // A stray slash or equals sign would leave j where it is and the loop would not
                // end, so the text is refused.
                if (j == a) return false;
                std::string_view name = s.substr(a, j - a);
                while (j < n && isSpace(s[j])) ++j;
                if (j >= n || s[j] != '=') return false;
                ++j;
                while (j < n && isSpace(s[j])) ++j;
                if (j >= n || (s[j] != '"' && s[j] != '\'')) return false;
                char q = s[j];
                // Looking for the matching quote lets a value contain a slash or an angle bracket
                // without ending the tag.
                std::size_t e = s.find(q, j + 1);
                if (e == std::string_view::npos) return false;
                doc.attrs.push_back({name, s.substr(j + 1, e - j - 1), q});
                j = e + 1;
            }
        }
        t.attrCount = doc.attrs.size() - t.firstAttr;
        t.end = j;
        doc.tags.push_back(t);
        i = j;
    }
    return true;
}

// --- Gradients -----------------------------------------------------------------------------

struct Gradient {
    // An index into Document::tags; it also tells gradients apart in the key that copy() uses.
    std::size_t tag;
    std::vector<std::size_t> stops;  // tag indices
};

// Indexes the gradients that have an id when it is built, then finds them for a paint and makes
// altered copies on request. The pointers it gives out lead into the map, whose elements stay in
// place when it grows. It refers to the Document and its text, so both must outlive it.
class Rewriter {
  public:
    explicit Rewriter(const Document& doc) : doc_(doc) {
        Gradient* open = nullptr;
        for (std::size_t k = 0; k < doc.tags.size(); ++k) {
            const Tag& t = doc.tags[k];
            bool gradient = t.name == "linearGradient" || t.name == "radialGradient";
            if (gradient && t.closing) {
                open = nullptr;
            } else if (gradient) {
                auto id = doc.get(t, "id");
                Gradient* g = nullptr;
                if (id) g = &gradients_.emplace(*id, Gradient{k, {}}).first->second;
                // Stops are collected until the closing tag. A self-closing gradient has none of
                // its own, and without an id nothing can refer to the gradient, so its stops are
                // passed over.
                open = t.selfClosing ? nullptr : g;
            } else if (open && t.name == "stop" && !t.closing) {
                open->stops.push_back(k);
            }
        }
    }

    // "url(#sky)" looks up sky; a fallback colour after the parenthesis is ignored. A plain
    // colour, none, or an id that is no gradient gives null, which callers take as nothing to
    // rewrite.
    const Gradient* find(std::string_view paint) const {
        if (paint.substr(0, 4) != "url(") return nullptr;
        std::size_t close = paint.find(')');
        if (close == std::string_view::npos) return nullptr;
        std::string_view id = trim(paint.substr(4, close - 4));
        if (id.empty() || id[0] != '#') return nullptr;
        auto it = gradients_.find(id.substr(1));
        return it == gradients_.end() ? nullptr : &it->second;
    }

    // An attribute of the gradient, or of those it refers to with href.
    std::optional<std::string_view> attr(const Gradient* g, std::string_view name) const {
        // The nearest gradient that has the attribute wins. The depth limit ends a circle of
        // references, such as a to b and back to a.
        for (int depth = 0; g && depth < 8; ++depth, g = referred(g))
            if (auto v = doc_.get(doc_.tags[g->tag], name)) return v;
        return std::nullopt;
    }

    const std::vector<std::size_t>& stops(const Gradient* g) const {
        // Stops are not merged: the first gradient along the chain that has any supplies them all.
        // If there are none, the empty list of `g` is returned, so `g` must not be null.
        const Gradient* first = g;
        for (int depth = 0; g && depth < 8; ++depth, g = referred(g))
            if (!g->stops.empty()) return g->stops;
        return first->stops;
    }

    // The id of a copy of `g` in user space drawn over `box` (bounding-box units only) with
    // its stops' opacity multiplied by `opacity`; nullopt if the gradient cannot be copied.
    std::optional<std::string> copy(const Gradient* g, const Box* box, double opacity) {
        char key[160];
        // Gradient, box and opacity, to nine digits, decide the whole text of a copy, so shapes
        // that agree in them share one.
        std::snprintf(key, sizeof key, "%zu %.9g %.9g %.9g %.9g %.9g", g->tag, box ? box->x0 : 0,
                      box ? box->y0 : 0, box ? box->x1 : 0, box ? box->y1 : 0, opacity);
        auto known = copies_.find(key);
        if (known != copies_.end()) return known->second;

        const Tag& t = doc_.tags[g->tag];
        bool radial = t.name == "radialGradient";
        // Each finished copy adds one entry to copies_, so the size is a number that no earlier
        // copy has.
        std::string id = "fc-svg-rewrite-" + std::to_string(copies_.size());
        std::string out = "<" + std::string(t.name) + " id=\"" + id + "\"";
        out += " gradientUnits=\"userSpaceOnUse\"";
        auto transform = attr(g, "gradientTransform");
        if (box) {
            // Box units: the coordinates are fractions of the box, and the box maps them to
            // user space after the gradient's own transform.
            Matrix m;
            if (transform) {
                auto parsed = parseTransform(*transform);
                if (!parsed) return std::nullopt;
                m = *parsed;
            }
            Matrix b{box->x1 - box->x0, 0, 0, box->y1 - box->y0, box->x0, box->y0};
            // For a box from (10, 20) to (110, 70), b is matrix(100 0 0 50 10 20), so x = 0 lands
            // on 10 and x = 1 on 110. The other order would apply the gradient's own transform in
            // user units instead of fractions of the box.
            m = times(b, m);
            out += " gradientTransform=\"matrix(" + number(m.a) + " " + number(m.b) + " " +
                   number(m.c) + " " + number(m.d) + " " + number(m.e) + " " + number(m.f) + ")\"";
            struct Coord {
                const char* name;
                double fallback;
            };
            // The defaults have to be written out: once the units are user space, a missing x2
            // would mean the full width of the viewport and no longer that of the box.
            static const Coord linear[] = {{"x1", 0}, {"y1", 0}, {"x2", 1}, {"y2", 0}};
            static const Coord round[] = {{"cx", 0.5}, {"cy", 0.5}, {"r", 0.5}};
            for (const Coord& c : radial ? std::vector<Coord>(round, round + 3)
                                         : std::vector<Coord>(linear, linear + 4)) {
                double v = c.fallback;
                if (auto s = attr(g, c.name)) {
                    auto f = boxFraction(*s);
                    if (!f) return std::nullopt;
                    v = *f;
                }
                out += std::string(" ") + c.name + "=\"" + number(v) + "\"";
            }
            // A missing focus falls on the centre, wherever that is, so it is written only when
            // the document gives one.
            for (const char* focus : {"fx", "fy"})
                if (radial)
                    if (auto s = attr(g, focus)) {
                        auto f = boxFraction(*s);
                        if (!f) return std::nullopt;
                        out += std::string(" ") + focus + "=\"" + number(*f) + "\"";
                    }
        } else {
            // These values are in user units already and are carried over as text, percentages
            // included. Those found through href are written out too, because the copy has no href
            // of its own.
            if (transform) out += " gradientTransform=\"" + std::string(*transform) + "\"";
            for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"})
                if (auto s = attr(g, name))
                    out += std::string(" ") + name + "=\"" + std::string(*s) + "\"";
        }
        if (auto spread = attr(g, "spreadMethod"))
            out += " spreadMethod=\"" + std::string(*spread) + "\"";
        out += ">";
        for (std::size_t k : stops(g)) {
            const Tag& s = doc_.tags[k];
            // The paint's opacity is folded into each stop: 0.5 of its own and 0.4 from the shape
            // give a stop-opacity of 0.2.
            double own = 1;
            if (auto v = doc_.get(s, "stop-opacity"))
                if (auto x = plainNumber(*v)) own = std::clamp(*x, 0.0, 1.0);
            out += "<stop";
            for (std::size_t a = s.firstAttr; a < s.firstAttr + s.attrCount; ++a) {
                const Attr& at = doc_.attrs[a];
                if (at.name == "stop-opacity") continue;
                out += " ";
                out += at.name;
                out += "=";
                out += at.quote;
                out += at.value;
                out += at.quote;
            }
            out += " stop-opacity=\"" + number(own * opacity) + "\"/>";
        }
        out += "</" + std::string(t.name) + ">";
        // Nothing is stored before this point, so a copy given up halfway leaves neither a broken
        // definition nor a used id.
        defs_ += out;
        copies_.emplace(key, id);
        return id;
    }

    const std::string& defs() const { return defs_; }

  private:
    // Follows only references within the document. One that leads back to itself is cut here;
    // longer circles run into the depth limit of the callers.
    const Gradient* referred(const Gradient* g) const {
        const Tag& t = doc_.tags[g->tag];
        auto href = doc_.get(t, "href");
        if (!href) href = doc_.get(t, "xlink:href");
        if (!href || href->empty() || (*href)[0] != '#') return nullptr;
        auto it = gradients_.find(href->substr(1));
        return it == gradients_.end() || &it->second == g ? nullptr : &it->second;
    }

    const Document& doc_;
    std::unordered_map<std::string_view, Gradient> gradients_;
    std::unordered_map<std::string, std::string> copies_;
    std::string defs_;
};

// --- Shapes --------------------------------------------------------------------------------

bool isShape(std::string_view name) {
    return name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
           name == "polyline" || name == "polygon" || name == "path";
}

// The attributes that say where a shape is, which a dashed copy of it does not repeat.
bool isGeometry(std::string_view name) {
    for (const char* g : {"x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1",
                          "x2", "y2", "points", "d", "pathLength"})
        if (name == g) return true;
    return false;
}

// The shape's outline in its own user space, as the standard turns each shape into a path;
// nullopt if it cannot be told or draws nothing.
std::optional<Outline> shapeOutline(const Document& doc, const Tag& t) {
    // An absent value and one that is no plain number, such as a percentage, come out alike, and
    // num() makes 0 of both. For a rectangle's width or a circle's radius that means no outline.
    auto get = [&](const char* name) -> std::optional<double> {
        auto v = doc.get(t, name);
        return v ? plainNumber(*v) : std::nullopt;
    };
    auto num = [&](const char* name) { return get(name).value_or(0); };
    Pen pen;
    if (t.name == "rect") {
        double x = num("x"), y = num("y"), w = num("width"), h = num("height");
        if (!(w > 0 && h > 0)) return std::nullopt;
        auto rx = get("rx"), ry = get("ry");
        // A negative radius counts as absent. A missing one takes the other's value, and each is
        // then limited to half its side: a 100 by 20 rectangle with only rx = 15 gets rX = 15 and
        // rY = 10.
        if (rx && *rx < 0) rx.reset();
        if (ry && *ry < 0) ry.reset();
        double rX = std::min(rx ? *rx : ry.value_or(0), w / 2);
        double rY = std::min(ry ? *ry : rx.value_or(0), h / 2);
        if (rX > 0 && rY > 0) {
            // The starting point and direction matter for dashes, which are counted along the
            // outline: it runs clockwise from the end of the top left corner.
            pen.moveTo({x + rX, y});
            pen.lineTo({x + w - rX, y});
            pen.arcTo(rX, rY, 0, false, true, {x + w, y + rY});
            pen.lineTo({x + w, y + h - rY});
            pen.arcTo(rX, rY, 0, false, true, {x + w - rX, y + h});
            pen.lineTo({x + rX, y + h});
            pen.arcTo(rX, rY, 0, false, true, {x, y + h - rY});
            pen.lineTo({x, y + rY});
            pen.arcTo(rX, rY, 0, false, true, {x + rX, y});
        } else {
            pen.moveTo({x, y});
            pen.lineTo({x + w, y});
            pen.lineTo({x + w, y + h});
            pen.lineTo({x, y + h});
        }
        pen.close();
    } else if (t.name == "circle" || t.name == "ellipse") {
        bool circle = t.name == "circle";
        double cx = num("cx"), cy = num("cy");
        double rx = num(circle ? "r" : "rx"), ry = num(circle ? "r" : "ry");
        if (!(rx > 0 && ry > 0)) return std::nullopt;
        pen.moveTo({cx + rx, cy});
        // A full turn from the rightmost point, where the pen has just been put, gives four
        // curves.
        pen.ellipse({cx, cy}, rx, ry, 1, 0, 0, 2 * kPi);
        pen.close();
    } else if (t.name == "line") {
        pen.moveTo({num("x1"), num("y1")});
        pen.lineTo({num("x2"), num("y2")});
    } else if (t.name == "polyline" || t.name == "polygon") {
        auto points = doc.get(t, "points");
        if (!points) return std::nullopt;
        std::size_t i = 0;
        double x, y;
        bool first = true;
        // Numbers are taken in pairs, so a last one without a partner is dropped. Without a single
        // full pair there is no outline.
        while (readNumber(*points, i, x) && readNumber(*points, i, y)) {
            if (first)
                pen.moveTo({x, y});
            else
                pen.lineTo({x, y});
            first = false;
        }
        if (first) return std::nullopt;
        if (t.name == "polygon") pen.close();
    } else if (t.name == "path") {
        auto d = doc.get(t, "d");
        return d ? pathOutline(*d) : std::nullopt;
    }
    return pen.take();
}

// A dash pattern in user units, repeated to an even count; empty when it draws a solid line.
std::vector<double> dashPattern(std::string_view value) {
    std::vector<double> out;
    if (trim(value) == "none") return out;
    std::size_t i = 0;
    double x, sum = 0;
    while (readNumber(value, i, x)) {
        if (x < 0) return {};
        out.push_back(x);
        sum += x;
    }
    // dashPath() divides by the sum and needs it to move forward, so a pattern of zeros must come
    // out empty and not reach it.
    if (!trim(value.substr(i)).empty() || !(sum > 0)) return {};
    // "5 3 2" becomes 5 3 2 5 3 2: dash 5, gap 3, dash 2, then gap 5, dash 3, gap 2. With an even
    // count the even positions are dashes in every repeat, which dashPath() relies on.
    if (out.size() % 2) out.insert(out.end(), out.begin(), out.end());
    return out;
}

// The dashes of the outline as path data: each dash an open run of lines (curves flattened
// finely), the pattern restarting, `offset` into it, on each subpath. Empty if the pattern
// would make too many dashes to be worth writing out.
std::string dashPath(const Outline& outline, const std::vector<double>& pattern, double offset) {
    constexpr double kTolerance = 0.01;  // units a flattened curve may stray from the curve
    constexpr double kMaxDashes = 20000;
    double period = 0;
    for (double p : pattern) period += p;
    std::vector<std::vector<Point>> runs;
    double length = 0;
    for (const Subpath& sub : outline) {
        std::vector<Point> run{sub.from};
        Point at = sub.from;
        for (const Segment& s : sub.segments) {
            if (s.curve) {
                // The curve's second derivative is at most 6 * m, so a chord over one n-th of it
                // strays by at most 6 * m / (8 * n * n). Solved for n, m = 3 gives the square root
                // of 225, so 15 pieces. The limit of 256 bounds the work for very large curves.
                double m = std::max(
                    std::hypot(at.x - 2 * s.c1.x + s.c2.x, at.y - 2 * s.c1.y + s.c2.y),
                    std::hypot(s.c1.x - 2 * s.c2.x + s.to.x, s.c1.y - 2 * s.c2.y + s.to.y));
                int n = std::clamp(int(std::ceil(std::sqrt(6 * m / (8 * kTolerance)))), 1, 256);
                for (int k = 1; k < n; ++k)
                    run.push_back(cubicAt(at, s.c1, s.c2, s.to, double(k) / n));
            }
            run.push_back(s.to);
            at = s.to;
        }
        // The closing edge is not among the segments but is dashed like the others.
        if (sub.closed) run.push_back(sub.from);
        for (std::size_t k = 1; k < run.size(); ++k)
            length += std::hypot(run[k].x - run[k - 1].x, run[k].y - run[k - 1].y);
        runs.push_back(std::move(run));
    }
    // Repeats of the pattern times its entries: 1000 units with a 5 5 pattern count as 200. The
    // caller takes the empty result as no dashes and leaves the shape's stroke in place.
    if (length / period * pattern.size() > kMaxDashes) return {};

    std::string d;
    auto put = [&](char cmd, Point p) {
        d += cmd;
        d += number(p.x);
        d += ',';
        d += number(p.y);
    };
    for (const auto& run : runs) {
        std::size_t index = 0;
        // fmod keeps the sign, so a negative offset is lifted by one period: -3 with a 5 5 pattern
        // becomes 7, which is 2 into the gap with 3 of it left.
        double into = std::fmod(offset, period);
        if (into < 0) into += period;
        while (into >= pattern[index]) {
            into -= pattern[index];
            index = (index + 1) % pattern.size();
        }
        double left = pattern[index] - into;  // of the current dash or gap
        bool on = index % 2 == 0;
        if (on) put('M', run[0]);
        for (std::size_t k = 1; k < run.size(); ++k) {
            Point a = run[k - 1], b = run[k];
            double len = std::hypot(b.x - a.x, b.y - a.y), done = 0;
            // With a 5 3 pattern, an edge of 12 ends a dash at 5, starts the next at 8 and carries
            // it to the corner with 1 left, so that dash goes on round the corner in one piece. An
            // edge without length does not enter the loop, so len is not 0 where it divides.
            while (len - done > left) {
                done += left;
                Point p{a.x + (b.x - a.x) * done / len, a.y + (b.y - a.y) * done / len};
                put(on ? 'L' : 'M', p);
                index = (index + 1) % pattern.size();
                on = !on;
                left = pattern[index];
            }
            left -= len - done;
            if (on) put('L', b);
        }
    }
    return d;
}

// What an element inherits from the elements around it.
struct Inherited {
    // The values SVG gives these properties where no element sets them.
    std::string_view fill = "black", stroke = "none", dashes = "none", dashOffset = "0";
    double fillOpacity = 1, strokeOpacity = 1;
    double opacity = 1;   // the product of the opacities around it
    Matrix transform;     // to the picture's units
    bool turned = false;  // drawn rotated or skewed (or through a transform not understood)
    bool hidden = false;  // inside defs or a gradient: not drawn where it stands
};

// A value that is no plain number is treated as absent. For inherited properties the fallback is
// the surrounding value; for opacity, which multiplies instead, it is 1.
double opacityOf(const Document& doc, const Tag& t, const char* name, double fallback) {
    auto v = doc.get(t, name);
    if (!v) return fallback;
    auto x = plainNumber(*v);
    return x ? std::clamp(*x, 0.0, 1.0) : fallback;
}

using Changes = std::vector<std::pair<std::string_view, std::string>>;

// A tag again: its attributes but those `skip` drops or `changes` replaces, then `changes`
// (last, so that they win over a style attribute).
template <typename Skip>
void writeTag(std::string& out, const Document& doc, const Tag& t, std::string_view name,
              const Changes& changes, Skip skip, bool selfClosing) {
    // `name` can differ from the tag's own, since the dashed stroke of a shape is written as a
    // path.
    out += '<';
    out += name;
    for (std::size_t a = t.firstAttr; a < t.firstAttr + t.attrCount; ++a) {
        const Attr& at = doc.attrs[a];
        bool replaced = std::any_of(changes.begin(), changes.end(),
                                    [&](const auto& c) { return c.first == at.name; });
        if (replaced || skip(at.name)) continue;
        out += ' ';
        out += at.name;
        out += '=';
        out += at.quote;
        out += at.value;
        out += at.quote;
    }
    // Values are not escaped, so callers must pass text without double quotes or markup; numbers,
    // path data and references to the copies' ids fulfil that.
    for (const auto& [attr, value] : changes) {
        out += ' ';
        out += attr;
        out += "=\"";
        out += value;
        out += '"';
    }
    out += selfClosing ? "/>" : ">";
}

}  // namespace

// Gives nullopt when the text cannot be split into tags, and a plain copy of the input when
// nothing needs to change or the first element is not an svg element with content.
std::optional<std::string> rewriteSvgForReader(std::string_view svg, SvgReader reader) {
    const bool sdl = reader == SvgReader::SdlImage;
    Document doc;
    if (!tokenize(svg, doc)) return std::nullopt;
    Rewriter gradients(doc);

    std::string body;
    std::size_t copied = 0, rootEnd = std::string_view::npos;
    bool changed = false;
    // The bottom entry stands for the outside of the root and is not popped, so a surplus closing
    // tag cannot empty the stack.
    std::vector<Inherited> stack{Inherited{}};
    Changes changes, strokeChanges;
    for (const Tag& t : doc.tags) {
        if (t.closing) {
            if (stack.size() > 1) stack.pop_back();
            continue;
        }
        if (rootEnd == std::string_view::npos) {
            if (t.name != "svg" || t.selfClosing) return std::string(svg);
            // `body` collects what follows the root's start tag, because the gradient copies,
            // known only at the end of the pass, have to be put in between.
            rootEnd = copied = t.end;
        }
        const Inherited& up = stack.back();
        Inherited here = up;
        if (auto v = doc.get(t, "fill")) here.fill = *v;
        if (auto v = doc.get(t, "stroke")) here.stroke = *v;
        if (auto v = doc.get(t, "stroke-dasharray")) here.dashes = *v;
        if (auto v = doc.get(t, "stroke-dashoffset")) here.dashOffset = *v;
        here.fillOpacity = opacityOf(doc, t, "fill-opacity", up.fillOpacity);
        here.strokeOpacity = opacityOf(doc, t, "stroke-opacity", up.strokeOpacity);
        here.opacity = up.opacity * opacityOf(doc, t, "opacity", 1);
        if (auto v = doc.get(t, "transform")) {
            auto m = parseTransform(*v);
            if (m) here.transform = times(up.transform, *m);
            // Where the transform is understood, the product with the surrounding ones decides, so
            // rotate(30) around rotate(-30) counts as not turned.
            here.turned =
                !m || std::abs(here.transform.b) > 1e-9 || std::abs(here.transform.c) > 1e-9;
        }
        // Elements inside take this over with the rest of the state, so a shape at any depth
        // within defs is left alone.
        if (t.name == "defs" || t.name == "linearGradient" || t.name == "radialGradient")
            here.hidden = true;
        if (!t.selfClosing) stack.push_back(here);

        changes.clear();
        strokeChanges.clear();
        if (sdl && doc.get(t, "opacity") && up.opacity < 1)
            changes.emplace_back("opacity", number(here.opacity));
        // Worked out at the first need and then shared by fill, stroke and dashes; `outlined` also
        // remembers that there was no outline.
        std::optional<Outline> outline;
        bool outlined = false;
        auto shape = [&]() -> const Outline* {
            if (!outlined) outline = shapeOutline(doc, t);
            outlined = true;
            return outline ? &*outline : nullptr;
        };
        std::string dashes;
        if (isShape(t.name) && !here.hidden) {
            auto paint = [&](const char* name, std::string_view value, double opacity,
                             Changes& into) {
                const Gradient* g = gradients.find(value);
                if (!g) return;
                // Box units are the standard's default, so a gradient that names no units counts
                // as one of those.
                bool user =
                    gradients.attr(g, "gradientUnits") == std::string_view("userSpaceOnUse");
                // Only for SdlImage is the paint's opacity folded into the stops. Otherwise a copy
                // keeps the stops' own opacity.
                if (!sdl) opacity = 1;
                // A gradient in user units is copied only when there is opacity to fold in. One in
                // box units is copied for SdlImage regardless, and for another reader only where
                // the shape is drawn rotated or skewed.
                if (user ? opacity >= 1 : !sdl && !here.turned) return;
                std::optional<Box> box;
                if (!user) {
                    // Without an outline there is no box to lay the gradient over, so the paint
                    // stays as the document has it; the same goes for a gradient that copy()
                    // refuses.
                    if (!shape() || !(box = boxOf(*shape()))) return;
                    if (box->x1 - box->x0 < 1e-9 || box->y1 - box->y0 < 1e-9) {
                        // A box without width or height has no gradient: nothing is drawn.
                        into.emplace_back(name, "none");
                        return;
                    }
                }
                if (auto id = gradients.copy(g, box ? &*box : nullptr, opacity))
                    into.emplace_back(name, "url(#" + *id + ")");
            };
            // Fill and stroke changes are kept apart until it is known whether the stroke moves to
            // a tag of its own. Its gradient is laid over the box of the shape in either case, not
            // over that of the dashes.
            paint("fill", here.fill, here.fillOpacity, changes);
            paint("stroke", here.stroke, here.strokeOpacity, strokeChanges);
            auto pattern = dashPattern(here.dashes);
            double offset = plainNumber(here.dashOffset).value_or(0);
            // Only a self-closing shape qualifies: the path is written straight after the shape's
            // tag, which for a shape with content would put it inside that element.
            if (sdl && !pattern.empty() && here.stroke != "none" && t.selfClosing && shape())
                dashes = dashPath(*shape(), pattern, offset);
        }
        if (!dashes.empty()) {
            // The reader's own dashes use values it never set: the stroke is drawn as a path
            // of the dashes, after the shape's fill.
            for (const auto& c : changes)
                if (c.first == "opacity") strokeChanges.push_back(c);
            // The gaps are already cut into the path data, so the pattern is switched off here, or
            // it would be applied a second time. The shape itself keeps its fill and gives up its
            // stroke.
            strokeChanges.emplace_back("d", dashes);
            strokeChanges.emplace_back("fill", "none");
            strokeChanges.emplace_back("stroke-dasharray", "none");
            changes.emplace_back("stroke", "none");
        } else {
            // One tag carries both paints when the stroke stays with the shape.
            changes.insert(changes.end(), strokeChanges.begin(), strokeChanges.end());
        }
        // `copied` does not move, so this tag stays in the span that the next change, or the end
        // of the text, takes over verbatim.
        if (changes.empty()) continue;

        changed = true;
        body.append(svg.substr(copied, t.begin - copied));
        writeTag(
            body, doc, t, t.name, changes, [](std::string_view) { return false; }, t.selfClosing);
        if (!dashes.empty())
            writeTag(
                body, doc, t, "path", strokeChanges,
                [](std::string_view a) {
                    // The path keeps the shape's transform, stroke width and similar attributes.
                    // Its id must not occur twice in the document, and the offset is already
                    // worked into the path data.
                    return isGeometry(a) || a == "id" || a == "stroke-dashoffset";
                },
                true);
        copied = t.end;
    }
    if (!changed) return std::string(svg);
    // What follows the last changed tag, closing tags included.
    body.append(svg.substr(copied));

    std::string out;
    const std::string& defs = gradients.defs();
    // The 16 spare bytes cover the 13 of the defs start and end tags.
    out.reserve(rootEnd + defs.size() + body.size() + 16);
    out.append(svg.substr(0, rootEnd));
    // Placed ahead of the body, so each copy is defined before the shapes that refer to it.
    if (!defs.empty()) out += "<defs>" + defs + "</defs>";
    out += body;
    return out;
}

}  // namespace fc
