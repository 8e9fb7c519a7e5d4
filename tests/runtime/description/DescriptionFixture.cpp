// A small valid form description: the window and one control of each kind.
#include "DescriptionFixture.h"

#include "Cp1251.h"

#include <stdexcept>

namespace fixture {

namespace {

// A literal outside the code page throws logic_error, so a slip in the fixture fails the test
// instead of yielding a wrong caption.
std::string text(const char* utf8)
{
    auto bytes = rt::cp1251::fromUtf8(utf8);
    if (!bytes)
        throw std::logic_error("fixture text outside Windows-1251");
    return *bytes;
}

// Every fixture font shares charset 204, style 0 and weight 700; only size and face vary.
rt::FontValue font(uint32_t size, const char* face)
{
    return { .charset = 204, .style = 0, .weight = 700, .size = size, .face = face };
}

}

// Bytes are appended piece by piece in list order; an empty list gives an empty vector.
std::vector<uint8_t> concat(std::initializer_list<Piece> pieces)
{
    std::vector<uint8_t> all;
    for (const Piece& piece : pieces)
        all.insert(all.end(), piece.bytes.begin(), piece.bytes.end());
    return all;
}

// The window record comes first with id 0; the other ids are 1, 28, 23 and 29, so the preamble's
// highest id is 29, not the last one written.
rt::FormDescription smallForm()
{
    using rt::ControlKind;
    rt::ControlRecord window { .name = "Form1", .kind = ControlKind::Form, .id = 0 };
    window.caption = text("Задания");
    window.rect = rt::Rect { 1080, 1545, 12930, 8850 };
    window.windowValue19 = { 0x01, 0x00, 0x42, 0x00 };
    window.windowValue23 = { 0xFF, 0xFF, 0xFF, 0xFF };
    window.windowValue24 = "Form1";

    rt::ControlRecord button { .name = "Command22", .kind = ControlKind::CommandButton, .id = 1 };
    button.caption = "22";
    button.rect = rt::Rect { 11040, 1680, 735, 735 };
    button.tabIndex = 22;
    button.font = font(180000, "MS Sans Serif");

    // 129 bytes: longer than 127, so its length field shows whether the length is a plain 16-bit value.
    rt::ControlRecord question { .name = "Label2", .kind = ControlKind::Label, .id = 28 };
    // The doubled spaces are part of the text and count toward its 129 bytes.
    question.caption = text("Как называется фигура, состоящая из двух равных  многоугольников,  лежащих  в  "
                            "параллельных  плоскостях,  и  n  параллелограммов?");
    question.backColor = 0x8000000A;
    question.foreColor = 0x00800000;
    question.rect = rt::Rect { 1080, 3960, 11535, 4455 };
    question.visible = 0;
    question.tabIndex = 23;
    question.font = font(360000, "Times New Roman");

    // The smallest image that runs from a start-of-image to an end-of-image marker.
    rt::ControlRecord picture { .name = "Image1", .kind = ControlKind::Image, .id = 23 };
    // The picture consists only of its start and end markers with two bytes between them, six
    // bytes in all.
    picture.picture = std::vector<uint8_t> { 0xFF, 0xD8, 0x01, 0x02, 0xFF, 0xD9 };
    picture.rect = rt::Rect { 3480, 5880, 6945, 1695 };
    picture.visible = 0;

    rt::ControlRecord heading { .name = "Label1", .kind = ControlKind::Label, .id = 29 };
    // The caption ends in я, whose Windows-1251 byte is 0xFF, the same value as the block's end
    // byte.
    heading.caption = text("Номер  устного  задания");
    heading.rect = rt::Rect { 3960, 120, 6015, 615 };
    heading.tabIndex = 12;
    heading.alignment = 2;
    heading.font = font(180000, "MS Sans Serif");

    // Both identifiers are written to the preamble with their first three fields little-endian, so
    // 0x5B0E1A27 appears as 27 1A 0E 5B.
    return {
        .windowId = { 0x5B0E1A27, 0x3C41, 0x4F6D, { 0x9A, 0x12, 0x6E, 0x83, 0x0B, 0x55, 0xC4, 0x71 } },
        .secondId = { 0xE4A9D310, 0x77B2, 0x4C08, { 0x81, 0x3F, 0x2D, 0x9C, 0x40, 0x6A, 0x1E, 0xB5 } },
        .controls = { window, button, question, picture, heading },
    };
}

}
