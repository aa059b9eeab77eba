// Typing a mnemonic for an import, and the backup quiz of a new wallet.
#include "app/security/backup_quiz.h"
#include "app/security/mnemonic_entry.h"
#include "liquid/crypto/bip39.h"

#include <gtest/gtest.h>

#include <QString>

#include <random>
#include <set>

namespace corvanta::app::security {
namespace {

// Exercises MnemonicTable, which holds the words of an import field by field, and BackupQuiz,
// which asks for some words of a new phrase. The table checks each word against a list given at
// construction, while the checksum test is a function passed to importStep. The quiz draws its
// random numbers from a function too, so a fixed seed gives a repeatable quiz. The phrases below
// feed both groups of tests.
const std::string_view kValid12 = "legal winner thank year wave sausage worth useful legal winner thank yellow";
const std::string_view kValid24 =
    "letter advice cage absurd amount doctor acoustic avoid letter advice cage absurd amount doctor acoustic avoid "
    "letter advice cage absurd amount doctor acoustic bless";
// Same words, last one changed: every word is listed, the checksum is wrong.
const std::string_view kBadChecksum = "legal winner thank year wave sausage worth useful legal winner thank year";

/// The library's check, as the program reaches it through the client library.
bool libraryCheck(std::string_view phrase) { return !phrase.empty() && liquid::mnemonic_to_entropy(phrase).has_value(); }

// Words, word count and focus are all state of the table, so each test starts from a new one: 12
// fields, focus on field 0.
MnemonicTable freshTable()
{
    const auto words = liquid::bip39_english_words();
    return MnemonicTable{std::span<const std::string_view>{words.data(), words.size()}};
}

// Passes whole words, one validate call per field, not single keystrokes. The table must already
// have enough fields: a 24-word phrase fills 0 to 23 and needs setWordCount(24) first.
void typePhrase(MnemonicTable& table, std::string_view phrase)
{
    int index = 0;
    for (std::string_view word : splitWords(phrase)) {
        table.validate(QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())), index++);
    }
}

TEST(MnemonicTable, WordsAreCheckedAsTheyAreTyped)
{
    MnemonicTable table = freshTable();
    EXPECT_EQ(table.length(), 12);

    // validate stores the lower-cased text, which is why a capital from a phone keyboard still
    // matches the list.
    table.validate(u"Legal", 0);
    EXPECT_EQ(table.word(0), "legal");
    EXPECT_TRUE(table.correct(0));

    // An unfinished word is kept as typed but not marked correct, so the user can go on typing.
    table.validate(u"lega", 1);
    EXPECT_EQ(table.word(1), "lega");
    EXPECT_FALSE(table.correct(1));
    EXPECT_FALSE(table.validateOnSubmit(u"lega", 1));
    // Field 0 already holds a listed word, yet the focus is still there: validate stores and
    // checks but leaves the focus alone.
    EXPECT_EQ(table.currentIndex(), 0) << "a prefix does not move the focus";

    table.validate(u"", 1);
    EXPECT_EQ(table.word(1), "");
    EXPECT_FALSE(table.correct(1));

    // One step outside either end reads as an empty word, and past the end as not correct.
    EXPECT_EQ(table.word(-1), "");
    EXPECT_EQ(table.word(table.length()), "");
    EXPECT_FALSE(table.correct(table.length()));
}

TEST(MnemonicTable, FocusMovesOnlyFromTheCurrentField)
{
    MnemonicTable table = freshTable();
    // Submitting a listed word in the current field does both: it returns true and moves the focus
    // from 0 to 1.
    EXPECT_TRUE(table.validateOnSubmit(u"WINNER", 0));
    EXPECT_EQ(table.word(0), "winner");
    EXPECT_EQ(table.currentIndex(), 1);
    table.nextWord(5);
    EXPECT_EQ(table.currentIndex(), 1) << "not the current field";
    // The focus can be set past empty fields; only nextWord is tied to the current one.
    table.setCurrentIndex(table.maxIndex());
    table.nextWord(table.maxIndex());
    EXPECT_EQ(table.currentIndex(), table.maxIndex()) << "the last field stays";
}

TEST(MnemonicTable, Suggestions)
{
    const MnemonicTable table = freshTable();
    // An empty prefix matches every word, but an empty field must offer nothing.
    EXPECT_TRUE(table.suggestions("").empty());
    EXPECT_EQ(table.suggestions("zo"), (std::vector<std::string_view>{"zone", "zoo"}));
    const auto ab = table.suggestions("ab");
    // The list is alphabetical and starts with abandon, so suggestions in list order start with it
    // too.
    EXPECT_EQ(ab.front(), "abandon");
    EXPECT_TRUE(std::is_sorted(ab.begin(), ab.end()));
    for (std::string_view w : ab) EXPECT_TRUE(w.starts_with("ab"));
    EXPECT_TRUE(table.suggestions("qx").empty());
}

TEST(MnemonicTable, OnlyTwelveOrTwentyFourWords)
{
    MnemonicTable table = freshTable();
    // A refused count leaves the table as it was. 15 and 18 are lengths BIP39 itself allows, but
    // not this table.
    for (std::size_t count : {0U, 11U, 13U, 15U, 18U, 25U}) {
        table.setWordCount(count);
        EXPECT_EQ(table.length(), 12) << count;
    }
    // Fills a field so that the switch to 24 has something to clear.
    table.validate(u"zoo", 3);
    table.setWordCount(24);
    EXPECT_EQ(table.length(), 24);
    EXPECT_EQ(table.word(3), "") << "switching the count starts over";

    // These are 13 words: the paste returns false and the 24 fields stay.
    EXPECT_FALSE(table.paste(u"legal winner thank year wave sausage worth useful legal winner thank yellow extra"));
    EXPECT_EQ(table.length(), 24);
    table.setWordCount(12);
    // With a fitting number of words, paste sets the count itself, here from 12 to 24, and puts
    // the focus on the last field.
    EXPECT_TRUE(table.paste(QString::fromUtf8(kValid24.data(), static_cast<qsizetype>(kValid24.size()))));
    EXPECT_EQ(table.length(), 24);
    EXPECT_EQ(table.currentIndex(), 23);
    EXPECT_TRUE(table.mnemonicIsValid());
}

TEST(MnemonicTable, PastedWordsAreCheckedAsPasted)
{
    MnemonicTable table = freshTable();
    // paste returns true because the count fits; it says nothing about whether the words are
    // listed.
    ASSERT_TRUE(table.paste(u"Legal winner thank year wave sausage worth useful legal winner thank yellow"));
    EXPECT_FALSE(table.correct(0)) << "a capital letter is not lower-cased on paste";
    EXPECT_TRUE(table.correct(1));
    EXPECT_FALSE(table.mnemonicIsValid());
    EXPECT_EQ(table.importStep(libraryCheck), MnemonicTable::ImportStep::notReady);
}

TEST(MnemonicTable, ImportChecksWordsThenTheChecksum)
{
    struct Case {
        const char* name;
        std::string_view typed;
        MnemonicTable::ImportStep step;
    };
    // notReady means a field holds no listed word, rejected that all are listed but the check
    // function refused. Twelve words carry 132 bits, 4 of them checksum, so swapping only the last
    // word can break the phrase.
    const std::vector<Case> cases{
        {"valid 12 words", kValid12, MnemonicTable::ImportStep::accepted},
        {"every word listed but a wrong checksum", kBadChecksum, MnemonicTable::ImportStep::rejected},
        {"one word missing", "legal winner thank year wave sausage worth useful legal winner thank",
         MnemonicTable::ImportStep::notReady},
        {"one word not listed", "legal winner thank year wave sausage worth useful legal winner thank yelow",
         MnemonicTable::ImportStep::notReady},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MnemonicTable table = freshTable();
        typePhrase(table, c.typed);
        EXPECT_EQ(table.importStep(libraryCheck), c.step);
        if (c.step == MnemonicTable::ImportStep::accepted) {
            // mnemonic() joins the fields with single spaces, giving back exactly the typed
            // phrase.
            EXPECT_EQ(table.mnemonic().view(), c.typed);
        }
    }

    MnemonicTable table = freshTable();
    table.setWordCount(24);
    typePhrase(table, kValid24);
    EXPECT_EQ(table.importStep(libraryCheck), MnemonicTable::ImportStep::accepted);
    EXPECT_EQ(table.mnemonic().view(), kValid24);
}

TEST(MnemonicTable, ShowsAMnemonicHeldInMemory)
{
    MnemonicTable table = freshTable();
    // rebuild takes the word count from the phrase and checks the words as well, so no
    // setWordCount is needed before it.
    table.rebuild(base::SecretBytes{kValid24});
    EXPECT_EQ(table.length(), 24);
    EXPECT_TRUE(table.mnemonicIsValid());
    EXPECT_EQ(table.word(23), "bless");
}

std::multiset<std::string> wordsOf(std::string_view phrase)
{
    std::multiset<std::string> words;
    for (std::string_view w : splitWords(phrase)) words.emplace(w);
    return words;
}

// States what holds for any quiz: four questions, each with three different words of which one is
// right. Positions stay within 0 to 11 even for a 24-word phrase.
void checkQuiz(const BackupQuiz& quiz, std::string_view phrase)
{
    const auto words = splitWords(phrase);
    const auto& questions = quiz.questions();
    ASSERT_EQ(questions.size(), 4U);
    for (std::size_t q = 0; q < questions.size(); ++q) {
        const auto& question = questions[q];
        EXPECT_GE(question.position, 0);
        EXPECT_LE(question.position, 11);
        if (q > 0) {
            // Strictly rising positions rule out asking for the same one twice.
            EXPECT_LT(questions[q - 1].position, question.position);
        }
        std::set<std::string_view> offered;
        int right = 0;
        for (const auto& choice : question.choices) {
            offered.insert(choice.view());
            // Compares words, not positions: kValid12 has legal at 0 and at 8, so offering the
            // word from 8 as a wrong choice for 0 would make two right answers.
            if (choice.view() == words[static_cast<std::size_t>(question.position)]) ++right;
        }
        EXPECT_EQ(offered.size(), 3U) << "three different words";
        EXPECT_EQ(right, 1) << "exactly one right word";
    }
}

TEST(BackupQuiz, ShapeOverManySeeds)
{
    const auto list = liquid::bip39_english_words();
    // Needed when the phrase is too poor in words: abandon and about alone cannot make three
    // different choices.
    const std::span<const std::string_view> fallback{list.data(), list.size()};
    // The last two have repeated words; the very last has only two distinct words.
    const std::vector<std::string_view> phrases{
        kValid12, kValid24,
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about"};
    std::set<int> positionsSeen;
    for (std::string_view phrase : phrases) {
        // Seeds are fixed, so a failure repeats and the trace names the seed. 300 seeds for 3
        // phrases with 4 questions draw 3600 positions.
        for (std::uint64_t seed = 0; seed < 300; ++seed) {
            SCOPED_TRACE(seed);
            std::mt19937_64 engine{seed};
            // Captured by reference, so every draw advances the same engine.
            QuizRandom random{[&engine] { return engine(); }};
            auto quiz = BackupQuiz::build(base::SecretBytes{phrase}, random, fallback);
            ASSERT_TRUE(quiz) << quiz.error().text();
            checkQuiz(*quiz, phrase);
            for (const auto& q : quiz->questions()) positionsSeen.insert(q.position);
            // Wrong choices from outside the phrase are list words.
            for (const auto& q : quiz->questions()) {
                for (const auto& choice : q.choices) {
                    if (wordsOf(phrase).count(std::string{choice.view()}) == 0) {
                        EXPECT_TRUE(std::binary_search(list.begin(), list.end(), choice.view()));
                    }
                }
            }
        }
    }
    EXPECT_EQ(positionsSeen.size(), 12U) << "every one of the first twelve positions comes up";
}

TEST(BackupQuiz, AnswersDecide)
{
    const auto list = liquid::bip39_english_words();
    std::mt19937_64 engine{7};
    QuizRandom random{[&engine] { return engine(); }};
    auto built = BackupQuiz::build(base::SecretBytes{kValid12}, random, {list.data(), list.size()});
    ASSERT_TRUE(built);
    BackupQuiz quiz = std::move(*built);
    const auto words = splitWords(kValid12);
    // Finds the right choice by its word, so the test does not depend on what seed 7 happens to
    // draw.
    auto rightIndex = [&](const BackupQuiz::Question& q) {
        for (int i = 0; i < 3; ++i) {
            if (q.choices[static_cast<std::size_t>(i)].view() == words[static_cast<std::size_t>(q.position)]) return i;
        }
        return -1;
    };

    const auto& questions = quiz.questions();
    // Stops one short, so three of four questions are answered.
    for (std::size_t q = 0; q + 1 < questions.size(); ++q) quiz.select(questions[q].position, rightIndex(questions[q]));
    EXPECT_FALSE(quiz.passed()) << "one question unanswered";

    const auto& last = questions.back();
    // The next index, wrapping from 2 to 0, is in range but wrong, as only one choice is right.
    quiz.select(last.position, (rightIndex(last) + 1) % 3);
    EXPECT_FALSE(quiz.passed());
    quiz.select(last.position, rightIndex(last));
    EXPECT_TRUE(quiz.passed()) << "a later choice replaces the earlier one";

    quiz.select(last.position, 3);
    EXPECT_EQ(quiz.selected(last.position), rightIndex(last)) << "an index outside 0 to 2 is ignored";
    // Four of twelve positions are asked, so a free one is found before the -1.
    const int unasked = [&] {
        for (int p = 0; p < 12; ++p) {
            if (std::none_of(questions.begin(), questions.end(), [p](const auto& q) { return q.position == p; })) return p;
        }
        return -1;
    }();
    quiz.select(unasked, 0);
    // -1 stands for no choice, and a choice for a position that was not asked is not recorded.
    EXPECT_EQ(quiz.selected(unasked), -1);

    std::mt19937_64 other{8};
    QuizRandom otherRandom{[&other] { return other(); }};
    // Three words cannot fill four questions, so build returns an error and no quiz.
    EXPECT_FALSE(BackupQuiz::build(base::SecretBytes{std::string_view{"legal winner thank"}}, otherRandom, {}));
}

}  // namespace
}  // namespace corvanta::app::security
