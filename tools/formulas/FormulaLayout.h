// The four formula pictures: their sizes and where the ink of each element of a formula stands.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace formulas {

// How an element is drawn. Main and subscript text differ in size and stand on different
// baselines; an operator is centred on the formula's axis instead, and the digits of a fraction
// stand on lines of their own; the fence is an upright glyph stretched far beyond its natural
// height; bar and dot are plain shapes.
enum class Role : uint8_t {
    MainItalic,        // S, P, H, d
    MainUpright,       // digits, question mark
    Operator,          // plus sign
    FractionUpright,   // numerator and denominator digits
    SubscriptItalic,   // the Cyrillic abbreviations бок. and осн.
    SubscriptUpright,  // the digit that follows осн.
    Fence,             // parentheses that enclose main line and subscripts alike
    Bar,               // fraction bar, a filled rectangle
    Dot,               // multiplication dot, a filled disc
};

// Columns and rows counted from 0 at the picture's top-left corner; both ends included.
struct InkBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
};

// A stretch of text set in one role; the runs of an element share one baseline.
struct Run {
    std::string_view text;  // UTF-8
    Role role = Role::MainUpright;
};

// One element of a formula: the runs it is set from and the box its ink fills. Shapes have no text.
struct Element {
    std::string_view name;
    std::array<Run, 2> runs;
    InkBox box;
};

struct Picture {
    std::string_view file;
    int width = 0;
    int height = 0;
    int baseline = 0;           // lowest row of flat-bottomed main glyphs
    int subscriptBaseline = 0;  // the same for the subscripts
    std::span<const Element> elements;
};

using enum Role;

// S with subscript бок., plus, 2 S with subscript осн., question mark.
inline constexpr std::array<Element, 7> image1Elements{{
    {"italic S", {{{"S", MainItalic}}}, {13, 25, 54, 77}},
    {"subscript бок.", {{{"бок.", SubscriptItalic}}}, {57, 66, 133, 98}},
    {"plus sign", {{{"+", Operator}}}, {166, 37, 205, 76}},
    {"upright 2", {{{"2", MainUpright}}}, {234, 25, 267, 76}},
    {"italic S", {{{"S", MainItalic}}}, {275, 25, 316, 77}},
    {"subscript осн.", {{{"осн.", SubscriptItalic}}}, {318, 77, 391, 98}},
    {"question mark", {{{"?", MainUpright}}}, {425, 25, 452, 77}},
}};

// S with subscript бок., plus, S with subscript осн., question mark.
inline constexpr std::array<Element, 6> image2Elements{{
    {"italic S", {{{"S", MainItalic}}}, {13, 25, 54, 77}},
    {"subscript бок.", {{{"бок.", SubscriptItalic}}}, {57, 66, 132, 98}},
    {"plus sign", {{{"+", Operator}}}, {166, 37, 205, 76}},
    {"italic S", {{{"S", MainItalic}}}, {234, 25, 275, 77}},
    {"subscript осн.", {{{"осн.", SubscriptItalic}}}, {277, 77, 350, 98}},
    {"question mark", {{{"?", MainUpright}}}, {384, 25, 411, 77}},
}};

// One half times (P with subscript осн.1 plus P with subscript осн.2), times d, question mark.
inline constexpr std::array<Element, 13> image3Elements{{
    {"numerator 1", {{{"1", FractionUpright}}}, {26, 23, 47, 74}},
    {"fraction bar", {{{"", Bar}}}, {12, 102, 62, 104}},
    {"denominator 2", {{{"2", FractionUpright}}}, {21, 131, 54, 182}},
    {"opening parenthesis", {{{"(", Fence}}}, {75, 50, 97, 143}},
    {"italic P", {{{"P", MainItalic}}}, {98, 73, 145, 123}},
    {"subscript осн.1", {{{"осн.", SubscriptItalic}, {"1", SubscriptUpright}}}, {136, 112, 231, 143}},
    {"plus sign", {{{"+", Operator}}}, {265, 84, 304, 123}},
    {"italic P", {{{"P", MainItalic}}}, {333, 73, 380, 123}},
    {"subscript осн.2", {{{"осн.", SubscriptItalic}, {"2", SubscriptUpright}}}, {370, 112, 469, 143}},
    {"closing parenthesis", {{{")", Fence}}}, {496, 50, 518, 143}},
    {"multiplication dot", {{{"", Dot}}}, {530, 100, 537, 107}},
    {"italic d", {{{"d", MainItalic}}}, {557, 70, 599, 124}},
    {"question mark", {{{"?", MainUpright}}}, {614, 72, 642, 124}},
}};

// P with subscript осн., multiplication dot, H, question mark.
inline constexpr std::array<Element, 5> image4Elements{{
    {"italic P", {{{"P", MainItalic}}}, {13, 26, 59, 76}},
    {"subscript осн.", {{{"осн.", SubscriptItalic}}}, {51, 77, 125, 98}},
    {"multiplication dot", {{{"", Dot}}}, {148, 53, 155, 60}},
    {"italic H", {{{"H", MainItalic}}}, {175, 26, 238, 76}},
    {"question mark", {{{"?", MainUpright}}}, {254, 25, 281, 77}},
}};

inline constexpr std::array<Picture, 4> pictures{{
    {"image1.jpg", 463, 113, 76, 97, image1Elements},
    {"image2.jpg", 422, 118, 76, 97, image2Elements},
    {"image3.jpg", 655, 202, 123, 142, image3Elements},
    {"image4.jpg", 300, 113, 76, 97, image4Elements},
}};

}  // namespace formulas
