#pragma once
// The backup check of a new wallet: four word positions among the first twelve, each
// with three different words of which exactly one is the phrase's word there.

#include "base/error.h"
#include "base/secret.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace corvanta::app::security {

/// A random source for the quiz (the platform's generator in the program, a seeded
/// one in tests). Satisfies UniformRandomBitGenerator.
class QuizRandom {
public:
    using result_type = std::uint64_t;
    explicit QuizRandom(std::function<std::uint64_t()> next) : m_next{std::move(next)} {}
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return m_next(); }

private:
    std::function<std::uint64_t()> m_next;
};

inline constexpr int kQuizQuestions = 4;
inline constexpr int kQuizChoices = 3;

class BackupQuiz {
public:
    struct Question {
        int position = 0;
        std::array<base::SecretBytes, kQuizChoices> choices;
    };

    /// A fresh quiz on `phrase` (12 or more words). When the phrase has fewer than
    /// three distinct words, the missing wrong choices come from `fallbackWords` (the
    /// mnemonic word list), never a word of the phrase.
    /// Errors (invalid_input): fewer than 12 words.
    [[nodiscard]] static base::Result<BackupQuiz> build(const base::SecretBytes& phrase, QuizRandom& random,
                                                        std::span<const std::string_view> fallbackWords);

    /// The questions in ascending position order.
    [[nodiscard]] const std::vector<Question>& questions() const { return m_questions; }
    /// Records the choice for a position (a later choice replaces it); an unknown
    /// position or an index outside 0 to 2 is ignored.
    void select(int position, int index);
    /// The chosen index for a position, or -1.
    [[nodiscard]] int selected(int position) const;
    /// Every question answered, each with the phrase's word.
    [[nodiscard]] bool passed() const;

private:
    std::vector<Question> m_questions;
    std::vector<int> m_right;  // per question: the index of the phrase's word
    std::map<int, int> m_answers;
};

}  // namespace corvanta::app::security
