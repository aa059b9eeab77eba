#pragma once
// Typing a mnemonic to import a wallet: one field per word, each checked against the
// word list as it is typed, completions of a prefix, the field the user is on, and
// the import once every word is a list word and the library accepts the phrase.
// Words live in wiping buffers; the views hold their own field texts.

#include "base/secret.h"

#include <QStringView>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace corvanta::app::security {

/// The library's check of a whole phrase (word count and checksum); false for "".
using MnemonicCheck = std::function<bool(std::string_view phrase)>;

/// The word counts a phrase may have.
[[nodiscard]] bool supportedWordCount(std::size_t count);

class MnemonicTable {
public:
    struct Item {
        base::SecretBytes word;
        bool correct = false;
    };
    enum class ImportStep {
        notReady,  ///< a word is missing or not a list word: nothing happens
        accepted,  ///< hand `mnemonic()` to the import in a task of its own
        rejected,  ///< the library refused the phrase: show the import error page
    };

    /// `words`: the mnemonic word list (kept as views: it must outlive the table).
    explicit MnemonicTable(std::span<const std::string_view> words);

    /// 12 or 24 words; another count is ignored. Rebuilds the table empty.
    void setWordCount(std::size_t count);
    [[nodiscard]] std::size_t wordCount() const { return m_wordCount; }
    /// Rebuilds: the words of `phrase` (a mnemonic held in memory), all correct, or
    /// empty items of the word count when `phrase` is empty.
    void rebuild(const base::SecretBytes& phrase = {});

    [[nodiscard]] int length() const { return static_cast<int>(m_items.size()); }
    [[nodiscard]] int maxIndex() const { return length() - 1; }
    /// The word at `index`; empty outside the table.
    [[nodiscard]] std::string_view word(int index) const;
    [[nodiscard]] bool correct(int index) const;

    /// A field changed: stores the text lower-cased, marked by the word list.
    void validate(QStringView text, int index);
    /// A field was confirmed: a complete list word is stored and the focus moves on;
    /// anything else changes nothing. Answers whether the word was taken.
    bool validateOnSubmit(QStringView text, int index);
    /// Moves the focus from `index` to the next field when `index` is the current,
    /// not the last, field.
    void nextWord(int index);
    /// Checks every stored word again, as stored (no lower-casing).
    void validateAllItems();
    /// Every list word that starts with `prefix`, in list order; none for "".
    [[nodiscard]] std::vector<std::string_view> suggestions(std::string_view prefix) const;
    /// Pasted text: split at single blanks; only 12 or 24 parts replace the table
    /// (unchecked, then checked as stored) and put the focus on the last field.
    bool paste(QStringView text);

    [[nodiscard]] bool mnemonicIsValid() const;
    /// The words trimmed, joined by single blanks.
    [[nodiscard]] base::SecretBytes mnemonic() const;
    /// The import step: see ImportStep.
    [[nodiscard]] ImportStep importStep(const MnemonicCheck& check) const;

    [[nodiscard]] int currentIndex() const { return m_current; }
    void setCurrentIndex(int index) { m_current = index; }

private:
    [[nodiscard]] bool listed(std::string_view word) const;

    std::vector<std::string_view> m_words;  // sorted
    std::vector<Item> m_items;
    std::size_t m_wordCount = 12;
    int m_current = 0;
};

/// The words of a phrase (views into it), split at single blanks.
[[nodiscard]] std::vector<std::string_view> splitWords(std::string_view phrase);

}  // namespace corvanta::app::security
