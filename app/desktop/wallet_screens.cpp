/*
 * Backs the desktop's send pop-up, transaction tables, input picker and detail pop-ups, turning
 * shared application state into display-ready values and passing the user's actions to the wallet.
 * The constructor forwards the state's change signals as signals of this object, after which views
 * read the getters again. A send runs from typed text through parseAddress and insertTypedOutput
 * into Payments, then through review to a created transaction, and through broadcast to
 * sendAnswered. The draft itself lives in Payments; this object adds flags for a running
 * broadcast, an address check and a file import.
 */
#include "app/desktop/wallet_screens.h"

#include "app/core/corvanta_wallet.h"
#include "app/core/rozi_client.h"
#include "app/core/explorer.h"
#include "app/kit/kit.h"
#include "app/platform/platform.h"
#include "app/logger/logger.h"
#include "app/money/amount_text.h"
#include "app/money/decimal.h"
#include "app/money/satoshi.h"
#include "app/security/app_releases.h"
#include "app/state/app_settings_state.h"
#include "app/state/configuration.h"
#include "app/state/core_state.h"
#include "app/state/key_translation.h"
#include "app/state/peg_state.h"
#include "app/state/request_state.h"
#include "app/state/security_state.h"
#include "app/state/trading_state.h"
#include "app/wallet/balances.h"
#include "app/wallet/outputs_file.h"
#include "app/wallet/payment_uri.h"
#include "app/wallet/tx_item.h"

#include <QDir>
#include <QJSEngine>
#include <QQmlEngine>
#include <QUrl>

#include <algorithm>
#include <set>

namespace corvanta::app::desktop {

namespace {

/// The amount text without the blanks the amount field groups digits with.
std::string plainAmount(const QString& text)
{
    // "1 234.5" becomes "1234.5". Text made of blanks alone becomes empty, which typedOutputError
    // reports as a missing amount, not a wrong one.
    QString plain = text;
    plain.remove(QLatin1Char(' '));
    return ptext(plain.trimmed());
}

}  // namespace

// The state, wallet and platform are held by reference, so they must outlive this object.
WalletScreens::WalletScreens(AppState& state, CorvantaWallet& wallet, Platform& platform, QObject* parent)
    : QObject{parent}, m_state{state}, m_wallet{wallet}, m_platform{platform}
{
    Payments& payments = m_state.payments();
    connect(&payments, &Payments::createTxStateChanged, this, &WalletScreens::reviewChanged);
    connect(&payments, &Payments::outputsChanged, this, &WalletScreens::listedOutputsChanged);
    connect(&payments, &Payments::addressesChanged, this, &WalletScreens::inputAddressesChanged);
    connect(&payments, &Payments::selectionChanged, this, &WalletScreens::inputAddressesChanged);
    connect(&m_state.assets(), &Assets::specialAssetIdsChanged, this, &WalletScreens::listedOutputsChanged);
    // These signals, with the balance, price and asset ones below, cover what sendInsufficient,
    // sendConversion, sendTypedValid and reviewEnabled read. A check that starts to read something
    // else needs its signal connected here too, or listeners keep an old answer.
    for (const auto signal : {&Payments::sendFormChanged, &Payments::outputsChanged, &Payments::selectionChanged,
                              &Payments::createTxStateChanged}) {
        connect(&payments, signal, this, &WalletScreens::sendChecksChanged);
    }
    connect(&m_state.balances(), &Balances::balancesChanged, this, &WalletScreens::sendChecksChanged);
    connect(&m_state.balances(), &Balances::pricesChanged, this, &WalletScreens::sendChecksChanged);
    connect(&m_state.assets(), &Assets::assetsChanged, this, &WalletScreens::sendChecksChanged);
    connect(&m_state.assets(), &Assets::specialAssetIdsChanged, this, &WalletScreens::sendChecksChanged);
    Transactions& transactions = m_state.transactions();
    connect(&transactions, &Transactions::lastUpdateChanged, this, &WalletScreens::unconfirmedChanged);
    connect(&transactions, &Transactions::historyCountChanged, this, &WalletScreens::unconfirmedChanged);
    // A row can change in place while the history count stays the same.
    connect(transactions.history(), &QAbstractItemModel::dataChanged, this, &WalletScreens::unconfirmedChanged);
    // Counts only while a check started by verifyAddress is waiting. The first change ends the
    // wait, and changes outside a wait are ignored.
    connect(&m_state.jade(), &Jade::verifyAddressChanged, this, [this] {
        if (m_verifying) {
            m_verifying = false;
            m_verifyAnswered = true;
            emit verifyChanged();
        }
    });
    // The send's answer: a reported transaction means success (the desktop shows it in a
    // pop-up, the phone on its details page); either way the next BROADCAST may go.
    const auto reported = [this] {
        // The same signals can come when no send is running, and then they must not mark one as
        // successful.
        if (m_broadcasting) {
            m_sendSucceeded = true;
        }
    };
    connect(&m_state.dialogs(), &Dialogs::txDialogRequested, this, reported);
    connect(&transactions, &Transactions::currentTxPopupItemChanged, this, reported);
    // The report above has to arrive before this event, because sendAnswered reads the flag once
    // and then clears it.
    connect(&m_wallet, &CorvantaWallet::eventHandled, this, [this](const QString& variant) {
        if (variant == QStringLiteral("sendResult")) {
            sendAnswered();
        }
    });
    connect(&m_state.walletFlows(), &WalletFlows::registerAmpResultChanged, this, &WalletScreens::followAmpId);
    // Takes up a registration result that was there before the connection was made.
    followAmpId();
}

void WalletScreens::followAmpId()
{
    // The id shown so far goes into the choice of the next one, so the new result alone does not
    // decide what is shown.
    const QString id = shownAmpId(m_ampId, m_state.walletFlows().registerAmpResult());
    if (id != m_ampId) {
        m_ampId = id;
        emit ampIdChanged();
    }
}

WalletScreens* WalletScreens::create(QQmlEngine*, QJSEngine*)
{
    // One per engine, over the state and wallet installed when the engine first asks, and
    // owned by that engine: a process-wide one would stay bound to the first state it met
    // and keep reading it after that state is gone.
    AppState* state = AppState::current();
    CorvantaWallet* wallet = CorvantaWallet::create(nullptr, nullptr);
    kit::Kit* kit = kit::installedKit();
    // State, wallet and kit must all be installed before QML first uses this type; otherwise the
    // engine gets no object.
    if (state == nullptr || wallet == nullptr || kit == nullptr) {
        return nullptr;
    }
    return new WalletScreens{*state, *wallet, kit->platform()};
}

// ---- send pop-up ----

ParsedAddressView WalletScreens::parseAddress(const QString& text)
{
    // Tries a plain Bitcoin address, then a plain Liquid address, then a payment URI with one of
    // two schemes. `unreadable` marks text that makes no sense as an address or request, which may
    // just be half typed; a readable request that can't be paid leaves it false. sendTypedValid
    // compares the type strings returned here, so the two must change together.
    const QString liquid = m_state.assets().liquidAssetId();
    const auto failure = [](const QString& error, bool unreadable = false) {
        return ParsedAddressView{.ok = false, .error = error, .unreadable = unreadable};
    };
    const auto parsed = [](const QString& address, const QString& type, const QString& amount, const QString& asset) {
        return ParsedAddressView{
            .ok = true, .address = address, .addressType = type, .amount = amount, .assetId = asset};
    };
    // Bitcoin first: the same text never passes both checks, and a Bitcoin address is
    // shown but never paid from here.
    if (m_wallet.isBitcoinAddress(text)) {
        return parsed(text, QStringLiteral("bitcoin"), {}, bitcoinAssetId());
    }
    if (m_wallet.isLiquidAddress(text)) {
        return parsed(text, QStringLiteral("elements"), {}, liquid);
    }
    const QUrl url{text, QUrl::StrictMode};
    const QString scheme = url.isValid() ? url.scheme().toLower() : QString{};
    if (scheme != QStringLiteral("bitcoin") && scheme != QStringLiteral("liquidnetwork")) {
        // A half-typed word such as "abc" is a valid relative URL without a scheme, so it fails
        // quietly; only text that breaks URL syntax is logged.
        if (!text.isEmpty() && !url.isValid()) {
            logger().e(QStringLiteral("address field: not a URI: ") + url.errorString());
        }
        return failure(tr("Invalid address"), true);
    }
    const auto type = scheme == QStringLiteral("bitcoin") ? wallet::BIP21AddressTypeEnum::bitcoin
                                                          : wallet::BIP21AddressTypeEnum::liquidnetwork;
    const auto uri = wallet::parseBIP21(ptext(text), type, ptext(liquid), m_state.assets().map());
    if (!uri) {
        return failure(tr("Invalid BIP21 address"), true);
    }
    // A request that names no asset counts as one for the Liquid asset.
    const QString assetId = uri->assetId.empty() ? liquid : qtext(uri->assetId);
    // The amount of a request is in its asset: a request for an asset this wallet does
    // not offer would otherwise be paid in whatever asset the field shows.
    if (type == wallet::BIP21AddressTypeEnum::liquidnetwork && !sendAssets().contains(assetId)) {
        return failure(tr("This wallet holds none of the requested asset"));
    }
    // A zero amount is passed on as an empty string, which applyPayment takes as nothing to fill
    // in.
    const QString amount = uri->amount.isZero() ? QString{} : QString::fromStdString(uri->amount.normalized().toString());
    return parsed(qtext(uri->address), QString::fromLatin1(wallet::asString(type).data()), amount, assetId);
}

// While the user is still typing, "lq1q" shows no error; once `finished` is true it shows "Invalid
// address". A refused asset shows at once in both cases, because more typing is not expected to
// cure a readable request.
QString WalletScreens::addressFieldError(const QString& text, bool finished)
{
    if (text.isEmpty()) {
        return {};
    }
    const ParsedAddressView parsed = parseAddress(text);
    if (parsed.ok) {
        return {};
    }
    return finished || !parsed.unreadable ? parsed.error : QString{};
}

QString WalletScreens::sendBalanceText(const QString& assetId) const
{
    const Payments& payments = m_state.payments();
    // Takes the same balances, selected inputs and listed outputs as amountInsufficient, so the
    // balance shown and the check against it rest on the same figures.
    return qtext(wallet::balanceStringWithInputsForAsset(ptext(assetId), m_state.assets().map(),
                                                         m_state.balances().assetBalances(), payments.selection(),
                                                         payments.outputsReader()));
}

// Gives the amount in the asset's smallest units: with a precision of 8, "0.5" becomes 50000000.
// Text that can't be read as an amount gives nullopt, which callers must keep apart from zero.
std::optional<std::int64_t> WalletScreens::unitsOf(const QString& amountText, const QString& assetId) const
{
    const int precision = m_state.assets().utils().precisionForAssetId(ptext(assetId));
    return money::parseAssetAmount(plainAmount(amountText), precision);
}

bool WalletScreens::amountInsufficient(const QString& amountText, const QString& assetId) const
{
    const auto units = unitsOf(amountText, assetId);
    // An unreadable amount is not called insufficient; typedOutputError has its own message for
    // it. Spending exactly what is left is allowed: 100 units of 100 pass, 101 do not.
    if (!units) {
        return false;
    }
    const Payments& payments = m_state.payments();
    const std::int64_t left = wallet::balanceWithInputsForAsset(ptext(assetId), m_state.balances().assetBalances(),
                                                               payments.selection(), payments.outputsReader());
    return *units > left;
}

// Reports the first problem found, or an empty string when the output can be added. The asset
// comes first because the amount can't be read without its precision. The address must be a plain
// Liquid one, so a payment URI has to go through parseAddress before it gets here.
QString WalletScreens::typedOutputError(const QString& address, const QString& amountText, const QString& assetId)
{
    if (m_state.assets().asset(assetId) == nullptr) {
        return tr("Choose an asset");
    }
    if (address.isEmpty()) {
        return tr("Enter an address");
    }
    if (!m_wallet.isLiquidAddress(address)) {
        return tr("Invalid address");
    }
    if (plainAmount(amountText).empty()) {
        return tr("Enter an amount");
    }
    const auto units = unitsOf(amountText, assetId);
    if (!units) {
        return tr("Invalid amount");
    }
    // Zero and negative amounts can parse, so they need a test of their own before the balance
    // check, which they would pass.
    if (*units <= 0) {
        return tr("Enter an amount above zero");
    }
    if (amountInsufficient(amountText, assetId)) {
        return tr("Insufficient funds");
    }
    return {};
}

QString WalletScreens::insertTypedOutput(const QString& address, const QString& amountText, const QString& assetId)
{
    if (QString error = typedOutputError(address, amountText, assetId); !error.isEmpty()) {
        return error;
    }
    const int precision = m_state.assets().utils().precisionForAssetId(ptext(assetId));
    // Read without a test below, because typedOutputError has just parsed the same text for the
    // same asset.
    const auto units = unitsOf(amountText, assetId);
    // Payments takes the amount as text in the asset's units.
    const QString text = qtext(money::amountToString({.amount = *units, .precision = precision, .trailingZeroes = true}));
    // Payments can still refuse the output by its own rules, and that is shown as a wrong amount.
    if (!m_state.payments().insertOutput(address, assetId, text)) {
        return tr("Invalid amount");
    }
    return {};
}

bool WalletScreens::hasListedOutputs() const
{
    // The reader may hold something other than receivers, such as a file error, and then the
    // pointer is null; that and an empty list both mean nothing is listed.
    const auto* receivers = wallet::receiversOf(m_state.payments().outputsReader());
    return receivers != nullptr && !receivers->empty();
}

// Drops the created transaction, the listed outputs and the chosen inputs, and goes back to the
// regular account and the given asset, or the Liquid asset when none is given. The typed address
// and amount are not set here, so callers that need them cleared or kept do it themselves.
void WalletScreens::startSend(const QString& assetId)
{
    Payments& payments = m_state.payments();
    payments.resetCreateTx();
    payments.resetOutputs();
    payments.removeAllInputs();
    payments.setInputsAccount(Assets::Account::Reg);
    payments.chooseSendAsset(assetId.isEmpty() ? m_state.assets().liquidAssetId() : assetId);
    m_importAsked = false;
    // Both signals go out whether or not the resets above changed anything.
    emit reviewChanged();
    emit listedOutputsChanged();
}

// Fills the send form from a request. The address is set even when the asset is then refused, but
// the amount is not, since its number is meant in the requested asset. An empty asset id keeps the
// asset already chosen, and an empty amount keeps the one in the form.
void WalletScreens::applyPayment(const QString& address, const QString& amount, const QString& assetId)
{
    Payments& payments = m_state.payments();
    payments.setSendAddress(address);
    if (!assetId.isEmpty()) {
        if (!sendAssets().contains(assetId)) {
            return;
        }
        payments.chooseSendAsset(assetId);
    }
    if (!amount.isEmpty()) {
        payments.setSendAmount(amount);
    }
}

bool WalletScreens::takeLinkPayment()
{
    // An empty address means that no link payment is waiting, and the current draft is left alone.
    const Links::Payment payment = m_state.links().takePayment();
    if (payment.address.isEmpty()) {
        return false;
    }
    // The draft is reset before the link's values go in, as startSend would otherwise put the
    // Liquid asset back over the requested one. The amount is cleared separately, so a link
    // without one does not inherit the last amount typed.
    startSend();
    m_state.payments().setSendAmount({});
    applyPayment(payment.address, payment.amount, payment.assetId);
    return true;
}

// Narrows the offered assets by the selected inputs, then drops ids the asset map doesn't know, so
// each id returned can be looked up.
QStringList WalletScreens::pickerAssets(const QStringList& offered) const
{
    std::vector<std::string> ids;
    ids.reserve(static_cast<std::size_t>(offered.size()));
    for (const QString& id : offered) ids.push_back(ptext(id));
    QStringList kept;
    for (const auto& id : wallet::assetsOfSelectedInputs(ids, m_state.payments().selection())) {
        if (m_state.assets().map().find(id) != nullptr) {
            kept.append(qtext(id));
        }
    }
    return kept;
}

void WalletScreens::restartForReceiver()
{
    // Copied before the restart and written back after it, so the receiver survives whatever the
    // reset does. The asset goes back to the Liquid one.
    const QString receiver = m_state.payments().sendAddress();
    startSend();
    m_state.payments().setSendAddress(receiver);
}

void WalletScreens::createTxRefused()
{
    Payments& payments = m_state.payments();
    // Any state but Error makes the call do nothing. The error text is shown before the restart,
    // because resetting the created transaction would take its error away.
    if (payments.createTxState() != Payments::CreateTxState::Error) {
        return;
    }
    m_state.dialogs().showErrorDialog(payments.createTxError());
    restartForReceiver();
}

void WalletScreens::closeConfirmation()
{
    // A reference into Payments, not a copy: the restart below resets what it refers to. The
    // number of recipients must therefore be read first.
    const auto& created = m_state.payments().createdTx();
    const bool toAmount = created && created->addressees_size() == 1;
    if (created) {
        restartForReceiver();
    }
    // One recipient leads a step back, to change the amount. Several recipients, or no created
    // transaction, lead to the main page.
    if (toAmount) {
        (void)m_wallet.goBack();
    } else {
        m_wallet.setPageStatus(Status::Registered);
    }
}

// parseAddress and applyPayment also use this list to accept or refuse a requested asset, so a
// change here affects payment links as well as the asset choice.
QStringList WalletScreens::sendAssets() const
{
    const auto visible = m_state.balances().visibleAssets();
    QStringList ids;
    for (const auto& id : wallet::sendableAssetIds(visible, m_state.balances().assetBalances(),
                                                   ptext(m_state.assets().liquidAssetId()))) {
        ids.append(qtext(id));
    }
    return ids;
}

bool WalletScreens::sendInsufficient() const
{
    const Payments& payments = m_state.payments();
    return amountInsufficient(payments.sendAmount(), payments.sendAssetId());
}

QString WalletScreens::sendConversion() const
{
    const Payments& payments = m_state.payments();
    // No converted value is shown for an amount that can't be paid.
    return sendInsufficient() ? QString{} : conversionText(payments.sendAssetId(), payments.sendAmount());
}

bool WalletScreens::sendTypedValid()
{
    const Payments& payments = m_state.payments();
    const ParsedAddressView parsed = parseAddress(payments.sendAddress());
    const QString& type = parsed.addressType;
    // A Bitcoin address parses without error, so the type has to be tested as well. The check gets
    // the parsed address, which lets a payment URI in the field pass, while amount and asset are
    // taken from the form.
    return parsed.ok && (type == QStringLiteral("elements") || type == QStringLiteral("liquidnetwork")) &&
        typedOutputError(parsed.address, payments.sendAmount(), payments.sendAssetId()).isEmpty();
}

bool WalletScreens::reviewEnabled()
{
    // Listed outputs are enough even if the form holds something unfinished. While a transaction
    // is being created the answer is false, so a second request can't start beside the first.
    return m_state.payments().createTxState() != Payments::CreateTxState::Creating &&
        (hasListedOutputs() || sendTypedValid());
}

QString WalletScreens::review()
{
    // An empty text means the request was accepted, not that a transaction exists; progress shows
    // in the creation state of Payments.
    return m_wallet.outputsPaymentSend();
}

void WalletScreens::setBroadcasting(bool on)
{
    if (m_broadcasting != on) {
        m_broadcasting = on;
        emit broadcastingChanged();
    }
}

// Asks for the user's consent and then sends the created transaction. The broadcasting flag covers
// the whole time from the click to the wallet's answer, and each path that ends early must clear
// it, or no further send could start.
void WalletScreens::broadcast()
{
    Payments& payments = m_state.payments();
    if (m_broadcasting || payments.sendTxState() == Payments::SendTxState::Sending || !payments.createdTx()) {
        return;
    }
    // Set before the consent question opens, so a second click while it is open is stopped by the
    // test above.
    setBroadcasting(true);
    m_sendSucceeded = false;
    // Copied, because the created transaction may be gone or replaced by the time the user
    // answers.
    const std::string id = payments.createdTx()->id();
    // The wallet's one consent (the PIN, or a confirmation and the stored phrase).
    m_wallet.isAuthenticated(CorvantaWallet::AuthPurpose::Send, this, [this, id](bool granted) {
        const auto& created = m_state.payments().createdTx();
        // The user may have gone back or closed the pop-up while the question was open.
        if (!granted || !created || created->id() != id) {
            setBroadcasting(false);
            return;
        }
        // After a successful hand-over the flag stays set until sendAnswered runs. A message that
        // never left gets no answer, so the failure path clears the flag itself.
        if (auto sent = m_wallet.assetSendConfirmCommon(*created); !sent) {
            logger().e(QStringLiteral("sending the transaction failed: ") + QString::fromStdString(sent.error().text()));
            m_state.dialogs().showErrorDialog(QString::fromStdString(sent.error().text()));
            setBroadcasting(false);
        }
    });
}

void WalletScreens::sendAnswered()
{
    // A result that belongs to no broadcast started here must not clear the draft.
    if (!m_broadcasting) {
        return;
    }
    // Read and cleared before any signal goes out, so a handler that starts the next send begins
    // with a clean flag. Without a reported transaction nothing is reset, and the created
    // transaction stays for another try.
    const bool succeeded = m_sendSucceeded;
    m_sendSucceeded = false;
    setBroadcasting(false);
    if (succeeded) {
        // The recipients are paid: nothing of this send may go out again.
        startSend();
        emit sendSucceeded();
    }
}

// Writes the recipients of the created transaction, not the form or the list. False covers nothing
// to export, a cancelled file dialog and a failed write, and only the last shows an error.
bool WalletScreens::exportReviewed()
{
    const auto& created = m_state.payments().createdTx();
    if (!created || created->addressees().empty()) {
        return false;
    }
    // One reading of the clock serves the timestamp, the suggested file name and the save call, so
    // they can't disagree.
    const std::int64_t now = m_platform.now().count();
    wallet::OutputsData data;
    data.type = "corvanta_app";
    data.version = "2";
    data.timestamp = now;
    std::vector<wallet::OutputsReceiver> receivers;
    for (const auto& addressee : created->addressees()) {
        const proto::Asset* asset = m_state.assets().asset(qtext(addressee.asset_id()));
        wallet::OutputsReceiver receiver;
        receiver.address = addressee.address();
        receiver.assetId = addressee.asset_id();
        receiver.satoshi = addressee.amount();
        // An asset the wallet doesn't know is written with the regular account.
        receiver.account = asset != nullptr && asset->amp_market() ? proto::AMP_ : proto::REG;
        receivers.push_back(std::move(receiver));
    }
    data.receivers = std::move(receivers);
    const auto path = m_platform.saveFileName(m_platform.documentsDirectory(), qtext(wallet::suggestedOutputsFileName(now)),
                                              tr("Outputs json (*.json)"));
    if (!path) {
        return false;
    }
    if (auto saved = wallet::saveOutputsFile(std::filesystem::path{path->toStdString()}, data, now); !saved) {
        logger().e(QStringLiteral("saving the outputs failed: ") + QString::fromStdString(saved.error().text()));
        m_state.dialogs().showErrorDialog(QString::fromStdString(saved.error().text()));
        return false;
    }
    return true;
}

// Returns a message to show, or an empty string. A file that reads well goes straight on to
// creating the transaction, without a separate call to review.
QString WalletScreens::importOutputsFile()
{
    m_importAsked = false;
    Payments& payments = m_state.payments();
    const auto path = m_platform.openFileName(m_platform.documentsDirectory(), tr("Outputs json (*.json)"));
    if (!path) {
        // Cancelling leaves the draft as it was. If an earlier file had failed, its error is
        // returned again, so the message stays up beside the state it describes.
        const auto* error = std::get_if<wallet::OutputsError>(&payments.outputsReader());
        return error != nullptr ? Payments::shownOutputsError(*error) : QString{};
    }
    // A new send from the file: nothing of an earlier one is carried over.
    payments.resetCreateTx();
    payments.removeAllInputs();
    // The result is stored even when it is an error, which is how the cancel path above can find
    // it later.
    payments.setOutputsReader(wallet::readOutputsFile(std::filesystem::path{path->toStdString()}));
    if (const auto* error = std::get_if<wallet::OutputsError>(&payments.outputsReader())) {
        return Payments::shownOutputsError(*error);
    }
    if (QString message = m_wallet.outputsPaymentSend(); !message.isEmpty()) {
        return message;
    }
    // True only if a creation is under way; when none started, there is nothing to wait for.
    m_importAsked = m_state.payments().createTxState() == Payments::CreateTxState::Creating;
    return {};
}

// Multiplies the amount by the asset's dollar price and by the rate of the user's currency: 0.5 at
// 60000 dollars and a rate of 0.9 gives 27000.00, followed by the ticker if there is one. The
// amount is in whole coins here, not smallest units. A missing price, a zero or unreadable amount,
// or a product that can't be formed gives an empty text.
QString WalletScreens::conversionText(const QString& assetId, const QString& amountText) const
{
    const auto amount = money::Decimal::parse(plainAmount(amountText));
    const auto price = m_state.balances().portfolioPriceUsd(assetId);
    if (!amount || amount->isZero() || !price) {
        return {};
    }
    // The price leaves floating point before the first multiplication, so the products and the
    // rounding to two places are done in decimal.
    const auto priceDecimal = money::Decimal::fromDouble(*price);
    if (!priceDecimal) {
        return {};
    }
    const auto rate = m_state.balances().defaultRate();
    auto usd = amount->multiply(*priceDecimal);
    if (!usd) {
        return {};
    }
    auto value = usd->multiply(wallet::defaultConversionRateMultiplier(rate));
    if (!value) {
        return {};
    }
    const QString ticker = qtext(wallet::defaultCurrencyTicker(rate));
    return QString::fromStdString(value->toFixed(2)) + (ticker.isEmpty() ? QString{} : QLatin1Char(' ') + ticker);
}

// Takes the amount in smallest units, so 150000000 at a precision of 8 stands for 1.5. An unknown
// asset still gets a row, with an empty ticker and `amp` false.
ReceiverRowView WalletScreens::receiverRow(const std::string& address, const std::string& assetId,
                                           std::int64_t amount) const
{
    const auto utils = m_state.assets().utils();
    const proto::Asset* asset = m_state.assets().asset(qtext(assetId));
    return {
        .address = qtext(address),
        .assetId = qtext(assetId),
        .amount = qtext(money::amountToString(
            {.amount = amount, .precision = utils.precisionForAssetId(assetId), .trailingZeroes = true})),
        .ticker = asset != nullptr ? qtext(asset->ticker()) : QString{},
        .amp = asset != nullptr && asset->amp_market(),
    };
}

UtxosItemView WalletScreens::utxoRow(const std::string& address, const wallet::UtxosItem& utxo) const
{
    const ReceiverRowView receiver = receiverRow(address, utxo.assetId, utxo.amount);
    // `isInternal` and `selected` are left at their defaults; the callers set the one their view
    // needs.
    return {.address = receiver.address,
            .txid = qtext(utxo.txid),
            .vout = static_cast<int>(utxo.vout),
            .assetId = receiver.assetId,
            .amount = receiver.amount,
            .ticker = receiver.ticker,
            .amp = receiver.amp};
}

QList<ReceiverRowView> WalletScreens::reviewAddressees() const
{
    QList<ReceiverRowView> rows;
    // Read from the created transaction that broadcast sends, so the user confirms the real
    // recipients even if the form has changed since.
    const auto& created = m_state.payments().createdTx();
    if (!created) {
        return rows;
    }
    for (const auto& addressee : created->addressees()) {
        rows.append(receiverRow(addressee.address(), addressee.asset_id(), addressee.amount()));
    }
    return rows;
}

QString WalletScreens::discountVsize() const
{
    const auto& created = m_state.payments().createdTx();
    return created ? QString::number(created->discount_vsize()) + QStringLiteral(" vB") : QString{};
}

QList<ReceiverRowView> WalletScreens::listedOutputs() const
{
    QList<ReceiverRowView> rows;
    const auto* receivers = wallet::receiversOf(m_state.payments().outputsReader());
    if (receivers == nullptr) {
        return rows;
    }
    for (const auto& receiver : *receivers) {
        // Each field of a listed receiver may be missing; it then shows as an empty text or a zero
        // amount, and the row is kept.
        ReceiverRowView row = receiverRow(receiver.address.value_or(std::string{}),
                                          receiver.assetId.value_or(std::string{}), receiver.satoshi.value_or(0));
        // Here the receiver's own account decides, replacing the value receiverRow took from the
        // asset; a missing account counts as regular.
        row.amp = receiver.account.value_or(proto::REG) == proto::AMP_;
        rows.append(row);
    }
    return rows;
}

QList<TxRowView> WalletScreens::unconfirmed() const
{
    QList<TxRowView> rows;
    std::set<std::string> seen;
    // Sorted on a copy, newest first, with items of equal time kept in their order. An id that
    // occurs twice is shown once, at its newest place.
    auto items = m_state.transactions().unconfirmed();
    std::stable_sort(items.begin(), items.end(),
                     [](const proto::TransItem& a, const proto::TransItem& b) { return a.created_at() > b.created_at(); });
    for (const auto& item : items) {
        if (!seen.insert(item.id()).second) {
            continue;
        }
        TxRowView row = txRow(qtext(item.id()));
        // The row is built from the transaction store, so an item that is not in the store yet is
        // left out.
        if (!row.valid) {
            continue;
        }
        rows.append(row);
    }
    return rows;
}

// ---- transaction tables ----

TxRowView WalletScreens::txRow(const QString& id) const
{
    // Builds the row from the stored item; an id not in the store gives a view with `valid` false,
    // which callers must test.
    const Transactions& transactions = m_state.transactions();
    const proto::TransItem* item = transactions.store().find(ptext(id));
    if (item == nullptr) {
        return {};
    }
    const wallet::TransItemHelper helper{*item, transactions.context()};
    const auto utils = m_state.assets().utils();
    // Shared by the sent and received columns. A zero balance leaves the amount empty instead of
    // showing 0, while asset and ticker are filled in all the same.
    const auto cell = [&](const wallet::TxBalance& balance, bool multiple) {
        const proto::Asset* asset = m_state.assets().asset(qtext(balance.assetId));
        const QString amount =
            balance.amount == 0
                ? QString{}
                : qtext(money::amountToString({.amount = balance.amount,
                                               .precision = utils.precisionForAssetId(balance.assetId),
                                               .trailingZeroes = true}));
        return TxRowCellView{.multiple = multiple,
                             .amount = amount,
                             .ticker = asset != nullptr ? qtext(asset->ticker()) : QString{},
                             .assetId = qtext(balance.assetId)};
    };
    const wallet::TxType type = helper.txType();
    // Several outputs are marked on the sent side only for a plain send; the received side takes
    // the helper's answer for any type.
    const bool sentMultiple = type == wallet::TxType::sent && helper.sentMultipleOutputs();
    const wallet::TxStatus status = helper.txStatus(transactionTexts());
    const auto link = helper.txId();
    // The date text ends in a blank, so the time can follow it directly.
    return {
        .valid = true,
        .id = id,
        .isPeg = item->has_peg(),
        .date = qtext(wallet::formatLocalTime(item->created_at(), "yyyy-MM-dd ")),
        .time = qtext(wallet::formatLocalTime(item->created_at(), "HH:mm:ss")),
        .typeName = qtext(transactionTexts()(wallet::txTypeName(type))),
        .icon = qtext(std::string{wallet::txImageAssetName(type)}),
        .sent = cell(helper.sentBalance(), sentMultiple),
        .received = cell(helper.recvBalance(), helper.recvMultipleOutputs()),
        .statusText = qtext(status.text),
        .done = status.done,
        .linkTxid = qtext(link.txid),
        .linkLiquid = link.isLiquid,
        .linkUnblinded = item->has_peg() && item->peg().is_peg_in(),
    };
}

PegDetailsView WalletScreens::pegDetails(const QString& id) const
{
    const Transactions& transactions = m_state.transactions();
    const proto::TransItem* item = transactions.store().find(ptext(id));
    // An unknown id and a transaction that is not a peg both give a view with `valid` false.
    if (item == nullptr || !item->has_peg()) {
        return {};
    }
    // The fee rate and Bitcoin fee of the peg's order come with the order's updates.
    wallet::TxContext context = transactions.context();
    if (const auto fee = m_state.pegs().pegOrderFeeRates(*item)) {
        context.pegFee = wallet::PegOrderFeeData{fee->feeRate, static_cast<std::int64_t>(fee->bitcoinNetworkFee)};
    }
    const wallet::TransItemHelper helper{*item, context};
    // The sent side of the view is filled from txPegOutBalance and the received side from
    // txPegInBalance, in both directions of a peg; swapping them would exchange the two amounts.
    const auto paidIn = helper.txPegOutBalance();
    const auto paidOut = helper.txPegInBalance();
    const auto feeRate = helper.selectedFeeRate();
    const auto bitcoinFee = helper.bitcoinNetworkFee();
    const auto texts = helper.pegTexts();
    // The count is 0 both without confirmation data and with a real count of zero; `hasConfs`
    // tells them apart. A missing fee shows as "N/A", so it can't be read as a fee of zero.
    return {
        .valid = true,
        .pegIn = item->peg().is_peg_in(),
        .sentNamed = qtext(texts->sent),
        .receivedNamed = qtext(texts->received),
        .conversionRate = qtext(texts->conversionRate),
        .addrSend = qtext(item->peg().addr_send()),
        .addrRecv = qtext(item->peg().addr_recv()),
        .hasConfs = item->has_confs(),
        .confsCount = item->has_confs() ? static_cast<int>(item->confs().count()) : 0,
        .sendAmount = qtext(paidIn.amount),
        .sendTicker = qtext(paidIn.ticker),
        .recvAmount = qtext(paidOut.amount),
        .recvTicker = qtext(paidOut.ticker),
        .rate = qtext(helper.txPegInConversionRate()),
        .statusText = qtext(helper.txStatus(transactionTexts()).text),
        .dateTime = qtext(helper.txDateTimeStr()),
        .txidSend = qtext(item->peg().txid_send()),
        .txidRecv = qtext(item->peg().txid_recv()),
        .feeRate = feeRate ? qtext(*feeRate) + tr(" sat/vbyte") : tr("N/A"),
        .bitcoinFee = bitcoinFee ? qtext(*bitcoinFee) + tr(" sats") : tr("N/A"),
    };
}

// ---- pop-ups and pages ----

void WalletScreens::showPage(const QString& page)
{
    // Takes page names without the slash that route names begin with; any other name does nothing.
    if (page == QStringLiteral("settingsPage")) {
        m_wallet.setPageStatus(Status::SettingsPage);
    } else if (page == QStringLiteral("ampRegister")) {
        m_wallet.setPageStatus(Status::AmpRegister);
    }
}

void WalletScreens::answerNewRelease(bool download)
{
    // Acknowledged for either answer and before the page is opened, so a browser that fails to
    // start leaves only a log line.
    m_state.releases().ackNewDesktopRelease();
    if (download && !m_platform.openUrl(security::downloadsPageUrl(), OpenMode::Default)) {
        logger().w(QStringLiteral("the downloads page did not open"));
    }
}

AssetInfoView WalletScreens::assetInfo(const QString& assetId) const
{
    // Only an empty id makes the view invalid. An asset the wallet doesn't know still gives a
    // valid one, with empty texts beside its balance and precision.
    if (assetId.isEmpty()) {
        return {};
    }
    const proto::Asset* asset = m_state.assets().asset(assetId);
    const int precision = m_state.assets().utils().precisionForAssetId(ptext(assetId));
    const std::int64_t balance = m_state.balances().assetBalances().available(ptext(assetId));
    QString circulating;
    // Circulating supply is what was issued less what was burned: 1000 issued and 200 burned give
    // 800 units. It stays empty while no statistics are held, and also when the two figures are
    // equal.
    if (const auto* details = m_state.markets().assetDetails(assetId); details != nullptr && details->has_stats()) {
        const std::int64_t issued = details->stats().issued_amount();
        const std::int64_t burned = details->stats().burned_amount();
        if (issued != burned) {
            circulating = qtext(
                money::amountToString({.amount = issued - burned, .precision = precision, .trailingZeroes = true}));
        }
    }
    const bool testnet = m_state.configuration().isTestnet();
    return {
        .valid = true,
        .ticker = asset != nullptr ? qtext(asset->ticker()) : QString{},
        .name = asset != nullptr ? qtext(asset->name()) : QString{},
        .amp = asset != nullptr && asset->amp_market(),
        .precision = precision,
        .domain = asset != nullptr && asset->has_domain() ? qtext(asset->domain()) : QString{},
        .agentLink = asset != nullptr && asset->has_domain_agent_link() ? qtext(asset->domain_agent_link()) : QString{},
        .balance = qtext(money::amountToString({.amount = balance, .precision = precision, .trailingZeroes = true})),
        .hasPrice = m_state.balances().hasPortfolioPrice(assetId),
        .fiat = m_state.balances().defaultCurrencyValueText(assetId),
        .currency = m_state.balances().defaultCurrencyTicker(),
        .circulating = circulating,
        .explorerUrl = generateAssetUrl(assetId, testnet),
    };
}

bool WalletScreens::isAmpAsset(const QString& assetId) const
{
    const proto::Asset* asset = m_state.assets().asset(assetId);
    return asset != nullptr && asset->amp_market();
}

// Only sends the request; assetInfo reads the details from the market state, so it has to be
// called again once they are there. A request that can't be sent is logged and not shown to the
// user.
void WalletScreens::requestAssetDetails(const QString& assetId)
{
    proto::To to;
    to.mutable_asset_details()->set_asset_id(ptext(assetId));
    if (auto sent = m_wallet.sendMsg(to); !sent) {
        logger().e(QStringLiteral("asset details request failed: ") + QString::fromStdString(sent.error().text()));
    }
}

// Searches the merged address loads; while there are none, or when the address is not among them,
// `valid` is false.
AddressDetailsView WalletScreens::addressDetails(const QString& address) const
{
    const auto merged = m_state.payments().addressLoads().merged();
    if (!merged) {
        return {};
    }
    for (const auto& item : (*merged)) {
        if (qtext(item.address) != address) {
            continue;
        }
        AddressDetailsView details{.valid = true,
                                   .address = qtext(item.address),
                                   .unconfidentialAddress = qtext(item.unconfidentialAddress),
                                   .utxoCount = static_cast<int>(item.utxos.size())};
        for (const auto& utxo : item.utxos) {
            UtxosItemView row = utxoRow(item.address, utxo);
            row.isInternal = utxo.isInternal;
            details.utxos.append(row);
        }
        return details;
    }
    return {};
}

bool WalletScreens::isTestnet() const
{
    return m_state.configuration().isTestnet();
}

int WalletScreens::addressIndex(const QString& address) const
{
    // Searches the filtered list, so an address the current filter hides gives -1 as well. The
    // number returned is the address's own index, not its row.
    for (const auto& item : m_state.payments().filteredAddresses()) {
        if (qtext(item.address) == address) {
            return static_cast<int>(item.index);
        }
    }
    return -1;
}

bool WalletScreens::isJadeWallet() const
{
    return !m_state.configuration().jadeId().isEmpty();
}

void WalletScreens::verifyAddress(const QString& address)
{
    proto::To to;
    to.mutable_jade_verify_address()->set_addr(ptext(address));
    // A request that could not be sent leaves the earlier state in place, so the view doesn't wait
    // for an answer that can't come.
    if (auto sent = m_wallet.sendMsg(to); !sent) {
        logger().e(QStringLiteral("address check request failed: ") + QString::fromStdString(sent.error().text()));
        return;
    }
    m_verifying = true;
    emit verifyChanged();
}

// Jade keeps its last result, and clearing the answered flag is what hides it. An answer that
// arrives after this is ignored, because the constructor's handler acts only during a wait.
void WalletScreens::resetVerify()
{
    m_verifying = false;
    m_verifyAnswered = false;
    emit verifyChanged();
}

// A running check wins over an older answer. Until this object has seen an answer the state is
// "idle", even if Jade still holds a result from before.
QString WalletScreens::verifyState() const
{
    if (m_verifying) {
        return QStringLiteral("verifying");
    }
    if (!m_verifyAnswered) {
        return QStringLiteral("idle");
    }
    switch (m_state.jade().verifyAddress()) {
    case Jade::VerifyAddress::Success:
        return QStringLiteral("success");
    case Jade::VerifyAddress::Error:
        return QStringLiteral("error");
    case Jade::VerifyAddress::Empty:
        break;
    }
    return QStringLiteral("idle");
}

QString WalletScreens::verifyError() const
{
    const QString& text = m_state.jade().verifyAddressError();
    if (text.isEmpty() && m_state.jade().verifyAddress() == Jade::VerifyAddress::Error) {
        // A refusal without a reason still says what happened.
        return tr("The Jade did not confirm this address");
    }
    return text;
}

QList<InputAddressView> WalletScreens::inputAddresses() const
{
    QList<InputAddressView> rows;
    const Payments& payments = m_state.payments();
    for (const auto& item : payments.inputAddresses()) {
        // The hash goes out as text, which keeps all its digits; a JavaScript number is exact for
        // whole numbers only up to 2 to the power of 53.
        InputAddressView row{.address = qtext(item.address), .hash = QString::number(wallet::addressesItemHash(item))};
        for (const auto& utxo : item.utxos) {
            UtxosItemView output = utxoRow(item.address, utxo);
            // The account that holds the output decides here, replacing the flag utxoRow took from
            // the asset.
            output.amp = utxo.account == proto::AMP_;
            output.selected = payments.selection().contains(utxo);
            row.utxos.append(output);
        }
        rows.append(row);
    }
    return rows;
}

bool WalletScreens::inputsLoading() const
{
    // Empty counts as loading, so the time before a first load is not mistaken for a wallet
    // without inputs.
    return m_state.payments().addressesState() == Payments::LoadState::Loading ||
           m_state.payments().addressesState() == Payments::LoadState::Empty;
}

int WalletScreens::selectListedInputs()
{
    return m_state.payments().selectAllInputs();
}

bool WalletScreens::addressSelected(const QString& address) const
{
    for (const auto& item : m_state.payments().inputAddresses()) {
        if (qtext(item.address) == address) {
            // The test for no outputs is needed because all_of is true for an empty range. An
            // address with one of two outputs selected counts as not selected.
            return !item.utxos.empty() && std::all_of(item.utxos.begin(), item.utxos.end(), [this](const auto& utxo) {
                return m_state.payments().selection().contains(utxo);
            });
        }
    }
    return false;
}

void WalletScreens::setAddressSelected(const QString& address, bool selected)
{
    Payments& payments = m_state.payments();
    // Selecting is one call for the whole address, while clearing goes output by output, each
    // named by its transaction id and position. An address not in the list clears nothing.
    if (selected) {
        payments.selectAllInputs(address);
        return;
    }
    for (const auto& item : payments.inputAddresses()) {
        if (qtext(item.address) == address) {
            for (const auto& utxo : item.utxos) {
                payments.setInputSelected(qtext(utxo.txid), static_cast<int>(utxo.vout), false);
            }
        }
    }
}

bool WalletScreens::allListedSelected() const
{
    const auto model = m_state.payments().inputAddresses();
    // Keeps an empty list, or addresses without outputs, from counting as fully selected.
    bool any = false;
    for (const auto& item : model) {
        for (const auto& utxo : item.utxos) {
            any = true;
            if (!m_state.payments().selection().contains(utxo)) {
                return false;
            }
        }
    }
    return any;
}

}  // namespace corvanta::app::desktop
