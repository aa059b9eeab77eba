#pragma once
// The pegs family: peg orders and their fee data, the server's peg limits and fee
// rates, the peg values the server subscribes the peg pages to, and the swap and peg
// page (its mode, assets, amounts, address, fee choice and submission).

#include "app/messages/message_glue.h"
#include "app/state/family.h"
#include "app/state/trading_views.h"
#include "app/trading/swap_peg.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

class TradingContext;
class ViewScopes;

/// Pegs and the swap/peg page. Kept: peg orders ("allPegsNotifier") with their fee data
/// ("pegOrderFeesNotifier"), the server's minimum amounts and fee percentages, the
/// Bitcoin fee rates ("bitcoinFeeRates", lowest first), the subscribed peg values
/// ("pegSubscribedValue"), the peg-in deposit address ("swapPegAddressServer"), the
/// page's mode ("swapPeg") and send asset. Scoped (StateScope.SwapPeg): the receive
/// asset, both amounts and the typed side, the chosen fee rate ("bitcoinCurrentFeeRate"),
/// the outside address ("swapRecvAddressExternal"), the page's error
/// ("swapNetworkError"), its progress ("swapState") and the fee edit result.
///
/// The page's peg service ("pegRepository") tells the library which peg page shows (once
/// per page, again after every reconnection) and asks for the other side of a peg-out
/// amount.
class Pegs : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Smallest units as decimal text (the server status' values).
    Q_PROPERTY(QString pegInMinimumAmount READ pegInMinimumAmountText NOTIFY limitsChanged)
    Q_PROPERTY(QString pegOutMinimumAmount READ pegOutMinimumAmountText NOTIFY limitsChanged)
    Q_PROPERTY(double pegInServerFeePercent READ pegInServerFeePercent NOTIFY limitsChanged)
    Q_PROPERTY(double pegOutServerFeePercent READ pegOutServerFeePercent NOTIFY limitsChanged)
    Q_PROPERTY(int bitcoinFeeRateCount READ bitcoinFeeRateCount NOTIFY bitcoinFeeRatesChanged)
    Q_PROPERTY(QString pegAddressServer READ pegAddressServer NOTIFY pegAddressesChanged)
    /// The deposit address the views show: only once the peg-in's receive address is
    /// found among the wallet's own addresses (`pegInCheck`).
    Q_PROPERTY(QString pegInDepositAddress READ pegInDepositAddress NOTIFY pegAddressesChanged)
    Q_PROPERTY(PegInCheck pegInCheck READ pegInCheck NOTIFY pegAddressesChanged)
    Q_PROPERTY(QString recvAddressExternal READ recvAddressExternal WRITE setRecvAddressExternal NOTIFY pegAddressesChanged)
    Q_PROPERTY(QString swapNetworkError READ swapNetworkError NOTIFY swapNetworkErrorChanged)
    Q_PROPERTY(EditResult pegOutEditResult READ pegOutEditResult NOTIFY pegOutEditResultChanged)
    Q_PROPERTY(QString pegOutEditError READ pegOutEditError NOTIFY pegOutEditResultChanged)
    // The peg pages' texts of the subscribed values.
    Q_PROPERTY(QString pegInMinAmount READ pegInMinAmount NOTIFY subscribedValueChanged)
    /// The line of the key "PEGIN_MINIMUM_BTC_AMOUNT" with the minimum; empty until the
    /// server has sent one.
    Q_PROPERTY(QString pegInMinimumText READ pegInMinimumText NOTIFY subscribedValueChanged)
    Q_PROPERTY(QString pegInWalletBalance READ pegInWalletBalance NOTIFY subscribedValueChanged)
    Q_PROPERTY(bool pegInWalletBalanceLoaded READ pegInWalletBalanceLoaded NOTIFY subscribedValueChanged)
    /// The peg-in explanation beside a deposit address (both layouts), translated; empty
    /// until the server reports the instant peg-in balance.
    Q_PROPERTY(QList<corvanta::app::PegInInfoLineView> pegInInfoLines READ pegInInfoLines NOTIFY pegInInfoLinesChanged)
    Q_PROPERTY(QString pegOutNextBlockFeeRate READ pegOutNextBlockFeeRate NOTIFY subscribedValueChanged)
    // The swap and peg page.
    Q_PROPERTY(bool pegMode READ pegMode NOTIFY pageChanged)
    Q_PROPERTY(QString sendAssetId READ sendAssetId NOTIFY pageChanged)
    Q_PROPERTY(QString recvAssetId READ recvAssetId NOTIFY pageChanged)
    Q_PROPERTY(QStringList deliverAssetIds READ deliverAssetIds NOTIFY pageChanged)
    Q_PROPERTY(QStringList receiveAssetIds READ receiveAssetIds NOTIFY pageChanged)
    Q_PROPERTY(SwapType swapType READ swapType NOTIFY pageChanged)
    Q_PROPERTY(QString swapTypeString READ swapTypeString NOTIFY pageChanged)
    Q_PROPERTY(bool sendWalletExternal READ sendWalletExternal NOTIFY pageChanged)
    Q_PROPERTY(bool recvWalletExternal READ recvWalletExternal NOTIFY pageChanged)
    Q_PROPERTY(AddrType addrType READ addrType NOTIFY pageChanged)
    Q_PROPERTY(QString addrTypeString READ addrTypeString NOTIFY pageChanged)
    Q_PROPERTY(QString sendAmountText READ sendAmountText NOTIFY pageChanged)
    Q_PROPERTY(QString recvAmountText READ recvAmountText NOTIFY pageChanged)
    Q_PROPERTY(TypedSide typedSide READ typedSide NOTIFY pageChanged)
    Q_PROPERTY(bool hasCurrentFeeRate READ hasCurrentFeeRate NOTIFY pageChanged)
    Q_PROPERTY(double currentFeeRate READ currentFeeRate NOTIFY pageChanged)
    Q_PROPERTY(bool swapSent READ swapSent NOTIFY pageChanged)
    Q_PROPERTY(QString addressError READ addressError NOTIFY pageChanged)
    Q_PROPERTY(bool showAddressLabel READ showAddressLabel NOTIFY pageChanged)
    Q_PROPERTY(bool showInsufficientFunds READ showInsufficientFunds NOTIFY pageChanged)
    Q_PROPERTY(bool swapEnabled READ swapEnabled NOTIFY pageChanged)
    Q_PROPERTY(QString swapPriceText READ swapPriceText NOTIFY pageChanged)

public:
    enum class EditResult { None, Success, Error };
    Q_ENUM(EditResult)
    enum class SwapType { Atomic, PegIn, PegOut };
    Q_ENUM(SwapType)
    enum class AddrType { Elements, Bitcoin };
    Q_ENUM(AddrType)
    /// Which amount the user typed last.
    enum class TypedSide { Empty, Send, Recv };
    Q_ENUM(TypedSide)
    enum class ActivePage { Other = 0, PegIn = 1, PegOut = 2 };
    Q_ENUM(ActivePage)
    /// Whether the peg-in pays to this wallet (see trading::PegInReceiveCheck).
    enum class PegInCheck { None, Checking, Own, Foreign, Failed };
    Q_ENUM(PegInCheck)

    struct FeeRate {
        int blocks = 0;
        double satPerVbyte = 0.0;
    };

    Pegs(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent = nullptr);
    static Pegs* create(QQmlEngine*, QJSEngine*);
    void wire();

    // Peg orders.
    void updatePegs(const proto::From_UpdatedPegs& pegs);
    /// The peg orders and their fee data go (the clean-up of the wallet's states).
    void clearPegOrders();
    [[nodiscard]] const std::vector<std::pair<QString, std::vector<proto::TransItem>>>& pegOrders() const
    {
        return m_pegOrders;
    }
    [[nodiscard]] const std::map<QString, trading::PegOrderFeeData>& pegOrderFees() const { return m_fees; }
    /// Whether a peg's send or receive transaction (or item) of this id is known.
    [[nodiscard]] bool knowsPegTx(const QString& txid) const;
    /// The order an item belongs to (the first in order), if any.
    [[nodiscard]] std::optional<QString> pegOrderIdForTransItem(const proto::TransItem& item) const;
    [[nodiscard]] std::optional<trading::PegOrderFeeData> pegOrderFeeRates(const proto::TransItem& item) const;
    /// The peg item a details pop-up of this transaction id shows, else the wallet's
    /// transaction of that id.
    [[nodiscard]] std::optional<proto::TransItem> pegDetailsTransItem(const QString& txid) const;
    /// The `TransItem.id` of that item; empty when there is none (or for an empty id,
    /// which names no transaction).
    Q_INVOKABLE [[nodiscard]] QString pegDetailsItemId(const QString& txid) const;
    /// The fee of an unpaid peg-out of this item (by item id) may be raised.
    Q_INVOKABLE [[nodiscard]] bool feeChangeAvailable(const QString& itemId) const;
    /// The order id and current fee rate text of an item's order; empty when none.
    Q_INVOKABLE [[nodiscard]] QString pegOrderIdOf(const QString& itemId) const;
    Q_INVOKABLE [[nodiscard]] QString pegOrderFeeRateOf(const QString& itemId) const;
    /// Whether this rate would raise the order's fee (the fee dialog's Save).
    Q_INVOKABLE [[nodiscard]] bool isPegFeeRaise(const QString& orderId, double feeRate) const;
    /// Asks for the user's authorization, then sends `To.pegEdit` with the new fee rate
    /// of a peg-out order (nothing when refused). A rate that does not raise the order's
    /// fee is refused without asking.
    Q_INVOKABLE void editPegFee(const QString& orderId, double feeRate);
    void setPegOutEditResult(EditResult result, const QString& error = {});
    [[nodiscard]] EditResult pegOutEditResult() const { return m_editResult; }
    [[nodiscard]] const QString& pegOutEditError() const { return m_editError; }

    // Server status.
    /// The four values of a server status that it carries; absent ones stay.
    void setLimits(const proto::ServerStatus& status);
    [[nodiscard]] std::optional<qint64> pegInMinimumAmount() const { return m_pegInMinimum; }
    [[nodiscard]] std::optional<qint64> pegOutMinimumAmount() const { return m_pegOutMinimum; }
    [[nodiscard]] QString pegInMinimumAmountText() const;
    [[nodiscard]] QString pegOutMinimumAmountText() const;
    [[nodiscard]] double pegInServerFeePercent() const { return m_pegInFeePercent; }
    [[nodiscard]] double pegOutServerFeePercent() const { return m_pegOutFeePercent; }
    /// The list, sorted lowest rate first (also when empty).
    void setBitcoinFeeRates(const proto::ServerStatus& status);
    [[nodiscard]] const std::vector<FeeRate>& bitcoinFeeRates() const { return m_feeRates; }
    [[nodiscard]] int bitcoinFeeRateCount() const { return static_cast<int>(m_feeRates.size()); }
    /// The peg-out fee control's start: for a new peg-out (empty) or an order's current
    /// rate text.
    Q_INVOKABLE [[nodiscard]] double defaultFeeRate(const QString& currentRate = {}) const;
    /// The fee dialogs' quick picks: each distinct estimate once, lowest first; bind it
    /// together with `bitcoinFeeRateCount`.
    Q_INVOKABLE [[nodiscard]] QVariantList quickFeeRates() const;
    /// A fee rate as the fee dialogs write it: its shortest text with at least one
    /// decimal ("1.0"), or with exactly two decimals for an existing order ("1.00").
    Q_INVOKABLE [[nodiscard]] QString feeRateLabel(double rate, bool twoDecimals = false) const;
    /// [start, maximum, minimum], each rounded to 2 decimals.
    Q_INVOKABLE [[nodiscard]] QVariantList sliderValues(const QString& currentRate = {}) const;
    [[nodiscard]] trading::PegOutFeeRateHelper feeRateHelper(const QString& currentRate = {}) const;
    /// After a server status: a peg-out in progress is priced again.
    void refreshPegOutAmount();

    // Subscribed values.
    void setSubscribedValue(const proto::From_SubscribedValue& value);
    [[nodiscard]] const trading::PegSubscribedValues& subscribedValues() const { return m_subscribed; }
    [[nodiscard]] QString pegInMinAmount() const;
    [[nodiscard]] QString pegInMinimumText() const;
    [[nodiscard]] QString pegInWalletBalance() const;
    [[nodiscard]] bool pegInWalletBalanceLoaded() const { return m_subscribed.pegInWalletBalanceLoaded; }
    [[nodiscard]] QString pegOutNextBlockFeeRate() const;

    // Peg repository: the one holder of the page the library follows.
    /// The page the user looks at (a peg page, else OTHER). The library hears it (or
    /// PEG_OUT while a peg's details are open over it) once per page until the client
    /// state, the connection, the subscribed values or the L-BTC id change; never while
    /// the client is not started or the server not connected.
    Q_INVOKABLE void setActivePage(corvanta::app::Pegs::ActivePage page);
    /// A peg's details pop-up opens or closes. While one is open the library follows the
    /// peg-out values; after the last one closes it hears the page under it again.
    Q_INVOKABLE void pegDetailsShown(bool shown);
    /// The page last told to the library in this session (none after a change that makes
    /// it unknown).
    [[nodiscard]] std::optional<ActivePage> sentActivePage() const { return m_sentPage; }
    /// Asks the library for the other side of a typed peg-out amount (a peg-out with an
    /// amount and a fee rate); any other page only clears the page's error.
    Q_INVOKABLE void getPegOutAmount();
    /// The peg pages' Peg-In / Peg-Out switch: tells the library which page shows, then
    /// makes BTC (peg-in) or L-BTC (peg-out) the deliver asset. A change of direction
    /// starts the amounts and the outside address again; the current direction keeps them.
    Q_INVOKABLE void selectPegPage(corvanta::app::Pegs::ActivePage page);

    // The swap and peg page.
    [[nodiscard]] bool pegMode() const { return m_pegMode; }
    [[nodiscard]] QString sendAssetId() const;
    [[nodiscard]] QString recvAssetId() const;
    [[nodiscard]] QStringList deliverAssetIds() const;
    [[nodiscard]] QStringList receiveAssetIds() const;
    [[nodiscard]] SwapType swapType() const;
    [[nodiscard]] QString swapTypeString() const;
    [[nodiscard]] bool sendWalletExternal() const;
    [[nodiscard]] bool recvWalletExternal() const;
    [[nodiscard]] AddrType addrType() const;
    [[nodiscard]] QString addrTypeString() const;
    [[nodiscard]] const QString& sendAmountText() const { return m_sendText; }
    [[nodiscard]] const QString& recvAmountText() const { return m_recvText; }
    [[nodiscard]] TypedSide typedSide() const { return m_typed; }
    [[nodiscard]] bool hasCurrentFeeRate() const { return m_feeRate.has_value(); }
    [[nodiscard]] double currentFeeRate() const { return m_feeRate.value_or(0.0); }
    [[nodiscard]] bool swapSent() const { return m_sent; }
    [[nodiscard]] std::int64_t sendSatoshi() const;
    [[nodiscard]] std::int64_t recvSatoshi() const;
    [[nodiscard]] QString addressError() const;
    [[nodiscard]] bool showAddressLabel() const;
    [[nodiscard]] bool showInsufficientFunds() const;
    [[nodiscard]] bool swapEnabled() const;
    /// The library's answer to the peg-out amounts on screen (side, amount, fee rate) is in.
    [[nodiscard]] bool pegOutAnswered() const;
    [[nodiscard]] QString swapPriceText() const;

    /// The amount fields: the text, the typed side, and a peg-out asks for the other side.
    Q_INVOKABLE void editSendAmount(const QString& text);
    Q_INVOKABLE void editRecvAmount(const QString& text);
    Q_INVOKABLE void setRecvAddressExternal(const QString& address);
    /// The chosen peg-out fee rate (the amounts are asked for again).
    Q_INVOKABLE void setFeeRate(double feeRate);
    /// The peg-out's fee row as it first shows: the new peg-out's default rate (the
    /// two-block estimate, never under the floor) becomes the chosen one; a peg-out in
    /// progress is priced again only when that changed the rate.
    Q_INVOKABLE void chooseDefaultFeeRate();
    Q_INVOKABLE void clearNetworkStates();
    /// A new swap: the error and the progress start again.
    Q_INVOKABLE void swapReset();
    /// The error, both amounts and the typed side start again.
    Q_INVOKABLE void clearSwapAmounts();
    Q_INVOKABLE void setDeliverAsset(const QString& assetId);
    Q_INVOKABLE void setReceiveAsset(const QString& assetId);
    Q_INVOKABLE void toggleAssets();
    Q_INVOKABLE void switchToPegs();
    Q_INVOKABLE void switchToSwaps();
    Q_INVOKABLE void onMaxSendPressed();
    /// The page's submit: checks the amount (not for a peg-in) and a peg-out's address,
    /// takes everything it sends at once, asks for the user's authorization, then sends
    /// `To.pegInRequest` or `To.pegOutRequest`.
    Q_INVOKABLE void swapAccept();
    /// The desktop peg-in panel sent its own request: the page waits for the answer.
    Q_INVOKABLE void markSwapSent();
    /// The desktop peg-in panel's "Generate address": sends `To.pegInRequest` unless one
    /// is already waiting for its answer (the address or a failure).
    Q_INVOKABLE void requestPegInAddress();
    /// The peg page opened again: an address of an earlier visit is not shown.
    Q_INVOKABLE void clearPegInAddress();
    /// Leaves the waiting page of a peg-in.
    Q_INVOKABLE void pegStop();
    /// The library's peg-out amounts; fails with "unexpected message" for an answer that
    /// carries neither amounts nor an error (nothing changes).
    base::Result<void> onPegOutAmountReceived(const proto::From_PegOutAmount& amount);
    void setPegAddresses(const QString& pegAddressServer, const QString& recvAddressExternal);
    [[nodiscard]] const QString& pegAddressServer() const { return m_pegAddressServer; }
    [[nodiscard]] QString pegInDepositAddress() const;
    [[nodiscard]] QList<PegInInfoLineView> pegInInfoLines() const;
    [[nodiscard]] PegInCheck pegInCheck() const;
    /// An address list of the library: it may settle the peg-in's receive check.
    void addressesAnswered(const proto::From_LoadAddresses& loaded);
    [[nodiscard]] const QString& recvAddressExternal() const { return m_recvAddressExternal; }
    void setSwapNetworkError(const QString& error);
    [[nodiscard]] const QString& swapNetworkError() const { return m_swapNetworkError; }
    /// The page's progress starts again (idle).
    void resetSwapState();
    /// A logout or a deletion: the wallet's pegs (its orders, the peg-in address, the
    /// page and its answers) go. The server's status stays (peg minimums, fee
    /// percentages, Bitcoin fee rates, peg values): it is the server's, not the wallet's.
    void forgetWallet();

    void reset() override;
    /// The page's words (its kind, the address error, the peg-in lines) are looked up
    /// when read.
    void retranslate() override;

signals:
    void pegOrdersChanged();
    void limitsChanged();
    void bitcoinFeeRatesChanged();
    void pegOutAmountWanted();
    void pegAddressesChanged();
    void swapNetworkErrorChanged();
    void subscribedValueChanged();
    void pegInInfoLinesChanged();
    void pegOutEditResultChanged();
    void pageChanged();

private:
    [[nodiscard]] trading::PegAssetIds pegIds() const;
    [[nodiscard]] std::vector<trading::SwapListAsset> swapAssets() const;
    [[nodiscard]] trading::SwapType type() const;
    void setSendAssetId(const QString& id);
    void setRecvAssetId(const QString& id);
    void forgetActivePage();
    void announceActivePage();
    void releasePage();
    void written();

    ViewScopes& m_scopes;
    TradingContext& m_trading;
    std::vector<std::pair<QString, std::vector<proto::TransItem>>> m_pegOrders;
    std::map<QString, trading::PegOrderFeeData> m_fees;
    std::optional<qint64> m_pegInMinimum;
    std::optional<qint64> m_pegOutMinimum;
    double m_pegInFeePercent = 0.0;
    double m_pegOutFeePercent = 0.0;
    std::vector<FeeRate> m_feeRates;
    std::vector<proto::FeeRate> m_sortedRates;
    trading::PegSubscribedValues m_subscribed;
    /// What the user looks at under any peg details, and how many of those are open.
    ActivePage m_shownPage = ActivePage::Other;
    int m_pegDetailsOpen = 0;
    std::optional<ActivePage> m_sentPage;
    EditResult m_editResult = EditResult::None;
    QString m_editError;

    bool m_pegMode = false;
    std::optional<QString> m_sendAssetId;
    std::optional<QString> m_recvAssetId;
    QString m_sendText;
    QString m_recvText;
    TypedSide m_typed = TypedSide::Empty;
    std::optional<double> m_feeRate = 1.0;
    /// Peg-out amount questions sent and not answered yet; whether the answer to the
    /// latest one is still wanted.
    int m_pegOutQuestions = 0;
    bool m_pegOutAnswerWanted = false;
    /// The library's answer to the latest question while the page shows it: a peg-out
    /// request carries exactly these amounts (the library takes the Liquid fee out of a
    /// typed send amount, and refuses a request that differs from its answer).
    std::optional<proto::From_PegOutAmount_Amounts> m_pegOutQuote;
    QString m_pegAddressServer;
    trading::PegInReceiveCheck m_receiveCheck;
    QString m_recvAddressExternal;
    QString m_swapNetworkError;
    bool m_sent = false;
};

}  // namespace corvanta::app
