// PIN set-up and unlock: lengths, confirmation, the outstanding request, the replies,
// and the count of wrong PINs that deletes the wallet at the third.
#include "app/security/pin_setup.h"
#include "app/security/pin_unlock.h"
#include "tests/app/security/test_util.h"

#include <gtest/gtest.h>

namespace corvanta::app::security {
namespace {

using test::LogCapture;

// Relies on the keys one to nine being numbered upward from 0, so '1' gives 0 and '9' gives 8. '0'
// needs its own branch because the subtraction would give -1. The effects of each key are
// discarded, so a test that needs them must call key() itself.
void typeDigits(PinSetup& setup, std::string_view digits)
{
    for (char d : digits) setup.key(d == '0' ? PinKey::zero : static_cast<PinKey>(d - '1'));
}

// The same digit mapping for the unlock dialog, again dropping the effects. Enter is left to the
// caller, whose result carries the request.
void typeDigits(PinUnlock& unlock, std::string_view digits)
{
    for (char d : digits) unlock.key(d == '0' ? PinKey::zero : static_cast<PinKey>(d - '1'));
}

// An empty argument plays the part of a missing field. With id "" the data is not whole and is
// refused, while hmac "" is accepted.
proto::From::EncryptPin pinDataReply(std::string salt, std::string data, std::string id, std::string hmac)
{
    proto::From::EncryptPin reply;
    auto* d = reply.mutable_data();
    d->set_salt(std::move(salt));
    d->set_encrypted_data(std::move(data));
    d->set_pin_identifier(std::move(id));
    d->set_hmac(std::move(hmac));
    return reply;
}

// The code decides whether the attempt counts. The text matters for INVALID_DATA, where the
// default "err" comes back as the argument of the "Unknown error" message.
proto::From::DecryptPin decryptError(proto::From::DecryptPin::ErrorCode code, std::string text = "err")
{
    proto::From::DecryptPin reply;
    reply.mutable_error()->set_error_code(code);
    reply.mutable_error()->set_error_msg(std::move(text));
    return reply;
}

// The phrase begins with "legal", the word that the count table later searches for in the log. A
// different phrase here needs the same change there, or that check would prove nothing.
proto::From::DecryptPin decryptSuccess()
{
    proto::From::DecryptPin reply;
    reply.set_mnemonic("legal winner thank year wave sausage worth useful legal winner thank yellow");
    return reply;
}

TEST(PinKeys, KeyIndexesAndDesktopFieldChanges)
{
    // Indexes follow the keypad grid: 0 to 8 are the digits one to nine, then come backspace, zero
    // and enter. An index outside 0 to 11 falls back to backspace, so a bad index can neither type
    // a digit nor submit.
    EXPECT_EQ(pinKeyAt(0), PinKey::one);
    EXPECT_EQ(pinKeyAt(9), PinKey::backspace);
    EXPECT_EQ(pinKeyAt(10), PinKey::zero);
    EXPECT_EQ(pinKeyAt(11), PinKey::enter);
    EXPECT_EQ(pinKeyAt(12), PinKey::backspace);
    EXPECT_EQ(pinKeyAt(-1), PinKey::backspace);

    using K = PinKey;
    // A change of the text field is replayed as key presses: one backspace for each old character,
    // then one key for each new one. Going from "12" to "123" thus gives two backspaces and three
    // digits, not just the added digit.
    EXPECT_EQ(desktopPinKeys(u"12", u"123"), (std::vector<K>{K::backspace, K::backspace, K::one, K::two, K::three}));
    // A digit taken out in the middle: the whole old text goes, the new one comes.
    EXPECT_EQ(desktopPinKeys(u"1234", u"124"),
              (std::vector<K>{K::backspace, K::backspace, K::backspace, K::backspace, K::one, K::two, K::four}));
    // A character that is no digit comes out as a backspace, so "12a" ends in one after the two
    // digits.
    EXPECT_EQ(desktopPinKeys(u"", u"12a"), (std::vector<K>{K::one, K::two, K::backspace}));
    // Unchanged text gives no keys at all, so a change signal without a change does not retype the
    // PIN.
    EXPECT_EQ(desktopPinKeys(u"90", u"90"), std::vector<K>{});
    EXPECT_EQ(desktopPinKeys(u"", u"0"), std::vector<K>{K::zero});
}

// A PIN has six to eight digits. The confirmation field opens by tap or enter once the first PIN
// is long enough, and enter in the second field compares the two before anything is sent.
TEST(PinSetup, LengthAndConfirmationRules)
{
    PinSetup setup;
    setup.start(PinSetupCaller::settings);

    typeDigits(setup, "12345");
    EXPECT_FALSE(setup.secondEnabled());
    setup.tap();
    EXPECT_EQ(setup.field(), PinSetup::Field::first) << "a tap does nothing under six digits";
    auto effects = setup.key(PinKey::enter);
    EXPECT_EQ(setup.field(), PinSetup::Field::first);
    EXPECT_FALSE(setup.error()) << "enter under six digits shows nothing";
    EXPECT_FALSE(effects.sendEncryptPin);

    // The five digits typed above are still in the field, so these four make nine and the last one
    // is dropped.
    typeDigits(setup, "6789");
    EXPECT_EQ(setup.firstPin().view(), "12345678") << "a ninth digit is ignored";
    setup.key(PinKey::enter);
    EXPECT_EQ(setup.field(), PinSetup::Field::second);

    // The confirmation is cut at eight digits as well: the final 0 is lost and the two PINs are
    // equal. The backspace that follows is what creates the mismatch, seven digits against eight.
    typeDigits(setup, "123456780");
    EXPECT_EQ(setup.secondPin().view(), "12345678");
    setup.key(PinKey::backspace);
    effects = setup.key(PinKey::enter);
    ASSERT_TRUE(setup.error());
    EXPECT_EQ(setup.error()->key, QStringLiteral("PIN code doesn't match"));
    EXPECT_FALSE(effects.sendEncryptPin);
    // This key restores the eighth digit, so it both clears the message and makes the next enter a
    // match.
    setup.key(PinKey::eight);
    EXPECT_FALSE(setup.error()) << "typing clears the message";

    effects = setup.key(PinKey::enter);
    // PinSetup does not send anything itself. It hands the PIN and the timer start back as
    // effects, and the caller has to carry them out.
    ASSERT_TRUE(effects.sendEncryptPin);
    EXPECT_EQ(effects.sendEncryptPin->view(), "12345678");
    EXPECT_TRUE(effects.startOverdueTimer);
    EXPECT_TRUE(setup.outstanding());
}

// A tap switches between the fields in both directions, so the second tap returns to the first PIN
// with "123" already typed as confirmation. Cutting the first PIN to five digits closes the second
// field and discards that text, which would otherwise confirm a PIN that is no longer long enough.
TEST(PinSetup, ShorteningThePinEmptiesTheConfirmation)
{
    PinSetup setup;
    setup.start(PinSetupCaller::newWalletPinWelcome);
    typeDigits(setup, "123456");
    setup.tap();
    typeDigits(setup, "123");
    setup.tap();
    ASSERT_EQ(setup.field(), PinSetup::Field::first);
    setup.key(PinKey::backspace);
    EXPECT_EQ(setup.firstPin().view(), "12345");
    EXPECT_TRUE(setup.secondPin().empty());
    EXPECT_FALSE(setup.secondEnabled());
}

TEST(PinSetup, OutstandingRequestBlocksInputUntilTheReply)
{
    LogCapture log;
    PinSetup setup;
    setup.start(PinSetupCaller::pinWelcome);
    typeDigits(setup, "246810");
    setup.key(PinKey::enter);
    typeDigits(setup, "246810");
    ASSERT_TRUE(setup.key(PinKey::enter).sendEncryptPin);

    // Digits, backspace and enter all have to be ignored here. A changed field would no longer
    // show the PIN that was sent, and a second enter would start a rival request.
    typeDigits(setup, "1");
    setup.key(PinKey::backspace);
    EXPECT_FALSE(setup.key(PinKey::enter).sendEncryptPin) << "no second request";
    EXPECT_EQ(setup.secondPin().view(), "246810");
    EXPECT_FALSE(setup.overdue());
    // The elapsed timer only marks the wait as overdue. The attempt stays open, because the reply
    // that arrives afterwards is still processed.
    setup.overdueElapsed();
    EXPECT_TRUE(setup.overdue());

    // Data without an identifier is not whole: nothing stored, enter sends again.
    auto effects = setup.reply(pinDataReply("s", "d", "", "h"));
    EXPECT_FALSE(effects.activatePinProtection);
    EXPECT_TRUE(effects.stopOverdueTimer);
    ASSERT_TRUE(setup.error());
    EXPECT_EQ(setup.error()->key, QStringLiteral("Error setup new PIN code"));
    EXPECT_FALSE(setup.outstanding());
    // The failed reply kept both PINs, so a single enter is enough to send again without retyping.
    ASSERT_TRUE(setup.key(PinKey::enter).sendEncryptPin);

    // An empty HMAC is still whole.
    effects = setup.reply(pinDataReply("s", "d", "i", ""));
    ASSERT_TRUE(effects.activatePinProtection);
    EXPECT_EQ(*effects.activatePinProtection, (PinData{QStringLiteral("s"), QStringLiteral("d"), QStringLiteral("i"), {}}));
    // A stored PIN ends the attempt for good: both fields are emptied and the dialog is back at
    // the first one.
    EXPECT_TRUE(setup.firstPin().empty());
    EXPECT_TRUE(setup.secondPin().empty());
    EXPECT_EQ(setup.field(), PinSetup::Field::first);

    // This reply is whole, yet no attempt is open any more. Accepting it would replace the PIN
    // data that was just stored, so it is logged and dropped.
    effects = setup.reply(pinDataReply("s", "d", "i", "h"));
    EXPECT_FALSE(effects.activatePinProtection);
    EXPECT_TRUE(log.all().contains(QStringLiteral("PIN reply with no attempt outstanding; changing nothing")));
}

// Each way in which an attempt can fail must leave the same state behind: the timer stopped,
// nothing outstanding, a message shown and the typed PINs kept for another try. The rows differ in
// the call that reports the failure and in the text.
TEST(PinSetup, SendPathFailures)
{
    LogCapture log;
    struct Case {
        const char* name;
        bool authenticate;
        std::function<PinSetup::Effects(PinSetup&)> fail;
        QString message;
    };
    const std::vector<Case> cases{
        {"the user does not confirm", true, [](PinSetup& s) { return s.authenticated(false); },
         QStringLiteral("Biometric authentication failed")},
        {"no mnemonic in memory", false, [](PinSetup& s) { return s.sent(false); },
         QStringLiteral("Error setup new PIN code - mnemonic error")},
        {"the send throws", false, [](PinSetup& s) { return s.sendFailed(); },
         QStringLiteral("Error setup new PIN code")},
        {"the library answers an error", false,
         [](PinSetup& s) {
             proto::From::EncryptPin reply;
             reply.set_error("pin server unreachable");
             return s.reply(reply);
         },
         QStringLiteral("Error setup new PIN code")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinSetup setup{c.authenticate};
        setup.start(PinSetupCaller::settings);
        typeDigits(setup, "112233");
        setup.key(PinKey::enter);
        typeDigits(setup, "112233");
        auto effects = setup.key(PinKey::enter);
        // With authentication switched on, the matching enter asks for it and withholds the PIN;
        // without it the PIN is handed out at once. The two effects exclude each other.
        EXPECT_EQ(effects.authenticate, c.authenticate);
        EXPECT_EQ(effects.sendEncryptPin.has_value(), !c.authenticate);
        effects = c.fail(setup);
        EXPECT_TRUE(effects.stopOverdueTimer);
        EXPECT_FALSE(setup.outstanding());
        ASSERT_TRUE(setup.error());
        EXPECT_EQ(setup.error()->key, c.message);
        EXPECT_EQ(setup.secondPin().view(), "112233") << "the PINs stay as typed";
    }
    EXPECT_FALSE(log.all().contains(QStringLiteral("112233")));
}

// The next step depends on nothing but the exit and the caller. Settings returns to its page
// either way, whereas the two welcome callers go back to their own page on back and move forward
// on success. An empty caller gives none, and so does the empty exit tested here.
TEST(PinSetup, LeavingContinuesTheCallersFlow)
{
    using C = PinSetupCaller;
    using E = PinSetupExit;
    using N = PinSetupContinuation;
    const std::vector<std::tuple<E, C, N>> table{
        {E::back, C::settings, N::settingsViewPage},
        {E::back, C::pinWelcome, N::setPinWelcome},
        {E::back, C::newWalletPinWelcome, N::setNewWalletPinWelcome},
        {E::back, C::empty, N::none},
        {E::success, C::settings, N::settingsViewPage},
        {E::success, C::pinWelcome, N::loginAndLoadMainPage},
        {E::success, C::newWalletPinWelcome, N::newWalletBackupPrompt},
        {E::success, C::empty, N::none},
        {E::empty, C::settings, N::none},
    };
    for (const auto& [exit, caller, next] : table) EXPECT_EQ(pinSetupContinuation(exit, caller), next);
}

TEST(PinRequests, CarryThePinAndAreWipedAfterSending)
{
    proto::To encrypt = encryptPinRequest(base::SecretBytes{std::string_view{"123456"}},
                                          base::SecretBytes{std::string_view{"legal winner"}});
    EXPECT_EQ(encrypt.encrypt_pin().pin(), "123456");
    EXPECT_EQ(encrypt.encrypt_pin().mnemonic(), "legal winner");
    // One wipe function serves both kinds of request. For encryption it has to clear the mnemonic
    // along with the PIN, since that message carries both.
    wipePinRequest(encrypt);
    EXPECT_TRUE(encrypt.encrypt_pin().pin().empty());
    EXPECT_TRUE(encrypt.encrypt_pin().mnemonic().empty());

    proto::To decrypt = decryptPinRequest(base::SecretBytes{std::string_view{"654321"}},
                                          PinData{QStringLiteral("s"), QStringLiteral("d"), QStringLiteral("i"), {}});
    EXPECT_EQ(decrypt.decrypt_pin().pin(), "654321");
    EXPECT_EQ(decrypt.decrypt_pin().pin_identifier(), "i");
    wipePinRequest(decrypt);
    EXPECT_TRUE(decrypt.decrypt_pin().pin().empty());

    proto::From::DecryptPin reply = decryptSuccess();
    // Taking the phrase also empties the reply, so a second call on the same reply would find
    // nothing.
    const base::SecretBytes phrase = takeMnemonic(reply);
    EXPECT_TRUE(phrase.view().starts_with("legal winner"));
    EXPECT_TRUE(reply.mnemonic().empty());
}

// A short PIN is answered on the spot: an error is shown and the field emptied, but no request
// goes out and the counter stays at 0. PinSetup differs, since enter on a short PIN shows nothing
// there.
TEST(PinUnlock, KeysAndTheTooShortMessage)
{
    MemorySettingsStore store;
    PinUnlock unlock{store};
    typeDigits(unlock, "12345");
    auto effects = unlock.key(PinKey::enter);
    EXPECT_FALSE(effects.sendDecryptPin);
    EXPECT_EQ(unlock.protection(), PinUnlock::Protection::error);
    EXPECT_EQ(unlock.message(), (UiText{QStringLiteral("PIN code is too short"), {}}));
    EXPECT_TRUE(unlock.typed().empty());
    EXPECT_EQ(unlock.counter(), 0);

    // The first digit clears the error and typing goes on normally; the ninth digit is dropped as
    // in the set-up.
    typeDigits(unlock, "123456789");
    EXPECT_EQ(unlock.protection(), PinUnlock::Protection::idle);
    EXPECT_EQ(unlock.typed().view(), "12345678");
    effects = unlock.key(PinKey::enter);
    ASSERT_TRUE(effects.sendDecryptPin);
    EXPECT_EQ(effects.sendDecryptPin->view(), "12345678");
    EXPECT_EQ(unlock.protection(), PinUnlock::Protection::waiting);

    typeDigits(unlock, "1");
    unlock.key(PinKey::backspace);
    EXPECT_FALSE(unlock.key(PinKey::enter).sendDecryptPin) << "keys are ignored while waiting";
    EXPECT_EQ(unlock.typed().view(), "12345678");

    // The caller must report a request that never left. No reply will come for it, and without
    // this call the dialog would stay in the waiting state, where keys are ignored.
    unlock.notSent();
    EXPECT_EQ(unlock.protection(), PinUnlock::Protection::idle);
    EXPECT_TRUE(unlock.typed().empty());
}

/// One reply per step; the expected state after it.
struct Step {
    std::optional<proto::From::DecryptPin::ErrorCode> error;  // none: the right PIN
    // The stored count after this reply, not the number of steps: a network or data error leaves
    // it as it was, and the right PIN sets it back to 0.
    int counter;
    PinUnlock::Outcome outcome;
    // Empty after the right PIN, and also after the third wrong one, where the outcome and
    // deleteWallet say what happens.
    std::optional<UiText> message;
    bool deleteWallet = false;
    // Because the rows are filled by position, a row that sets this flag has to spell out
    // deleteWallet first.
    bool reopen = false;  // a new dialog (and a new program run) before this step
};

// Wrong PINs 1 and 2 give a warning with the tries that are left, and number 3 gives the failed
// outcome together with the order to delete the wallet. Success is the one reply here that lowers
// the count, so wrong, right, wrong ends at 1.
TEST(PinUnlock, WrongPinCountTable)
{
    using O = PinUnlock::Outcome;
    const auto wrong = proto::From::DecryptPin::WRONG_PIN;
    const auto network = proto::From::DecryptPin::NETWORK_ERROR;
    const auto invalid = proto::From::DecryptPin::INVALID_DATA;
    const UiText twoLeft{QStringLiteral("Wrong PIN code. Two attempts left."), {}};
    const UiText lastLeft{pin_texts::wrongLastLeft, {}};
    const UiText connection{QStringLiteral("Connection failed"), {}};

    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"three wrong PINs delete the wallet",
         {{wrong, 1, O::wrong, twoLeft}, {wrong, 2, O::wrong, lastLeft}, {wrong, 3, O::failed, std::nullopt, true}}},
        {"wrong, right, wrong",
         {{wrong, 1, O::wrong, twoLeft}, {std::nullopt, 0, O::success, std::nullopt}, {wrong, 1, O::wrong, twoLeft}}},
        {"wrong, network error, wrong",
         {{wrong, 1, O::wrong, twoLeft}, {network, 1, O::wrong, connection}, {wrong, 2, O::wrong, lastLeft}}},
        {"data errors do not count",
         {{invalid, 0, O::wrong, UiText{QStringLiteral("Unknown error"), {QStringLiteral("err")}}},
          {wrong, 1, O::wrong, twoLeft}}},
        {"closing and reopening the dialog keeps the count",
         {{wrong, 1, O::wrong, twoLeft},
          {wrong, 2, O::wrong, lastLeft},
          {wrong, 3, O::failed, std::nullopt, true, true}}},
        {"a restart keeps the count too",
         {{wrong, 1, O::wrong, twoLeft, false, false},
          {wrong, 2, O::wrong, lastLeft, false, true},
          {network, 2, O::wrong, connection, false, true},
          {wrong, 3, O::failed, std::nullopt, true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The store is shared by all steps of a case and declared before the dialog, so it
        // outlives every dialog built on it. A reopened dialog can learn the count from nowhere
        // else.
        MemorySettingsStore store;
        auto unlock = std::make_unique<PinUnlock>(store);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = c.steps[i];
            if (step.reopen) {
                unlock = std::make_unique<PinUnlock>(store);
            }
            // Runs before every step, reopened or not, so it must neither lose nor raise the
            // count.
            unlock->init();
            // The digits are the same in right and wrong steps; the scripted reply alone decides
            // which one it is.
            typeDigits(*unlock, "000000");
            ASSERT_TRUE(unlock->key(PinKey::enter).sendDecryptPin);
            const auto effects =
                unlock->reply(step.error ? decryptError(*step.error) : decryptSuccess());
            EXPECT_EQ(unlock->counter(), step.counter);
            EXPECT_EQ(unlock->outcome(), step.outcome);
            EXPECT_EQ(unlock->message(), step.message);
            EXPECT_EQ(effects.deleteWallet, step.deleteWallet);
            EXPECT_EQ(effects.unlocked, !step.error.has_value());
            EXPECT_TRUE(unlock->typed().empty());
            if (step.outcome == O::wrong) {
                EXPECT_EQ(unlock->protection(), PinUnlock::Protection::error);
            }
        }
        EXPECT_FALSE(log.all().contains(QStringLiteral("legal"))) << "the mnemonic is never logged";
    }
}

// A dialog that opens with wrong PINs counted (an earlier dialog or an earlier run) says
// what the next one costs before it is typed; the first key takes the warning away.
TEST(PinUnlock, ADialogOpensWithTheWarningOfTheCount)
{
    const struct {
        int stored;
        std::optional<UiText> warning;
    } cases[] = {
        {0, std::nullopt},
        {1, UiText{QStringLiteral("Wrong PIN code. Two attempts left."), {}}},
        {2, UiText{pin_texts::wrongLastLeft, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A count of zero is stored as no key at all, which is also the state that resetCounter
        // leaves.
        MemorySettingsStore store{c.stored > 0 ? QVariantMap{{kPinWrongAttemptsKey, c.stored}} : QVariantMap{}};
        PinUnlock unlock{store};
        unlock.init();
        EXPECT_EQ(unlock.message(), c.warning);
        EXPECT_EQ(unlock.protection(), c.warning ? PinUnlock::Protection::error : PinUnlock::Protection::idle);
        // The warning uses the error protection state, but no PIN has been answered in this
        // dialog, so the outcome stays empty. Code that wants to know about a failed attempt has
        // to look at the outcome.
        EXPECT_EQ(unlock.outcome(), PinUnlock::Outcome::empty);
        typeDigits(unlock, "1");
        EXPECT_EQ(unlock.message(), std::nullopt);
        EXPECT_EQ(unlock.protection(), PinUnlock::Protection::idle);
    }
    EXPECT_TRUE(pin_texts::wrongLastLeft.contains(QStringLiteral("the wallet will be deleted")));
}

TEST(PinUnlock, CleanUpResetsTheStoredCount)
{
    MemorySettingsStore store;
    {
        PinUnlock unlock{store};
        typeDigits(unlock, "000000");
        unlock.key(PinKey::enter);
        unlock.reply(decryptError(proto::From::DecryptPin::WRONG_PIN));
        // The count is in the store as soon as the reply is handled, before the dialog closes, so
        // ending the program early does not win back an attempt.
        EXPECT_EQ(store.values().value(kPinWrongAttemptsKey), QVariant{1});
        unlock.resetCounter();
        // Resetting removes the key instead of writing 0, and the fresh dialog below reads the
        // missing key as 0.
        EXPECT_FALSE(store.values().contains(kPinWrongAttemptsKey));
    }
    EXPECT_EQ(PinUnlock{store}.counter(), 0);
}

// Reading "many" as 0 would grant three new attempts to anyone whose count is damaged. The count
// becomes 2 instead, so the next wrong PIN is the third and deletes the wallet.
TEST(PinUnlock, UnreadableStoredCountLeavesOneAttempt)
{
    LogCapture log;
    MemorySettingsStore store{{{kPinWrongAttemptsKey, QStringLiteral("many")}}};
    PinUnlock unlock{store};
    EXPECT_EQ(unlock.counter(), 2);
    typeDigits(unlock, "000000");
    unlock.key(PinKey::enter);
    EXPECT_TRUE(unlock.reply(decryptError(proto::From::DecryptPin::WRONG_PIN)).deleteWallet);
}

// The object keeps its own count beside the stored one. When each write is refused it still goes
// 1, 2, 3 within this dialog, and the third wrong PIN deletes the wallet as usual.
TEST(PinUnlock, RefusedCountStillCountsForTheRun)
{
    LogCapture log;
    MemorySettingsStore store;
    store.refuse(kPinWrongAttemptsKey);
    PinUnlock unlock{store};
    for (int i = 0; i < 2; ++i) {
        typeDigits(unlock, "000000");
        unlock.key(PinKey::enter);
        unlock.reply(decryptError(proto::From::DecryptPin::WRONG_PIN));
    }
    EXPECT_EQ(unlock.counter(), 2);
    EXPECT_TRUE(log.all().contains(QStringLiteral("wrong-PIN count not stored")));
    typeDigits(unlock, "000000");
    unlock.key(PinKey::enter);
    EXPECT_TRUE(unlock.reply(decryptError(proto::From::DecryptPin::WRONG_PIN)).deleteWallet);
}

}  // namespace
}  // namespace corvanta::app::security
