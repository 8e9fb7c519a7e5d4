// Form1's layout: positions in twips, the heading, the number buttons by their placement rule,
// the question labels and the formula pictures, assembled in the window's stored order.
#include "Layout.h"

#include "Cp1251.h"
#include "Form1.h"
#include "QuestionSlots.h"
#include "QuestionTexts.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace board {
namespace {

constexpr uint32_t darkBlue = 0x00800000;
constexpr uint32_t activeBorder = 0x8000000A;
constexpr uint32_t inactiveBorder = 0x8000000B;

// Sizes in ten-thousandths of a point.
rt::FontValue font(const char* face, uint32_t size)
{
    return { .charset = 204, .style = 0, .weight = 700, .size = size, .face = face };
}

const rt::FontValue buttonFont = font("MS Sans Serif", 180000);

struct QuestionLabelRow {
    rt::Rect box;
    uint32_t fontSize;
    std::optional<uint32_t> backColor;
};

// In question order: Label2 for number 1 up to Label23 for number 22.
const std::array<QuestionLabelRow, 22> questionLabels { {
    { { 1080, 3960, 11535, 4455 }, 360000, activeBorder },
    { { 1080, 4560, 11775, 2415 }, 360000, activeBorder },
    { { 1080, 4680, 11895, 2895 }, 360000, inactiveBorder },
    { { 1080, 4800, 10695, 2535 }, 360000, {} },
    { { 960, 4920, 10935, 1095 }, 360000, {} },
    { { 960, 4800, 11655, 2655 }, 360000, {} },
    { { 1440, 4320, 10935, 1455 }, 360000, {} },
    { { 1560, 4920, 11055, 2175 }, 360000, {} },
    { { 1440, 4080, 11535, 1455 }, 360000, {} },
    { { 1560, 5280, 11415, 1935 }, 360000, {} },
    { { 1560, 5280, 11295, 1935 }, 360000, {} },
    { { 720, 5040, 12255, 2895 }, 360000, {} },
    { { 1200, 4680, 11775, 1935 }, 397500, {} },
    { { 1680, 4560, 11775, 1935 }, 420000, {} },
    { { 1080, 3960, 12255, 1695 }, 382500, {} },
    { { 1560, 4440, 12135, 3615 }, 382500, {} },
    { { 1560, 4440, 11415, 3615 }, 382500, {} },
    { { 1200, 4440, 11775, 3495 }, 382500, {} },
    { { 1560, 5160, 13215, 2055 }, 382500, {} },
    { { 1080, 4560, 11895, 2775 }, 382500, {} },
    { { 1080, 4440, 11895, 3375 }, 397500, {} },
    { { 1440, 4440, 12015, 3375 }, 382500, {} },
} };

// Image1 to Image4; each box is its picture's pixel size at 15 twips to a pixel.
const std::array<rt::Rect, 4> pictureBoxes { {
    { 3480, 5880, 6945, 1695 },
    { 3960, 5640, 6330, 1770 },
    { 2160, 5160, 9825, 3030 },
    { 4680, 5040, 4500, 1695 },
} };

std::string stored(const std::string& name, const char* utf8)
{
    auto text = rt::cp1251::fromUtf8(utf8);
    if (!text)
        throw std::invalid_argument("caption of " + name + " cannot be stored in Windows-1251");
    return *text;
}

rt::ControlRecord window()
{
    rt::ControlRecord r { .name = "Form1", .kind = rt::ControlKind::Form, .id = 0 };
    r.caption = stored(r.name, "Задания");
    r.windowValue19 = { 0x01, 0x00, 0x42, 0x00 };
    r.windowValue23 = { 0xFF, 0xFF, 0xFF, 0xFF };
    r.windowValue24 = "Form1";
    r.rect = rt::Rect { 1080, 1545, 12930, 8850 };
    return r;
}

// Two rows of eleven: buttons 1 to 11 on top, 12 to 22 under them, a step of 1080 twips across.
rt::ControlRecord button(const QuestionSlot& slot)
{
    const int n = slot.number;
    const int k = n <= 11 ? n : n - 11;
    rt::ControlRecord r { .name = "Command" + std::to_string(n), .kind = rt::ControlKind::CommandButton, .id = slot.buttonId };
    r.caption = std::to_string(n);
    r.rect = rt::Rect { 240 + 1080 * (k - 1), n <= 11 ? 720 : 1680, 735, 735 };
    r.tabIndex = static_cast<uint16_t>(n <= 12 ? n - 1 : n);  // 12 is the heading's
    r.font = buttonFont;
    return r;
}

rt::ControlRecord questionLabel(const QuestionSlot& slot)
{
    const QuestionLabelRow& row = questionLabels[slot.number - 1];
    rt::ControlRecord r { .name = "Label" + std::to_string(slot.number + 1), .kind = rt::ControlKind::Label, .id = slot.labelId };
    r.caption = stored(r.name, questionTexts[slot.number - 1]);
    r.backColor = row.backColor;
    r.foreColor = darkBlue;
    r.rect = row.box;
    r.visible = 0;
    r.tabIndex = static_cast<uint16_t>(22 + slot.number);
    r.font = font("Times New Roman", row.fontSize);
    return r;
}

rt::ControlRecord picture(const QuestionSlot& slot, const Pictures& pictures)
{
    rt::ControlRecord r { .name = "Image" + std::to_string(slot.picture), .kind = rt::ControlKind::Image, .id = slot.pictureId };
    r.picture = pictures[slot.picture - 1];
    r.rect = pictureBoxes[slot.picture - 1];
    r.visible = 0;
    return r;
}

rt::ControlRecord heading()
{
    rt::ControlRecord r { .name = "Label1", .kind = rt::ControlKind::Label, .id = 29 };
    r.caption = stored(r.name, "Номер  устного  задания");
    r.rect = rt::Rect { 3960, 120, 6015, 615 };
    r.tabIndex = 12;
    r.alignment = 2;
    r.font = buttonFont;
    return r;
}

}

rt::FormDescription form1Layout(const Pictures& pictures)
{
    rt::FormDescription d;
    d.windowId = form1WindowId;
    d.secondId = { 0xE4B2915F, 0x07A3, 0x4C58, { 0x8D, 0x36, 0x91, 0x5B, 0x2F, 0xE0, 0x74, 0xA9 } };
    d.controls.push_back(window());
    // Buttons from Command22 down to Command1, then the question labels from Label23 down, each
    // formula picture just before its own question, and the heading last.
    for (auto slot = questionSlots.rbegin(); slot != questionSlots.rend(); ++slot)
        d.controls.push_back(button(*slot));
    for (auto slot = questionSlots.rbegin(); slot != questionSlots.rend(); ++slot) {
        if (slot->picture)
            d.controls.push_back(picture(*slot, pictures));
        d.controls.push_back(questionLabel(*slot));
    }
    d.controls.push_back(heading());
    return d;
}

}
