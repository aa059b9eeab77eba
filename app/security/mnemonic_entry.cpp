/*
 * Keeps the words of a mnemonic as separate items, each with a flag that says whether it is a list
 * word. Typing, confirming and pasting fill the items and set the flags by binary search in a
 * sorted copy of the word list. The import step reads the flags first, and joins the words into
 * one phrase for the caller's check when every flag is set.
 */
#include "app/security/mnemonic_entry.h"

#include <openssl/crypto.h>

#include <QByteArray>

#include <algorithm>

namespace corvanta::app::security {

namespace {

// The field text as lower-cased UTF-8 in a wiping buffer; the temporary copy is wiped.
base::SecretBytes lowered(QStringView text, bool lower)
{
    // toUtf8 leaves the text in an ordinary heap buffer, which is wiped as soon as the secret
    // buffer has its copy.
    QByteArray utf8 = text.toUtf8();
    base::SecretBytes word{std::string_view{utf8.constData(), static_cast<std::size_t>(utf8.size())}};
    if (!utf8.isEmpty()) OPENSSL_cleanse(utf8.data(), static_cast<std::size_t>(utf8.size()));
    if (lower) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            auto& c = word.data()[i];
            // Touches ASCII capitals only. The bytes of a multi-byte UTF-8 character are all above
            // 0x7F, so they pass unchanged.
            if (c >= 'A' && c <= 'Z') c = static_cast<std::uint8_t>(c - 'A' + 'a');
        }
    }
    return word;
}

// Narrows the view without copying, so the result is valid only as long as the text behind it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' ||
                             text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

bool supportedWordCount(std::size_t count) { return count == 12 || count == 24; }

// Each blank ends a part, so empty parts are kept: "a  b" with two blanks gives "a", "" and "b",
// and an empty phrase gives one empty part.
std::vector<std::string_view> splitWords(std::string_view phrase)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = phrase.find(' ', start);
        words.push_back(phrase.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return words;
}

MnemonicTable::MnemonicTable(std::span<const std::string_view> words) : m_words(words.begin(), words.end())
{
    // Both listed and suggestions search by bisection and depend on this order.
    std::sort(m_words.begin(), m_words.end());
    rebuild();
}

void MnemonicTable::setWordCount(std::size_t count)
{
    if (!supportedWordCount(count)) return;
    m_wordCount = count;
    rebuild();
}

void MnemonicTable::rebuild(const base::SecretBytes& phrase)
{
    m_items.clear();
    if (!phrase.empty()) {
        // The words are marked correct without a look at the word list, so the caller must pass a
        // phrase already known to be good.
        for (std::string_view word : splitWords(phrase.view())) m_items.push_back({base::SecretBytes{word}, true});
        return;
    }
    // The list was cleared above, so every item is new: an empty word that is not correct.
    m_items.resize(m_wordCount);
}

std::string_view MnemonicTable::word(int index) const
{
    if (index < 0 || index >= length()) return {};
    return m_items[static_cast<std::size_t>(index)].word.view();
}

bool MnemonicTable::correct(int index) const
{
    return index >= 0 && index < length() && m_items[static_cast<std::size_t>(index)].correct;
}

bool MnemonicTable::listed(std::string_view word) const
{
    return std::binary_search(m_words.begin(), m_words.end(), word);
}

void MnemonicTable::validate(QStringView text, int index)
{
    if (index < 0 || index >= length()) return;
    base::SecretBytes word = lowered(text, true);
    Item& item = m_items[static_cast<std::size_t>(index)];
    // The flag is set before the move below, while word still holds the text. Unlike
    // validateOnSubmit, this stores a word that is not in the list, so the item follows what is
    // typed.
    item.correct = !word.empty() && listed(word.view());
    item.word = std::move(word);
}

bool MnemonicTable::validateOnSubmit(QStringView text, int index)
{
    if (index < 0 || index >= length()) return false;
    base::SecretBytes word = lowered(text, true);
    if (word.empty() || !listed(word.view())) return false;
    m_items[static_cast<std::size_t>(index)] = Item{std::move(word), true};
    nextWord(index);
    return true;
}

void MnemonicTable::nextWord(int index)
{
    // Confirming a field other than the current one leaves the focus alone. With 12 items maxIndex
    // is 11, so index 10 moves on to 11 and index 11 stays.
    if (index >= 0 && index < maxIndex() && index == m_current) m_current = index + 1;
}

void MnemonicTable::validateAllItems()
{
    for (Item& item : m_items) {
        // An empty item keeps the flag it had, so callers that may store empty words must clear
        // the flag first, as paste does.
        if (!item.word.empty()) item.correct = listed(item.word.view());
    }
}

std::vector<std::string_view> MnemonicTable::suggestions(std::string_view prefix) const
{
    std::vector<std::string_view> found;
    if (prefix.empty()) return found;
    // In sorted order the words sharing a prefix stand together, and lower_bound finds the first
    // of them. The loop can stop at the first word without the prefix.
    for (auto it = std::lower_bound(m_words.begin(), m_words.end(), prefix);
         it != m_words.end() && it->starts_with(prefix); ++it) {
        found.push_back(*it);
    }
    return found;
}

bool MnemonicTable::paste(QStringView text)
{
    // The parts below are views into this buffer, so it must live until each has been copied into
    // an item. Case is kept: a capitalised word is compared as pasted.
    const base::SecretBytes pasted = lowered(text, false);
    const std::vector<std::string_view> parts = splitWords(pasted.view());
    // Empty parts count too: twelve words with a blank after the last make 13 parts and are
    // refused, with the table left as it was.
    if (!supportedWordCount(parts.size())) return false;
    m_items.clear();
    for (std::string_view part : parts) m_items.push_back({base::SecretBytes{part}, false});
    validateAllItems();
    m_current = maxIndex();
    return true;
}

bool MnemonicTable::mnemonicIsValid() const
{
    // all_of is true for an empty range, so a table without items needs its own test.
    return !m_items.empty() && std::all_of(m_items.begin(), m_items.end(), [](const Item& i) { return i.correct; });
}

base::SecretBytes MnemonicTable::mnemonic() const
{
    std::size_t size = 0;
    // Room for each word and one blank, one byte more than the joined words need: lengths 3 and 4
    // reserve 4 + 5 = 9 bytes and use 3 + 1 + 4 = 8. The count in at, not the buffer size, marks
    // the end.
    for (const Item& item : m_items) size += trimmed(item.word.view()).size() + 1;
    base::SecretBytes phrase{size};
    std::size_t at = 0;
    for (const Item& item : m_items) {
        const std::string_view word = trimmed(item.word.view());
        if (at > 0) phrase.data()[at++] = ' ';
        std::copy(word.begin(), word.end(), phrase.data() + at);
        at += word.size();
    }
    // Trim the whole (an empty first or last word leaves a blank at an end).
    std::string_view whole = trimmed(std::string_view{phrase.view().data(), at});
    // Copies the used part into a buffer of its exact size, as whole points into phrase, which
    // ends with this function.
    return base::SecretBytes{whole};
}

MnemonicTable::ImportStep MnemonicTable::importStep(const MnemonicCheck& check) const
{
    // The phrase is neither put together nor passed to check until every word is in the list.
    if (!mnemonicIsValid()) return ImportStep::notReady;
    const base::SecretBytes phrase = mnemonic();
    return check(phrase.view()) ? ImportStep::accepted : ImportStep::rejected;
}

}  // namespace corvanta::app::security
