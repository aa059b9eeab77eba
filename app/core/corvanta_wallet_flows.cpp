// The wallet life-cycle flows of CorvantaWallet: login and unlock, the user's consent,
// creating and importing a wallet, the backup check, the PIN removal, deletion and
// clean-up and the environment switch.
#include "app/core/corvanta_wallet.h"

#include "app/core/options.h"
#include "app/logger/logger.h"
#include "app/security/mnemonic_entry.h"
#include "app/security/pin_keys.h"
#include "app/state/guarded.h"
#include "liquid/crypto/bip39.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <openssl/crypto.h>

namespace corvanta::app {

namespace {

// Overwrites the characters before clear(), which only resets the length and would leave them
// readable in the buffer. OPENSSL_cleanse is used because a plain memset on a string that is not
// read again may be optimised away.
void wipeText(std::string* text)
{
    if (!text->empty()) {
        OPENSSL_cleanse(text->data(), text->size());
        text->clear();
    }
}

// The span owns nothing: it points into the library's word list. Used by the backup check to draw
// its answer words.
std::span<const std::string_view> mnemonicWords()
{
    const auto words = liquid::bip39_english_words();
    return {words.data(), words.size()};
}

}  // namespace

void CorvantaWallet::setKeyStore(std::unique_ptr<security::KeyStore> keys)
{
    // The storage was built over *m_keyStore, so it goes first. Replacing the key store under it
    // would leave it working on a destroyed object.
    m_storage.reset();
    m_keyStore = std::move(keys);
    m_storage = std::make_unique<security::MnemonicStorage>(*m_keyStore);
}

// Sends one login message that carries either the Jade id or the phrase in memory, and neither of
// them when both are missing. A given jadeId wins even if a phrase is loaded. Send errors are only
// logged; the caller gets no result.
void CorvantaWallet::login(const QString& jadeId)
{
    m_state.login().setServerLogin(Login::ServerLogin::LoginProcessing);
    proto::To to;
    auto* request = to.mutable_login();
    if (!jadeId.isEmpty()) {
        request->set_jade_id(ptext(jadeId));
        m_state.jade().setOnboardingRegistration(Jade::Registration::Processing);
    } else if (!mnemonic().empty()) {
        // Straight into the message's own string, which is wiped after the send.
        request->mutable_mnemonic()->assign(mnemonic().view());
    }
    // Both settings messages go out ahead of the login message. A failure here does not hold the
    // login back.
    if (auto sent = sendProxySettings(proxySettings()); !sent) {
        logger().e(QStringLiteral("proxy settings not sent: ") + QString::fromStdString(sent.error().text()));
    }
    if (auto sent = sendNetworkSettings(); !sent) {
        logger().e(QStringLiteral("network settings not sent: ") + QString::fromStdString(sent.error().text()));
    }
    if (const QString& phoneKey = m_state.configuration().settings().phoneKey; !phoneKey.isEmpty()) {
        request->set_phone_key(ptext(phoneKey));
    }
    auto sent = sendMsg(to);
    // Asks has_mnemonic() first, since mutable_mnemonic() would create the field in a Jade login.
    // The wipe comes after sendMsg(), which still needs the text, and before the check of `sent`,
    // so it also happens when the send failed.
    if (request->has_mnemonic()) {
        wipeText(request->mutable_mnemonic());
    }
    if (!sent) {
        logger().e(QStringLiteral("login not sent: ") + QString::fromStdString(sent.error().text()));
    }
    // What the login used, never the phrase itself.
    m_state.login().setLoginState(Login::LoginRequest::Login, jadeId);
    notifyListeners();
}

// Opens the stored wallet either through the PIN dialog or through the key store, then logs in.
// `done` carries no result: it runs after a success as well as after a failure that the user has
// dealt with, so the caller must look at the state to tell them apart.
void CorvantaWallet::unlockWallet(QObject* context, std::function<void()> done)
{
    auto finish = guarded<>(context, std::move(done));
    const Configuration& config = m_state.configuration();
    if (config.pinProtection()) {
        // Without the PIN data no PIN could ever be checked, so the user gets the reset or retry
        // question instead of a PIN dialog.
        if (!config.pinData()) {
            unlockFailed(tr("The PIN data of this wallet is missing."), nullptr, finish);
            return;
        }
        Pin::BlockadeOptions options;
        options.showBackButton = false;
        m_state.pin().pinBlockadeUnlocked(options, this, [this, finish](bool unlocked) {
            if (unlocked) {
                // The PIN answer has put the phrase into memory.
                loginAndLoadMainPage();
            } else if (m_state.configuration().pinProtection()) {
                // The configuration is read again here, not taken from before the dialog, because
                // the wallet can be deleted while the dialog is open.
                m_state.pageStatus().set(Status::LockedWalet);
            }
            // (Without PIN protection the dialog closed because the wallet was deleted.)
            finish();
        });
        return;
    }
    // The key store answers later, when the wallet object may already be destroyed. The QPointer
    // turns null in that case and the answer is dropped.
    const QPointer<CorvantaWallet> self{this};
    // `finish` already checks the caller: the continuations below need no context.
    m_storage->open(config.settings().mnemonicEncrypted,
                    [self, finish](base::Result<base::SecretBytes> phrase) {
                        if (self.isNull()) {
                            return;
                        }
                        CorvantaWallet& wallet = *self;
                        if (!phrase) {
                            // Keeps two cases apart for the user: stored data that is lost for
                            // good, and a key store that did not hand over the key, where another
                            // try can help.
                            const QString reason =
                                security::storedMnemonicLost(phrase.error())
                                    ? tr("The stored wallet can no longer be opened.")
                                    : tr("The key store did not give the wallet's key: ") +
                                          QString::fromStdString(phrase.error().text());
                            wallet.unlockFailed(reason, nullptr, finish);
                            return;
                        }
                        // A phrase that decrypts can still be invalid. The check comes before
                        // setMnemonic(), so a bad one never replaces what is in memory.
                        if (!wallet.validateMnemonic(*phrase)) {
                            wallet.unlockFailed(tr("The stored recovery phrase is not valid."), nullptr, finish);
                            return;
                        }
                        // login() takes the phrase from mnemonic(), so it must be in place before
                        // the login starts.
                        wallet.setMnemonic(std::move(*phrase));
                        wallet.loginAndLoadMainPage();
                        finish();
                    });
}

// Asks the user to reset the wallet or try again. With unlockWallet() it forms a loop that ends
// when an attempt succeeds, the user resets, or no host can show the question. `done` is passed
// along the loop and runs at its end, not once per attempt.
void CorvantaWallet::unlockFailed(const QString& reason, QObject* context, std::function<void()> done)
{
    done = guarded<>(context, std::move(done));
    logger().e(QStringLiteral("the stored wallet was not opened: ") + reason);
    Prompts& prompts = m_state.prompts();
    if (!prompts.hostReady()) {
        // Nobody could answer: the page stays where it is.
        done();
        return;
    }
    Prompts::Request request;
    request.kind = Prompts::Kind::Confirm;
    request.title = tr("Unable to open the wallet");
    request.text = reason + QStringLiteral("\n\n") +
                   tr("Reset the wallet? It can then only be recovered using the recovery phrase.");
    request.acceptText = tr("RESET WALLET");
    request.rejectText = tr("TRY AGAIN");
    prompts.ask(request, this, [this, done](bool reset) {
        if (reset) {
            // The question above already served as the user's consent, so the deletion runs
            // without asking again.
            settingsDeletePromptConfirm();
            done();
        } else {
            // `done` was wrapped with the caller's context at the top, so the next attempt needs
            // no context of its own.
            unlockWallet(nullptr, done);
        }
    });
}

namespace {

// Gives the question that stands in for a PIN. The switch has no default, so compilers can warn
// when a new purpose is added without a text; until then such a purpose falls through to the
// general question.
QString confirmationText(CorvantaWallet::AuthPurpose purpose)
{
    switch (purpose) {
    case CorvantaWallet::AuthPurpose::ShowSecret:
        return CorvantaWallet::tr("Show it now? Anyone who sees it can take the wallet's funds.");
    case CorvantaWallet::AuthPurpose::EnableAutosign:
        return CorvantaWallet::tr("Sign this site's requests without asking?");
    case CorvantaWallet::AuthPurpose::Send:
        return CorvantaWallet::tr("Send now?");
    case CorvantaWallet::AuthPurpose::DeleteWallet:
        return CorvantaWallet::tr(
            "Delete the wallet from this computer? It can then only be recovered using the recovery phrase.");
    case CorvantaWallet::AuthPurpose::Generic:
        break;
    }
    return CorvantaWallet::tr("Continue?");
}

}  // namespace

// Answers whether the user agrees to an action. With PIN protection the PIN dialog's answer is the
// result. Without it the user confirms, and then the stored phrase must open, match the one in use
// and be valid. Example: phrase A is in memory and the storage yields B, so the answer is false
// and A stays; with nothing in memory, a valid B is loaded and the answer is true.
void CorvantaWallet::isAuthenticated(AuthPurpose purpose, QObject* context, std::function<void(bool)> done)
{
    auto finish = guarded<bool>(context, std::move(done));
    const Configuration& config = m_state.configuration();
    if (config.pinProtection()) {
        m_state.pin().pinBlockadeUnlocked({}, this, finish);
        return;
    }
    // Without a PIN nothing would stand between a click and the action: the user
    // confirms it explicitly.
    Prompts::Request request;
    request.kind = Prompts::Kind::Confirm;
    request.title = tr("Please confirm");
    request.text = confirmationText(purpose);
    request.acceptText = tr("CONFIRM");
    request.rejectText = tr("CANCEL");
    m_state.prompts().ask(request, this, [this, finish](bool confirmed) {
        if (!confirmed) {
            finish(false);
            return;
        }
        // Read afresh, because the prompt may have stayed open while the configuration changed.
        const Configuration& settings = m_state.configuration();
        if (!settings.hasMnemonicEncrypted()) {
            // A Jade wallet: the device asks for itself.
            finish(settings.isJadeWallet());
            return;
        }
        // The storage callback has no context object, so it checks for itself that the wallet
        // still exists.
        const QPointer<CorvantaWallet> self{this};
        m_storage->open(settings.settings().mnemonicEncrypted,
                        [self, finish](base::Result<base::SecretBytes> phrase) {
                            if (self.isNull()) {
                                return;
                            }
                            if (!phrase) {
                                logger().e(QStringLiteral("authentication: the stored phrase did not open: ") +
                                           QString::fromStdString(phrase.error().text()));
                                finish(false);
                                return;
                            }
                            // The stored wallet must be the one in use.
                            if (!self->mnemonic().empty() && !(self->mnemonic() == *phrase)) {
                                logger().e(QStringLiteral("authentication: the stored phrase is not the one in use"));
                                finish(false);
                                return;
                            }
                            const bool valid = self->validateMnemonic(*phrase);
                            if (valid) {
                                // Also fills the memory when no phrase was loaded, so an action
                                // that needs the phrase finds it after a positive answer.
                                self->setMnemonic(std::move(*phrase));
                            }
                            finish(valid);
                        });
    });
}

// Signal form of isAuthenticated() for callers that cannot pass a callback. The purpose travels
// with the answer so that a receiver can ignore answers to other requests.
void CorvantaWallet::requestAuthentication(AuthPurpose purpose)
{
    isAuthenticated(purpose, this, [this, purpose](bool ok) { emit authenticationAnswered(purpose, ok); });
}

// Folds three bad cases into false: an empty phrase, a failed library call and a phrase the
// library rejects. Only the failed call is logged, as it says nothing about the phrase itself.
bool CorvantaWallet::validateMnemonic(const base::SecretBytes& phrase)
{
    if (phrase.empty()) {
        return false;
    }
    auto valid = m_library->verifyMnemonic(phrase);
    if (!valid) {
        logger().e(QStringLiteral("mnemonic check failed: ") + QString::fromStdString(valid.error().text()));
        return false;
    }
    return *valid;
}

// Returns an empty phrase on failure. Callers must treat empty as "no phrase", as registerWallet()
// does when it refuses to store one.
base::SecretBytes CorvantaWallet::getNewMnemonic()
{
    auto words = m_library->generateMnemonic12();
    if (!words) {
        logger().e(QStringLiteral("no new mnemonic: ") + QString::fromStdString(words.error().text()));
        return {};
    }
    return std::move(*words);
}

// One of the three forms is enough: a phrase sealed by the key store, a PIN-protected wallet or a
// Jade wallet. Code that may replace a wallet has to ask this rather than look at mnemonic(),
// which can be empty while a wallet is stored.
bool CorvantaWallet::walletStored() const
{
    const Configuration& config = m_state.configuration();
    return config.hasMnemonicEncrypted() || config.pinProtection() || config.isJadeWallet();
}

// Runs `next` at once when nothing is stored, otherwise only after the user has confirmed and the
// deletion is through. If the user declines, `next` never runs and the stored wallet stays as it
// was.
void CorvantaWallet::afterStoredWalletDeleted(std::function<void()> next)
{
    if (!walletStored()) {
        next();
        return;
    }
    // A failed login leaves the wallet stored under the first-launch page: a new phrase
    // must never replace it without the user's explicit deletion.
    Prompts::Request request;
    request.kind = Prompts::Kind::DeleteWallet;
    m_state.prompts().ask(request, this, [this, next = std::move(next)](bool confirmed) {
        if (!confirmed) {
            return;
        }
        // `next` is started from the event loop after the clean-up, so the states it sets are not
        // reset again by cleanAppStates().
        deleteWalletAndCleanup(this, next);
    });
}

void CorvantaWallet::createWalletFromLaunch()
{
    afterStoredWalletDeleted([this] {
        // A new wallet leaves an earlier failed login behind.
        m_state.login().setServerLogin(Login::ServerLogin::Empty);
        // Set before the flow starts, because newWalletBiometricPrompt() later branches on this
        // choice.
        m_state.login().setFirstLaunch(Login::FirstLaunch::CreateWallet);
        setReviewLicenseCreateWallet();
    });
}

void CorvantaWallet::importWalletFromLaunch()
{
    afterStoredWalletDeleted([this] {
        cleanAppStates();
        m_state.walletFlows().invalidateWordItems();
        setReviewLicenseImportWallet();
        // Must come after cleanAppStates(), which resets the login state and with it the
        // first-launch choice. Set earlier, the import would later be taken for a new wallet and
        // asked for a backup.
        m_state.login().setFirstLaunch(Login::FirstLaunch::ImportWallet);
    });
}

void CorvantaWallet::copyMnemonic()
{
    Prompts::Request request;
    request.kind = Prompts::Kind::Confirm;
    request.title = tr("Copy recovery phrase");
    request.text = tr("Other programs can read the clipboard. The phrase stays there for 60 seconds. Copy it?");
    m_state.prompts().ask(request, this, [this](bool confirmed) {
        // The phrase is checked after the answer, since a logout or deletion can have emptied it
        // while the prompt was open.
        if (!confirmed || mnemonic().empty()) {
            return;
        }
        copyForAMinute(mnemonic().view());
    });
}

// Puts the secret on the clipboard and clears it after 60 seconds if it is still there. Example:
// the phrase is copied at 0 s and the user copies a web address at 20 s; at 60 s the digests
// differ and the address stays. Without the second copy they match and the clipboard is emptied.
void CorvantaWallet::copyForAMinute(std::string_view secret)
{
    QString text = QString::fromUtf8(secret.data(), static_cast<qsizetype>(secret.size()));
    m_platform->setClipboardText(text);
    text.fill(QChar(u' '));
    // Only a digest is kept: the phrase may be gone from memory (a logout, a deletion)
    // by the time the clipboard is checked, and must be cleared all the same.
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView{secret.data(), static_cast<qsizetype>(secret.size())},
                                 QCryptographicHash::Sha256);
    m_clipboardClear = m_state.clock().once(std::chrono::seconds{60}, [this, digest] {
        QString held = m_platform->clipboardText();
        // The digest was taken over UTF-8 bytes, so the clipboard text is converted back to UTF-8
        // before hashing. Hashing the UTF-16 data would never match.
        QByteArray heldBytes = held.toUtf8();
        // Something the user copied since stays.
        if (QCryptographicHash::hash(heldBytes, QCryptographicHash::Sha256) == digest) {
            m_platform->setClipboardText({});
        }
        heldBytes.fill('\0');
        held.fill(QChar(u' '));
    });
}

// Accepts only the pages that need no consent. Pages that show secrets have their own entry
// points, such as settingsViewBackup(), which ask first; adding one of them to this list would
// bypass that question.
void CorvantaWallet::openSettingsPage(Status status)
{
    switch (status) {
    case Status::SettingsAboutUs:
    case Status::SettingsNetwork:
    case Status::SettingsLogs:
    case Status::SettingsCurrency:
        m_state.pageStatus().set(status);
        return;
    default:
        logger().w(QStringLiteral("openSettingsPage: not a settings page"));
        return;
    }
}

// The choice is applied locally before it is sent. A failed send does not undo it, and login()
// sends the network settings again.
void CorvantaWallet::applyNetworkSettings()
{
    m_state.networkSettings().applySettings();
    if (auto sent = sendNetworkSettings(); !sent) {
        logger().w(QStringLiteral("network settings not sent: ") + QString::fromStdString(sent.error().text()));
    }
}

void CorvantaWallet::showMainPage()
{
    m_state.pageStatus().set(Status::Registered);
}

// Switching off takes effect at once, while switching on needs the user's consent. A refusal
// leaves the setting off.
void CorvantaWallet::toggleEndpoint()
{
    Configuration& config = m_state.configuration();
    if (config.enableEndpoint()) {
        config.setEnableEndpoint(false);
        return;
    }
    isAuthenticated(AuthPurpose::Generic, this, [this](bool ok) {
        if (ok) {
            m_state.configuration().setEnableEndpoint(true);
        }
    });
}

// The desktop goes straight to the import page; elsewhere the Bluetooth permissions come first.
void CorvantaWallet::openJadeImport()
{
    m_state.pageStatus().set(FlavorConfig::isDesktop() ? Status::JadeImport : Status::JadeBluetoothPermission);
}

void CorvantaWallet::requestJadeBluetoothPermissions()
{
    // A list left from an earlier search must not skip the user's choice of device.
    m_state.jade().setPorts(proto::From_JadePorts{});
    // The request is made only when the permission is not already held. Scanning comes before
    // connecting, and a refusal of either returns before the search is requested, leaving the user
    // on the same page.
    if (!m_permissions.hasBluetoothScanPermission() && !m_permissions.requestBluetoothScanPermission()) {
        return;
    }
    if (!m_permissions.hasBluetoothConnectPermission() && !m_permissions.requestBluetoothConnectPermission()) {
        return;
    }
    m_state.jade().setBluetoothPermission(Jade::BluetoothPermission::Request);
}

// The registration state guards against a second press: login() moves it from Idle to Processing,
// and further calls are ignored until it is Idle again, for example after cleanAppStates().
void CorvantaWallet::connectJade(const QString& jadeId)
{
    if (jadeId.isEmpty() || m_state.jade().onboardingRegistration() != Jade::Registration::Idle) {
        return;
    }
    m_state.jade().setSelectedDevice(jadeId);
    m_state.pageStatus().set(Status::JadeConnecting);
    login(jadeId);
}

// Can be called on every change of the Jade state. It acts only from the permission page and then
// leaves that page, so repeated calls do nothing and no other page is replaced.
void CorvantaWallet::showFoundJade()
{
    // The phone's permission page gives way to the device list once a Jade is found,
    // which ends the search.
    Jade& jade = m_state.jade();
    if (m_state.pageStatus().status() != Status::JadeBluetoothPermission || !jade.phoneDeviceAvailable()) {
        return;
    }
    jade.setBluetoothPermission(Jade::BluetoothPermission::Empty);
    m_state.pageStatus().set(Status::JadeDevices);
}

// Drops the first-launch choice together with the page, because later steps branch on it.
void CorvantaWallet::leavePinWelcome()
{
    m_state.login().setFirstLaunch(Login::FirstLaunch::Empty);
    m_state.pageStatus().set(Status::NoWallet);
}

// Only records the acceptance. The create or import flow that stopped at the licence page has to
// be continued by a separate call.
void CorvantaWallet::setLicenseAccepted()
{
    m_state.configuration().setLicenseAccepted();
    notifyListeners();
}

// Overwrites whatever phrase is in memory. It must therefore run only after the stored wallet is
// out of the way, which createWalletFromLaunch() sees to.
void CorvantaWallet::startCreateWallet()
{
    // The one place a new phrase is made: the start of a create flow.
    setMnemonic(getNewMnemonic());
    m_state.pageStatus().set(Status::NewWalletPinWelcome);
}

// While the licence is not accepted no phrase is made; the flow waits on the licence page.
void CorvantaWallet::setReviewLicenseCreateWallet()
{
    if (!m_state.configuration().licenseAccepted()) {
        m_state.pageStatus().set(Status::ReviewLicense);
    } else {
        startCreateWallet();
    }
    notifyListeners();
}

// Unlike startCreateWallet() it keeps a phrase that is already there, so coming back to this page
// does not swap the words of a new or imported wallet.
void CorvantaWallet::setNewWalletPinWelcome()
{
    if (mnemonic().empty()) {
        // A create flow whose phrase is gone starts with a new one.
        setMnemonic(getNewMnemonic());
    }
    m_state.pageStatus().set(Status::NewWalletPinWelcome);
}

// Stores the wallet without biometrics in spite of its name, then goes on by the first-launch
// choice. If storing fails the page does not change, and the user has seen the error dialog.
void CorvantaWallet::newWalletBiometricPrompt()
{
    walletBiometricSkip(this, [this](bool stored) {
        if (!stored) {
            return;
        }
        if (m_state.login().firstLaunch() == Login::FirstLaunch::ImportWallet) {
            // An imported phrase is already backed up by the user.
            loginAndLoadMainPage();
        } else {
            newWalletBackupPrompt();
        }
    });
}

// Adds the error dialog to registerWallet() and passes the result on, so callers only have to stop
// on false.
void CorvantaWallet::walletBiometricSkip(QObject* context, std::function<void(bool)> done)
{
    auto finish = guarded<bool>(context, std::move(done));
    registerWallet(this, [this, finish](bool stored) {
        if (!stored) {
            // Going on would give a wallet that is gone at the next start.
            m_state.dialogs().showErrorDialog(
                tr("The wallet could not be stored on this computer. Check that the system's key store is "
                   "running, or protect the wallet with a PIN."));
        }
        finish(stored);
    });
}

void CorvantaWallet::walletBiometricEnable(QObject* context, std::function<void(bool)> done)
{
    auto finish = guarded<bool>(context, std::move(done));
    // No key store here can ask for a fingerprint (Configuration::isBiometricAvailable):
    // refuse rather than store the phrase without the protection the user chose.
    logger().w(QStringLiteral("biometric authentication is not available"));
    m_state.dialogs().showErrorDialog(tr("Biometric authentication is not available on this device."));
    // Answers from the event loop, so `done` never runs inside the call itself, and the caller may
    // finish its setup first.
    QTimer::singleShot(0, this, [finish] { finish(false); });
}

void CorvantaWallet::answerBiometricPrompt(bool enable)
{
    const Status page = m_state.pageStatus().status();
    if (page != Status::NewWalletBiometricPrompt && page != Status::ImportWalletBiometricPrompt) {
        logger().w(QStringLiteral("a biometric answer outside its page is ignored"));
        return;
    }
    auto next = [this, page](bool stored) {
        // Storing takes time. If the user has moved to another page meanwhile, the answer must not
        // pull them away from it.
        if (!stored || m_state.pageStatus().status() != page) {
            return;
        }
        if (page == Status::NewWalletBiometricPrompt) {
            newWalletBackupPrompt();
        } else {
            loginAndLoadMainPage();
        }
    };
    if (enable) {
        walletBiometricEnable(this, std::move(next));
    } else {
        walletBiometricSkip(this, std::move(next));
    }
}

// Seals the phrase in memory with the key store and writes the result to the configuration. `done`
// gets true only when everything was saved, so callers can rely on the wallet being there at the
// next start. An empty phrase is refused before the key store is asked.
void CorvantaWallet::registerWallet(QObject* context, std::function<void(bool)> done)
{
    auto finish = guarded<bool>(context, std::move(done));
    if (mnemonic().empty()) {
        logger().e(QStringLiteral("Mnemonic is empty!"));
        QTimer::singleShot(0, this, [finish] { finish(false); });
        return;
    }
    const QPointer<CorvantaWallet> self{this};
    m_storage->seal(mnemonic(), [self, finish](base::Result<QByteArray> sealed) {
        if (self.isNull()) {
            return;
        }
        if (!sealed || sealed->isEmpty()) {
            logger().e(QStringLiteral("the mnemonic was not sealed: ") +
                       (sealed ? QStringLiteral("empty") : QString::fromStdString(sealed.error().text())));
            finish(false);
            return;
        }
        Configuration& config = self->m_state.configuration();
        config.setMnemonicEncrypted(*sealed);
        // lastSaveOk() speaks of the latest save only, so it is read before the next setter can
        // replace its answer. If the first save failed, the biometric flag is left alone and the
        // result is false; otherwise the second reading below covers the flag's own save.
        const bool stored = config.lastSaveOk();
        if (stored) {
            config.setUseBiometricProtection(false);
        }
        finish(stored && config.lastSaveOk());
    });
}

// Counterpart of setReviewLicenseCreateWallet(): the word entry opens only once the licence is
// accepted.
void CorvantaWallet::setReviewLicenseImportWallet()
{
    if (m_state.configuration().licenseAccepted()) {
        startMnemonicImport();
    } else {
        m_state.pageStatus().set(Status::ReviewLicense);
    }
    notifyListeners();
}

void CorvantaWallet::startMnemonicImport()
{
    m_state.pageStatus().set(Status::ImportWallet);
}

// The clipboard is emptied only when the words were taken. Text that was not a usable phrase
// belongs to the user and stays. The local copy is overwritten in both cases.
bool CorvantaWallet::pasteMnemonic()
{
    QString text = m_platform->clipboardText();
    const bool taken = m_state.walletFlows().paste(text);
    text.fill(QChar(u' '));
    if (taken) {
        // A phrase left on the clipboard is readable by every program of the session.
        m_platform->setClipboardText({});
    }
    return taken;
}

void CorvantaWallet::importTypedMnemonic()
{
    WalletFlows& flows = m_state.walletFlows();
    // The word table decides whether the words are ready and calls back for the validity check.
    // Incomplete words change nothing on the page, while a rejected phrase leads to the error
    // page.
    const auto step = flows.wordTable().importStep([this](std::string_view phrase) {
        return validateMnemonic(base::SecretBytes{phrase});
    });
    switch (step) {
    case security::MnemonicTable::ImportStep::notReady:
        return;
    case security::MnemonicTable::ImportStep::rejected:
        setImportWalletResult(false);
        return;
    case security::MnemonicTable::ImportStep::accepted: {
        // The view that asked finishes its own work first.
        auto phrase = std::make_shared<base::SecretBytes>(flows.typedMnemonic());
        // The phrase is held in its own object, so changes to the word table before the timer
        // fires do not affect the import. The shared pointer lets the lambda move the phrase out,
        // which a directly captured value would not allow in a non-mutable lambda.
        QTimer::singleShot(0, this, [this, phrase] { importMnemonic(std::move(*phrase)); });
        return;
    }
    }
}

// Expects a phrase that has already been validated and does not check it again. It is only put
// into memory here; storing it is a later step, after the PIN or success page.
void CorvantaWallet::importMnemonic(base::SecretBytes phrase)
{
    setMnemonic(std::move(phrase));
    if (FlavorConfig::isDesktop()) {
        m_state.pageStatus().set(Status::NewWalletPinWelcome);
    } else {
        setImportWalletResult(true);
    }
}

void CorvantaWallet::setImportWalletResult(bool ok)
{
    if (!ok) {
        // RETRY starts from empty words of the same count.
        m_state.walletFlows().invalidateWordItems();
    }
    m_state.pageStatus().set(ok ? Status::ImportWalletSuccess : Status::ImportWalletError);
    notifyListeners();
}

void CorvantaWallet::setPinWelcome()
{
    m_state.pageStatus().set(Status::PinWelcome);
}

// Stores an imported wallet and logs in. No backup page follows, as the user already has the
// words.
void CorvantaWallet::setImportWalletBiometricPrompt()
{
    walletBiometricSkip(this, [this](bool stored) {
        if (stored) {
            loginAndLoadMainPage();
        }
    });
}

void CorvantaWallet::newWalletBackupPrompt()
{
    m_state.pageStatus().set(Status::NewWalletBackupPrompt);
}

void CorvantaWallet::skipBackup()
{
    m_state.walletFlows().setSkipState();
    loginAndLoadMainPage();
}

void CorvantaWallet::backupNewWalletEnable()
{
    m_state.pageStatus().set(Status::NewWalletBackupView);
}

void CorvantaWallet::backupNewWalletCheck()
{
    // A copy is taken so that m_quizRandom stays usable for the next quiz. When none is set, Qt's
    // global generator supplies the numbers.
    std::function<std::uint64_t()> next = m_quizRandom;
    if (!next) {
        next = [] { return QRandomGenerator::global()->generate64(); };
    }
    security::QuizRandom random{std::move(next)};
    auto quiz = security::BackupQuiz::build(mnemonic(), random, mnemonicWords());
    // Building fails when no proper quiz can be made from the phrase. The user then stays on the
    // current page and an earlier quiz is kept.
    if (!quiz) {
        logger().e(QStringLiteral("no backup check: ") + QString::fromStdString(quiz.error().text()));
        return;
    }
    // The quiz is in place before the page changes, so the check page finds its questions when it
    // opens.
    m_state.walletFlows().setQuiz(std::move(*quiz));
    m_state.pageStatus().set(Status::NewWalletBackupCheck);
    notifyListeners();
}

void CorvantaWallet::backupNewWalletSelect(int position, int index)
{
    m_state.walletFlows().selectQuizAnswer(position, index);
    notifyListeners();
}

void CorvantaWallet::backupNewWalletVerify()
{
    const auto& quiz = m_state.walletFlows().quiz();
    // A missing quiz counts as failed, so the success page cannot be reached without answers.
    const bool passed = quiz && quiz->passed();
    m_state.pageStatus().set(passed ? Status::NewWalletBackupCheckSucceed : Status::NewWalletBackupCheckFailed);
    notifyListeners();
}

// Moves the phrase from PIN protection to the key store: the PIN decrypts it, the key store seals
// it, and only then is the PIN protection given up. A failure at any earlier step leaves the PIN
// wallet as it was. Protection that is already off counts as success.
void CorvantaWallet::disablePinProtection(QObject* context, std::function<void(bool)> done)
{
    auto finish = guarded<bool>(context, std::move(done));
    if (!m_state.configuration().pinProtection()) {
        QTimer::singleShot(0, this, [finish] { finish(true); });
        return;
    }
    Pin::BlockadeOptions options;
    options.title = translatedText(security::UiText{security::pin_texts::disableTitle, {}});
    options.iconType = Prompts::PinAcceptType::Disable;
    m_state.pin().pinBlockadeUnlocked(options, this, [this, finish](bool unlocked) {
        Pin& pin = m_state.pin();
        // An accepted dialog alone is not enough: the decrypted phrase itself is needed, as
        // sealing an empty one would lose the wallet.
        if (!unlocked || !pin.lastDecryptSucceeded() || pin.decryptedMnemonic().empty()) {
            finish(false);
            return;
        }
        const QPointer<CorvantaWallet> self{this};
        m_storage->seal(pin.decryptedMnemonic(), [self, finish](base::Result<QByteArray> sealed) {
            if (self.isNull()) {
                return;
            }
            // Cleared before the result is looked at, so the decrypted phrase does not stay in
            // memory when sealing failed.
            self->m_state.pin().clearDecryptedData();
            if (!sealed || sealed->isEmpty()) {
                logger().e(QStringLiteral("PIN protection stays on: the mnemonic was not sealed"));
                finish(false);
                return;
            }
            finish(self->m_state.configuration().deactivatePinProtection(*sealed));
        });
    });
}

void CorvantaWallet::disablePinProtectionFromView()
{
    // Listeners are notified in both cases, so a view can show the setting as it really is; the
    // signal is emitted only when the PIN is off.
    disablePinProtection(this, [this](bool off) {
        notifyListeners();
        if (off) {
            emit pinProtectionDisabled();
        }
    });
}

void CorvantaWallet::settingsViewBackup()
{
    isAuthenticated(AuthPurpose::ShowSecret, this, [this](bool ok) {
        if (ok) {
            m_state.pageStatus().set(Status::SettingsBackup);
        }
    });
}

// A Jade wallet without a PIN relies on the device's own lock instead of a prompt on the computer.
// Other wallets go through isAuthenticated().
void CorvantaWallet::openWalletDescriptors()
{
    const Configuration& config = m_state.configuration();
    if (!config.pinProtection() && config.isJadeWallet()) {
        if (m_state.jade().lockState() == Jade::LockState::Unlocked) {
            m_state.pageStatus().set(Status::SettingsDescriptors);
            return;
        }
        // The user presses again once the device is unlocked.
        proto::To to;
        // Calling the mutable accessor is what selects this message; it has no fields to fill in.
        to.mutable_jade_unlock();
        if (auto sent = sendMsg(to); !sent) {
            logger().e(QString::fromStdString(sent.error().text()));
        }
        return;
    }
    isAuthenticated(AuthPurpose::ShowSecret, this, [this](bool ok) {
        if (ok) {
            m_state.pageStatus().set(Status::SettingsDescriptors);
        }
    });
}

void CorvantaWallet::settingsViewPage()
{
    m_state.pageStatus().set(Status::SettingsPage);
}

void CorvantaWallet::deleteWalletFromSettings()
{
    isAuthenticated(AuthPurpose::DeleteWallet, this, [this](bool ok) {
        if (ok) {
            settingsDeletePromptConfirm();
        }
    });
}

// Deletes without asking, so callers must already have the user's consent, as
// deleteWalletFromSettings() and unlockFailed() do.
void CorvantaWallet::settingsDeletePromptConfirm()
{
    // Every open dialog closes: the views go back to their first page.
    m_state.prompts().closeAll();
    m_state.pageStatus().set(Status::NoWallet);
    deleteWalletAndCleanup();
}

// Removes the stored wallet first, then logs out and clears the memory, and runs `done` last from
// the event loop. Later steps do not depend on the logout being sent, so a wallet is deleted even
// when no client is running.
void CorvantaWallet::deleteWalletAndCleanup(QObject* context, std::function<void()> done)
{
    m_state.configuration().deleteConfig();
    if (auto sent = logout(); !sent) {
        // Without a client there is nobody to log out; the clean-up happens all the same.
        logger().w(QStringLiteral("logout not sent: ") + QString::fromStdString(sent.error().text()));
    }
    cleanupConnectionStates();
    auto finish = guarded<>(context, std::move(done));
    QTimer::singleShot(0, this, [finish] { finish(); });
}

void CorvantaWallet::cleanupConnectionStates()
{
    logger().w(QStringLiteral("Clean connection states"));
    m_state.walletFlows().cleanupConnectionStates();
    m_state.login().setServerLogin(Login::ServerLogin::Empty);
    m_state.client().setServerConnected(false);
    // Comes last because it notifies the listeners, who then see the connection states already
    // reset.
    cleanAppStates();
}

// Clears what belongs to one wallet from memory; the stored configuration is not touched. Anything
// a new flow needs must be set after this call, since the login state and the phrase are emptied
// here.
void CorvantaWallet::cleanAppStates()
{
    logger().w(QStringLiteral("Clean app states"));
    m_state.balances().reset();
    m_state.uiStateArgs().reset();
    m_state.pin().resetCounter();
    m_state.transactions().reset();
    m_state.pegs().forgetWallet();
    // A consent given for the trading pages belonged to the wallet that is gone.
    m_state.trading().forgetTradeAuthorization();
    // The login request, the first-launch choice and the descriptors.
    m_state.login().reset();
    // Back to Idle, or connectJade() would ignore the next device the user picks.
    m_state.jade().setOnboardingRegistration(Jade::Registration::Idle);
    // The phrase in memory, the quiz and the word table.
    m_state.walletFlows().reset();
    notifyListeners();
}

void CorvantaWallet::confirmSelectedEnv()
{
    // Read before clearChoice() below discards the selection.
    const int env = m_state.networkSettings().selectedEnv();
    m_state.configuration().setEnv(env);
    m_state.networkSettings().clearChoice();
    // The program ends only once the new environment is on disk, since the next start reads it
    // from there. If saving fails the program keeps running.
    m_state.configuration().whenSaved(this, [this](bool stored) {
        if (!stored) {
            // Ending now would start the next run on the old network without a word.
            m_state.dialogs().showErrorDialog(tr("The network choice could not be stored."));
            return;
        }
        m_platform->exit(0);
    });
}

// The result goes to the flow state in either case; an error is shown to the user in addition.
void CorvantaWallet::processRegisterAmpResult(const proto::From_RegisterAmp& result)
{
    m_state.walletFlows().processRegisterAmpResult(result);
    if (result.has_error_msg()) {
        m_state.dialogs().showErrorDialog(qtext(result.error_msg()));
    }
    notifyListeners();
}

}  // namespace corvanta::app
