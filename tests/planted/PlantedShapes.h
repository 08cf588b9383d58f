#pragma once

// Planted faults: types for a bad downcast in a header's inline code, which both a library
// and a test file compile; the link takes the test file's copy.

namespace orbalt::planted {

struct Shape {
    virtual ~Shape() = default;
};

struct Square : Shape {
    int Side = 2;
};

struct Circle : Shape {
    int Radius = 3;
};

// Wrong for anything but a square: the dynamic-type check must catch it. Kept out of line, as
// a larger inline function is, so that the library calls the one copy the link takes.
[[gnu::noinline]] inline int SideOf(const Shape& shape)
{
    return static_cast<const Square&>(shape).Side;
}

// The library's use of the inline function above.
int LibrarySideOf(const Shape& shape);

}  // namespace orbalt::planted
