// Small 2D geometry used by the display tree: points, rectangles and affine transforms.
#pragma once

#include <algorithm>
#include <cmath>

namespace fc {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    // Left and top edges belong to the rectangle, right and bottom do not, so a point on a shared
    // border is in only one of two neighbours.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Point center() const { return {x + w / 2, y + h / 2}; }
    Rect united(const Rect& o) const {
        // An empty rectangle adds nothing, or a default one would stretch the union to the origin.
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
        return {l, t, r - l, b - t};
    }
};

// Row-major 2x3 affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix fromTransform(double x, double y, double sx, double sy, double rotationDeg) {
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // Scales first, then rotates, then moves: with x = 10 and 90 degrees, (1, 0) lands on (10,
        // 1).
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    // this * o: apply o first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverted() const {
        double det = a * d - b * c;
        // With a scale of 0 there is no inverse; the zero matrix sends every point to (0, 0) and
        // avoids dividing by zero.
        if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    double rotationDeg() const { return std::atan2(b, a) * 180.0 / M_PI; }
    // A column length, so the sign is lost: a scale of -2 reads back as 2.
    double scaleX() const { return std::hypot(a, b); }
    double scaleY() const { return std::hypot(c, d); }
    // Returns the upright box around the four mapped corners.
    Rect mapRect(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.x + r.w, r.y}), apply({r.x, r.y + r.h}),
                      apply({r.x + r.w, r.y + r.h})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

// Rotation in degrees brought into -180..180, the range in which the display reports it.
inline double normalizeDegrees(double deg) {
    // fmod keeps the sign and stays within one turn, so one correction is enough: 270 becomes -90,
    // and -180 becomes 180.
    double r = std::fmod(deg, 360.0);
    if (r > 180.0) r -= 360.0;
    if (r <= -180.0) r += 360.0;
    return r;
}

}  // namespace fc
