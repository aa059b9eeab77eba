// The wallet data operations of CorvantaWallet: address lists, receive addresses, the
// history export, the outputs file and the payments. The rules are app/wallet's; these
// operations add the dialogs, the library's address check and the sending.
#include "app/core/corvanta_wallet.h"

#include "app/logger/logger.h"
#include "app/wallet/csv_export.h"
#include "app/wallet/outputs_file.h"
#include "app/wallet/payment.h"
#include "app/wallet/payment_uri.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

namespace corvanta::app {

namespace {

/// A failed history export: logged, and its reason shown through the export's state.
void csvExportFailed(Transactions& transactions, const QString& reason)
{
    logger().e(QStringLiteral("CSV export failed: ") + reason);
    transactions.setCsvState(Transactions::CsvState::Error, reason);
}

/// Writes the history as the store holds it now (an export never loads by itself) to
/// `path`; false, the failure reported, when it cannot be written.
bool writeHistoryCsv(Transactions& transactions, const QString& path)
{
    // The initialiser keeps `written` in reach of the failure branch, where its error supplies the
    // reason. Reporting happens in here, so callers need only the bool.
    if (auto written = wallet::writeCsvFile(std::filesystem::path{path.toStdString()}, transactions.csvText());
        !written) {
        csvExportFailed(transactions, QString::fromStdString(written.error().text()));
        return false;
    }
    return true;
}

}  // namespace

// Payments decides which lists are wanted; this method sends one request for each entry it
// returns, choosing loadAddresses or loadUtxos by the entry's kind. With no entries nothing is
// sent.
void CorvantaWallet::addressesViewOpened()
{
    for (const auto& request : m_state.payments().addressesViewOpened()) {
        const auto sent = request.kind == wallet::AddressLoads::Request::Kind::addresses
                              ? loadAddresses(request.account)
                              : loadUtxos(request.account);
        // A request that cannot be sent is logged and the loop goes on, so one failure does not
        // hold back the remaining lists.
        if (!sent) {
            logger().e(QStringLiteral("address list request failed: ") + QString::fromStdString(sent.error().text()));
        }
    }
}

void CorvantaWallet::addressesViewClosed()
{
    m_state.payments().addressesViewClosed();
}

// Only asks for the address and leaves the page as it is; selectAssetReceive sends the same
// question and then opens the receive page.
void CorvantaWallet::requestReceiveAddress(Assets::Account account)
{
    if (auto sent = toggleRecvAddrType(protoAccount(account)); !sent) {
        logger().e(QStringLiteral("receive address request failed: ") + QString::fromStdString(sent.error().text()));
    }
}

void CorvantaWallet::setMemo(const QString& id, const QString& memo)
{
    // Only a wallet transaction carries a memo: the entry is looked up once, and what the
    // views show and what the library stores never disagree.
    if (!m_state.transactions().setMemo(id, memo)) {
        return;
    }
    proto::To to;
    auto* request = to.mutable_set_memo();
    request->set_account(proto::REG);
    request->set_txid(id.toStdString());
    request->set_memo(memo.toStdString());
    if (auto sent = sendMsg(to); !sent) {
        logger().e(QString::fromStdString(sent.error().text()));
    }
}

// The state goes to Loading first and ends in Success or Error. Each early return has to pass
// through csvExportFailed, otherwise the views would be left at Loading.
void CorvantaWallet::exportCsv()
{
    Transactions& transactions = m_state.transactions();
    transactions.setCsvState(Transactions::CsvState::Loading);
    const auto path = m_platform->saveFileName(m_platform->documentsDirectory(),
                                               QString::fromLatin1(wallet::CSV_DESKTOP_FILE_NAME), tr("CSV files (*.csv)"));
    // No path means there is nowhere to write, a cancelled dialog included, and ends as Error with
    // a reason. A share that is not completed ends as Empty instead.
    if (!path) {
        csvExportFailed(transactions, tr("Invalid path or canceled by user"));
        return;
    }
    // writeHistoryCsv has already set the Error state and its reason, so setting a state again
    // here would only overwrite them.
    if (!writeHistoryCsv(transactions, *path)) {
        return;
    }
    transactions.setCsvState(Transactions::CsvState::Success);
}

// Writes the history into a temporary file and hands that file to the platform. True is returned
// only when the platform answers Saved.
bool CorvantaWallet::shareCsvHistory()
{
    Transactions& transactions = m_state.transactions();
    transactions.setCsvState(Transactions::CsvState::Loading);
    // A folder only this user may enter, gone (with the file) when this call ends: the
    // history never stays readable in the shared temporary directory.
    const QTemporaryDir folder;
    // QTemporaryDir does not throw when the folder cannot be created; it reports that through
    // isValid(). Going on regardless would make filePath() return an empty string, and the export
    // would have no file to write.
    if (!folder.isValid()) {
        csvExportFailed(transactions, folder.errorString());
        return false;
    }
    const QString path = folder.filePath(QString::fromLatin1(wallet::CSV_MOBILE_FILE_NAME));
    if (!writeHistoryCsv(transactions, path)) {
        return false;
    }
    // The file exists only until this method returns, so `folder` must outlive this call. A result
    // other than Saved gives Empty, not Error: the history was written, it just was not passed on.
    const bool shared = m_platform->shareFile(path, QStringLiteral("text/csv")) == ShareResult::Saved;
    transactions.setCsvState(shared ? Transactions::CsvState::Success : Transactions::CsvState::Empty);
    return shared;
}

// Returns true only when the chosen file yielded outputs data. Cancelling the dialog leaves the
// previously read outputs as they were.
bool CorvantaWallet::openOutputsFile()
{
    const auto path = m_platform->openFileName(m_platform->documentsDirectory(), tr("Outputs json (*.json)"));
    if (!path) {
        return false;
    }
    // The result is stored before it is judged, so a file that could not be read also replaces the
    // earlier outputs, and the reader then holds the failed result.
    m_state.payments().setOutputsReader(wallet::readOutputsFile(std::filesystem::path{path->toStdString()}));
    return std::holds_alternative<wallet::OutputsData>(m_state.payments().outputsReader());
}

bool CorvantaWallet::saveOutputsFile()
{
    // Kept as a local because `data` points into it. What gets written is therefore the state from
    // before the dialog, even if the payments change while it is open.
    const wallet::OutputsState outputs = m_state.payments().derivedOutputs();
    const auto* data = std::get_if<wallet::OutputsData>(&outputs);
    // Only the OutputsData alternative can be written; with any other state the method ends before
    // a dialog is shown.
    if (data == nullptr) {
        return false;
    }
    // The time is read once, so the suggested name and the save work from the same moment however
    // long the dialog stays open.
    const std::int64_t now = m_platform->now().count();
    const auto path = m_platform->saveFileName(m_platform->documentsDirectory(),
                                               QString::fromStdString(wallet::suggestedOutputsFileName(now)),
                                               tr("Outputs json (*.json)"));
    if (!path) {
        return false;
    }
    if (auto saved = wallet::saveOutputsFile(std::filesystem::path{path->toStdString()}, *data, now); !saved) {
        logger().e(QStringLiteral("saving the outputs failed: ") + QString::fromStdString(saved.error().text()));
        return false;
    }
    return true;
}

// Returns the text to show the user. An empty string means there is nothing to show, not that a
// payment went out: it is also the answer when there was nothing to send.
QString CorvantaWallet::outputsPaymentSend()
{
    const Payments& payments = m_state.payments();
    const wallet::OutputsPaymentResult result =
        wallet::buildOutputsPayment(payments.derivedOutputs(), payments.selection().items(), payments.feeChoices(),
                                    ptext(m_state.assets().liquidAssetId()));
    switch (result.kind) {
    case wallet::OutputsPaymentResult::Kind::error:
        return result.message ? QString::fromStdString(*result.message) : QString{};
    case wallet::OutputsPaymentResult::Kind::nothing:
        return {};
    case wallet::OutputsPaymentResult::Kind::send:
        break;
    }
    // This only asks for the transaction to be created. Sending it is a separate step, made by
    // assetSendConfirmCommon with the id of the created transaction.
    if (auto sent = createTx(result.request); !sent) {
        logger().e(QStringLiteral("creating the transaction failed: ") + QString::fromStdString(sent.error().text()));
        return QString::fromStdString(sent.error().text());
    }
    return {};
}

// True means that the request to create the transaction has left, not that anything has been paid.
// The reason for a false goes to the log only.
bool CorvantaWallet::selectPaymentSend(const QString& amount, const QString& assetId, const QString& address)
{
    // The asset becomes the wallet's selected one whatever comes of the payment.
    QTimer::singleShot(0, this, [this, assetId] { m_state.assets().selectAsset(assetId); });
    const proto::Asset* asset = m_state.assets().asset(assetId);
    if (asset == nullptr) {
        logger().e(QStringLiteral("Incorrect amount ") + amount);
        return false;
    }
    const std::int64_t available = m_state.balances().assetBalances().available(ptext(assetId));
    // The builder returns either a refusal or a finished request. The address check is passed in
    // as a callback, so the payment rules can use the library without knowing its client handle.
    auto built = wallet::buildSinglePayment(ptext(amount), *asset, ptext(address), available,
                                            [this](std::string_view text) {
                                                // A string_view need not end in a null character, so
                                                // its length is passed along; from the pointer alone
                                                // fromUtf8 would read on to the next zero byte.
                                                return isLiquidAddress(QString::fromUtf8(text.data(),
                                                                                         static_cast<qsizetype>(text.size())));
                                            });
    if (const auto* refusal = std::get_if<wallet::PaymentRefusal>(&built)) {
        logger().e(QString::fromStdString(refusal->logText));
        return false;
    }
    // Relies on the refusal having been handled above: std::get throws when the variant holds
    // another alternative.
    if (auto sent = createTx(std::get<proto::CreateTx>(built)); !sent) {
        logger().e(QStringLiteral("creating the transaction failed: ") + QString::fromStdString(sent.error().text()));
        return false;
    }
    return true;
}

// False covers more than a wrong address: it is also the answer for empty text, for a missing
// client and for a check that failed to run.
bool CorvantaWallet::isLiquidAddress(const QString& address)
{
    const quint64 client = handle();
    if (address.isEmpty() || client == 0) {
        return false;
    }
    const auto valid = m_library->checkAddr(client, address, AddressKind::liquid);
    // The first operand tells whether the check gave an answer, the second what the answer was.
    // The order matters, since the value may be read only when there is one.
    return valid && *valid;
}

// Follows the same steps as isLiquidAddress and differs only in the address kind, so a change to
// the handling of empty text or a zero handle belongs in both.
bool CorvantaWallet::isBitcoinAddress(const QString& address)
{
    const quint64 client = handle();
    if (address.isEmpty() || client == 0) {
        return false;
    }
    const auto valid = m_library->checkAddr(client, address, AddressKind::bitcoin);
    return valid && *valid;
}

BIP21ResultView CorvantaWallet::parseBIP21(const QString& text, const QString& addressType)
{
    // An address type name that is not recognised is parsed as `other` instead of being refused
    // here.
    const auto type = wallet::bip21AddressTypeFromString(ptext(addressType)).value_or(wallet::BIP21AddressTypeEnum::other);
    const auto parsed = wallet::parseBIP21(ptext(text), type, ptext(m_state.assets().liquidAssetId()),
                                           m_state.assets().map());
    // The detailed reason goes to the log, while the caller gets one translated text. In that view
    // only `error` is set; on success `error` is the field left at its default.
    if (!parsed) {
        logger().e(QStringLiteral("reading a payment URI failed: ") + QString::fromStdString(parsed.error().text()));
        return {.error = tr("Invalid BIP21 address")};
    }
    // The address type is passed to fromLatin1 as a bare pointer, so the texts behind asString
    // must end in a null character.
    return {
        .address = qtext(parsed->address),
        .amount = QString::fromStdString(parsed->amount.toString()),
        .assetId = qtext(parsed->assetId),
        .ticker = qtext(parsed->ticker),
        .label = qtext(parsed->label),
        .message = qtext(parsed->message),
        .addressType = QString::fromLatin1(wallet::asString(parsed->addressType).data()),
    };
}

}  // namespace corvanta::app
