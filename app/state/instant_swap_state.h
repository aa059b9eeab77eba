#pragma once
// The instant swap page: the asset to deliver and the asset to receive (among the
// stable-coin markets), the two amounts, the quote for what the user typed, the index
// price between the fields, and the acceptance of the current quote.

#include "app/messages/message_glue.h"
#include "app/platform/clock.h"
#include "app/state/family.h"
#include "app/state/trading_views.h"
#include "app/trading/instant_swap.h"
#include "app/trading/quote_results.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

class TradingContext;
class ViewScopes;

/// The instant swap ("exchange*" holders): everything starts again when its page goes
/// (`pageHidden`). The deliver asset defaults to L-BTC and the receive asset to USDt
/// (else the first of their lists); typing an amount asks for quotes at once (no
/// debounce, a new client sub-id each time), the other field shows the quote's
/// counter-amount, and an error clears it.
class InstantSwap : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList topAssetList READ topAssetList NOTIFY assetsChanged)
    Q_PROPERTY(QStringList bottomAssetList READ bottomAssetList NOTIFY assetsChanged)
    Q_PROPERTY(QString topAssetId READ topAssetId NOTIFY assetsChanged)
    Q_PROPERTY(QString bottomAssetId READ bottomAssetId NOTIFY assetsChanged)
    Q_PROPERTY(QString topAmount READ topAmount NOTIFY amountsChanged)
    Q_PROPERTY(QString bottomAmount READ bottomAmount NOTIFY amountsChanged)
    Q_PROPERTY(QString indexPriceText READ indexPriceText NOTIFY indexPriceChanged)
    Q_PROPERTY(QString topDropdownError READ topDropdownError NOTIFY quoteResultsChanged)
    Q_PROPERTY(corvanta::app::QuoteSuccessView quoteSuccess READ quoteSuccessView NOTIFY quoteResultsChanged)
    Q_PROPERTY(corvanta::app::QuoteLowBalanceView lowBalance READ lowBalanceView NOTIFY quoteResultsChanged)
    Q_PROPERTY(bool swapButtonEnabled READ swapButtonEnabled NOTIFY quoteResultsChanged)
    Q_PROPERTY(QString swapButtonText READ swapButtonText NOTIFY quoteResultsChanged)
    /// The fields and asset choosers are locked while an acceptance is prepared.
    Q_PROPERTY(bool inputLocked READ inputLocked NOTIFY stateChanged)
    Q_PROPERTY(bool accepting READ accepting NOTIFY stateChanged)
    /// The txid of an accepted swap the wallet lists (the page shows it), else empty.
    Q_PROPERTY(QString completedTxid READ completedTxid NOTIFY stateChanged)
    /// The library refused the acceptance, or the accepted swap's transaction did not
    /// reach the wallet in time (the page shows it), else empty.
    Q_PROPERTY(QString acceptError READ acceptError NOTIFY stateChanged)

public:
    InstantSwap(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent = nullptr);
    static InstantSwap* create(QQmlEngine*, QJSEngine*);
    void wire();

    /// The page is shown: the index price of the pair is asked for.
    Q_INVOKABLE void pageShown();
    /// The page is gone: everything starts again (nothing is sent).
    Q_INVOKABLE void pageHidden();

    [[nodiscard]] QStringList topAssetList() const;
    [[nodiscard]] QStringList bottomAssetList() const;
    [[nodiscard]] QString topAssetId() const { return m_top; }
    [[nodiscard]] QString bottomAssetId() const { return m_bottom; }
    [[nodiscard]] const QString& topAmount() const { return m_topAmount; }
    [[nodiscard]] const QString& bottomAmount() const { return m_bottomAmount; }
    [[nodiscard]] std::optional<trading::ExchangeSide> side() const;
    [[nodiscard]] std::optional<proto::AssetPair> pair() const;
    [[nodiscard]] std::int64_t topSatoshi() const;
    [[nodiscard]] std::int64_t bottomSatoshi() const;

    /// Typing in the deliver / receive field.
    Q_INVOKABLE void editTopAmount(const QString& text);
    Q_INVOKABLE void editBottomAmount(const QString& text);
    /// The deliver field's maximum: the spendable balance of the deliver asset.
    Q_INVOKABLE void maxTopAmount();
    /// Another deliver asset: the receive asset stays when it still fits, else the
    /// previous deliver asset is tried, else the first of the list.
    Q_INVOKABLE void chooseTopAsset(const QString& assetId);
    Q_INVOKABLE void chooseBottomAsset(const QString& assetId);
    /// The exchange button: deliver and receive swap places.
    Q_INVOKABLE void exchangeAssets();
    /// Accepts the current quote (the swap button or Enter).
    Q_INVOKABLE void accept();
    /// The acceptance error dialog closed.
    Q_INVOKABLE void dismissAcceptError();
    /// The accepted swap was shown.
    Q_INVOKABLE void dismissCompleted();

    [[nodiscard]] const trading::QuoteSuccessPtr& quoteSuccess() const { return m_success; }
    [[nodiscard]] const trading::QuoteLowBalancePtr& lowBalanceResult() const { return m_lowBalance; }
    [[nodiscard]] std::optional<trading::QuoteError> quoteError() const;
    [[nodiscard]] QuoteSuccessView quoteSuccessView() const { return QuoteSuccessView::of(m_success); }
    [[nodiscard]] QuoteLowBalanceView lowBalanceView() const { return QuoteLowBalanceView::of(m_lowBalance); }
    [[nodiscard]] QString topDropdownError() const;
    [[nodiscard]] QString indexPriceText() const;
    [[nodiscard]] bool swapButtonEnabled() const;
    [[nodiscard]] QString swapButtonText() const;
    [[nodiscard]] bool inputLocked() const { return m_inProgress; }
    [[nodiscard]] bool accepting() const { return m_accepting; }
    [[nodiscard]] const QString& completedTxid() const { return m_completedTxid; }
    [[nodiscard]] QString acceptError() const;

    void reset() override;
    /// The button's word and the low-balance error are looked up when read.
    void retranslate() override;

signals:
    void assetsChanged();
    void amountsChanged();
    void indexPriceChanged();
    void quoteResultsChanged();
    void stateChanged();

private:
    [[nodiscard]] std::vector<trading::MarketEntry> stable() const;
    void setTop(const QString& id);
    void setBottom(const QString& id);
    void followLists();
    void setTopAmount(const QString& text);
    void setBottomAmount(const QString& text);
    void topSatoshiChanged();
    void bottomSatoshiChanged();
    void requestIndexPriceLater();
    void refreshQuoteResults();
    void followAcceptResult();
    void swapTxLate(const QString& txid);
    void setAccepting(bool accepting);
    void startQuotes(const std::optional<trading::ExchangeQuoteRequest>& request);

    ViewScopes& m_scopes;
    TradingContext& m_trading;
    bool m_shown = false;
    QString m_currentEdit;
    QString m_top;
    QString m_bottom;
    QStringList m_topList;
    QString m_liquidSeen;
    QString m_tetherSeen;
    QStringList m_bottomList;
    QString m_topAmount;
    QString m_bottomAmount;
    std::int64_t m_lastTopSatoshi = 0;
    std::int64_t m_lastBottomSatoshi = 0;
    trading::QuoteIndexPricePtr m_indexPrice;
    trading::QuoteSuccessPtr m_success;
    trading::QuoteLowBalancePtr m_lowBalance;
    std::optional<trading::QuoteError> m_lastError;
    trading::QuoteSuccessPtr m_frozenSuccess;
    /// The page's last quote request asked only for the index price.
    bool m_priceOnly = true;
    bool m_inProgress = false;
    bool m_accepting = false;
    QString m_completedTxid;
    /// Runs from the library's success until the swap's transaction reaches the wallet.
    std::unique_ptr<Timer> m_swapTxWait;
    /// Said when that wait ran out.
    QString m_swapTxLateError;
    bool m_indexRequestScheduled = false;
    std::optional<trading::ExchangeSide> m_lastSide;
    std::optional<proto::AssetPair> m_lastPair;
};

}  // namespace corvanta::app
