/*
 * Builds a multiple-choice check on a recovery phrase and scores the user's answers. Building
 * draws the positions, gathers wrong words for each and shuffles them with the right one, noting
 * where that landed. Questions and right indices are parallel vectors, while answers are keyed by
 * word position, so scoring goes through the position to compare the two.
 */
#include "app/security/backup_quiz.h"

#include "app/security/mnemonic_entry.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace corvanta::app::security {

base::Result<BackupQuiz> BackupQuiz::build(const base::SecretBytes& phrase, QuizRandom& random,
                                           std::span<const std::string_view> fallbackWords)
{
    const std::vector<std::string_view> words = splitWords(phrase.view());
    if (phrase.empty() || words.size() < 12) {
        return base::fail(base::ErrorCode::invalid_input, "the backup check needs a phrase of at least 12 words");
    }

    // Positions count from zero and stay within 0 to 11 even for a longer phrase. Shuffling all
    // twelve and keeping the first four gives positions without repeats; a draw of 7, 2, 11, 4 is
    // then sorted to 2, 4, 7, 11.
    std::array<int, 12> positions{};
    std::iota(positions.begin(), positions.end(), 0);
    std::shuffle(positions.begin(), positions.end(), random);
    std::sort(positions.begin(), positions.begin() + kQuizQuestions);

    // Repeated words are folded into one, otherwise the same wrong word could be offered twice in
    // a question.
    std::vector<std::string_view> distinct;
    for (std::string_view word : words) {
        if (std::find(distinct.begin(), distinct.end(), word) == distinct.end()) distinct.push_back(word);
    }

    BackupQuiz quiz;
    for (int q = 0; q < kQuizQuestions; ++q) {
        const int position = positions[static_cast<std::size_t>(q)];
        const std::string_view right = words[static_cast<std::size_t>(position)];

        std::vector<std::string_view> others;
        for (std::string_view word : distinct) {
            // Compares words, not positions: a word that also stands elsewhere in the phrase would
            // be a second right choice.
            if (word != right) others.push_back(word);
        }
        std::shuffle(others.begin(), others.end(), random);
        others.resize(std::min<std::size_t>(others.size(), kQuizChoices - 1));
        // A phrase like "abandon ... about" has too few words of its own to offer two
        // wrong ones: take list words that are not in the phrase.
        while (others.size() < kQuizChoices - 1 && !fallbackWords.empty()) {
            // A draw that hits a phrase word or one already taken is rejected and drawn again.
            // With eleven times "abandon" and one "about", a question on "abandon" starts with
            // "about" alone and needs one list word.
            std::uniform_int_distribution<std::size_t> pick{0, fallbackWords.size() - 1};
            const std::string_view candidate = fallbackWords[pick(random)];
            if (std::find(words.begin(), words.end(), candidate) == words.end() &&
                std::find(others.begin(), others.end(), candidate) == others.end()) {
                others.push_back(candidate);
            }
        }
        // Reached with too few words only when there is no fallback list. Past this check
        // others[0] and others[1] exist.
        if (others.size() < kQuizChoices - 1) {
            return base::fail(base::ErrorCode::invalid_input, "no words to offer as wrong choices");
        }

        std::array<std::string_view, kQuizChoices> offered{others[0], others[1], right};
        std::shuffle(offered.begin(), offered.end(), random);
        Question question;
        question.position = position;
        // The right word's place is known only after the shuffle. The three words differ, so
        // exactly one index matches.
        int rightIndex = 0;
        for (int i = 0; i < kQuizChoices; ++i) {
            question.choices[static_cast<std::size_t>(i)] = base::SecretBytes{offered[static_cast<std::size_t>(i)]};
            if (offered[static_cast<std::size_t>(i)] == right) rightIndex = i;
        }
        quiz.m_questions.push_back(std::move(question));
        quiz.m_right.push_back(rightIndex);
    }
    return quiz;
}

void BackupQuiz::select(int position, int index)
{
    if (index < 0 || index >= kQuizChoices) return;
    // Only asked positions enter the answers, so a stray call cannot add an entry.
    const bool asked = std::any_of(m_questions.begin(), m_questions.end(),
                                   [position](const Question& q) { return q.position == position; });
    if (asked) m_answers[position] = index;
}

int BackupQuiz::selected(int position) const
{
    const auto it = m_answers.find(position);
    return it == m_answers.end() ? -1 : it->second;
}

bool BackupQuiz::passed() const
{
    // Without this, a quiz with no questions would fall through the loop and count as passed.
    if (m_questions.empty()) return false;
    for (std::size_t q = 0; q < m_questions.size(); ++q) {
        // An unanswered position yields -1, which matches no right index (0 to 2), so it fails
        // like a wrong answer.
        if (selected(m_questions[q].position) != m_right[q]) return false;
    }
    return true;
}

}  // namespace corvanta::app::security
