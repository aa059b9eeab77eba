#pragma once
// What a text field holds between edits: its text and its selection, in UTF-16 code
// units (the units of the field's own cursor positions).

#include <string>
#include <utility>

namespace corvanta::app::kit::rules {

struct TextValue {
    std::u16string text;
    /// Selection offsets; equal for a plain cursor; -1 for no selection at all.
    int selectionBase = -1;
    int selectionExtent = -1;

    /// A plain cursor at `cursor`.
    [[nodiscard]] static TextValue collapsed(std::u16string text, int cursor)
    {
        return TextValue{std::move(text), cursor, cursor};
    }
    /// A plain cursor after the last character.
    [[nodiscard]] static TextValue cursorAtEnd(std::u16string text)
    {
        const int end = static_cast<int>(text.size());
        return collapsed(std::move(text), end);
    }
    /// The later of the two offsets (-1 without a selection).
    [[nodiscard]] int selectionEnd() const { return selectionBase > selectionExtent ? selectionBase : selectionExtent; }

    friend bool operator==(const TextValue&, const TextValue&) = default;
};

}  // namespace corvanta::app::kit::rules
