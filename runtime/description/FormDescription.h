// The stored form description: the byte format in which a window's whole layout travels.
#pragma once

#include "../ControlRecord.h"
#include "../Guid.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

struct FormDescription {
    Guid windowId;
    Guid secondId;
    // The window's own record first, then its controls in stored order.
    std::vector<ControlRecord> controls;

    bool operator==(const FormDescription&) const = default;
};

// What a read gives: the description, or an error that names the byte offset and what was wrong.
struct [[nodiscard]] DescriptionResult {
    std::optional<FormDescription> description;
    std::string error;

    explicit operator bool() const { return description.has_value(); }
};

// Throws std::invalid_argument naming the control and property when a record cannot be encoded.
std::vector<uint8_t> writeDescription(const FormDescription& description);

// Never trusts a length, never reads past `bytes`.
DescriptionResult readDescription(std::span<const uint8_t> bytes);

}
