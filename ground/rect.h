// A rectangle of pixels {x, y, w, h}; empty when w or h is not above 0.
#pragma once

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

constexpr bool RectEmpty(const Rect& r) { return r.w <= 0 || r.h <= 0; }

constexpr bool RectContains(const Rect& r, int px, int py)
{
    return px >= r.x && py >= r.y && px < r.x + r.w && py < r.y + r.h;
}

// The smallest rectangle holding both; an empty one adds nothing.
constexpr Rect RectUnion(const Rect& a, const Rect& b)
{
    if (RectEmpty(a)) return b;
    if (RectEmpty(b)) return a;
    const int x0 = a.x < b.x ? a.x : b.x;
    const int y0 = a.y < b.y ? a.y : b.y;
    const int x1 = a.x + a.w > b.x + b.w ? a.x + a.w : b.x + b.w;
    const int y1 = a.y + a.h > b.y + b.h ? a.y + a.h : b.y + b.h;
    return {x0, y0, x1 - x0, y1 - y0};
}
