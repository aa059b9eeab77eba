#pragma once
// The quotes family: the one live quote stream with its client sub-id, the answer to an
// acceptance, and the order preview (the quote about to be accepted, its time limit
// and the progress of its acceptance).

#include "app/messages/message_glue.h"
#include "app/platform/clock.h"
#include "app/state/family.h"
#include "app/state/trading_views.h"
#include "app/trading/quote_results.h"

#include <QtQml/qqmlregistration.h>

#include <optional>
#include <variant>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

class TradingContext;
class ViewScopes;

/// Quotes: the last quote of the current request ("quoteEvent"; quotes of other client
/// sub-ids are dropped, quotes without one are kept), the answer to accepting one
/// ("acceptQuote"), and the order preview ("previewOrderQuoteSuccess", kept): its time
/// limit ("orderTtl") and seconds left ("orderSignTtl", on the shared one-second
/// ticker), its acceptance ("previewOrderDialogAcceptState") and whether it shows the
/// order type ("previewOrderDialogModifiers").
///
/// Scoped (StateScope.Quotes): the quote and the accept answer; a release draws a new
/// sub-id (late quotes are dropped) and sends nothing.
class Quotes : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasQuote READ hasQuote NOTIFY quoteChanged)
    Q_PROPERTY(bool hasAcceptResult READ hasAcceptResult NOTIFY acceptResultChanged)
    /// The current client sub-id, as text (64-bit).
    Q_PROPERTY(QString clientSubId READ clientSubIdText NOTIFY quoteChanged)
    /// A preview dialog should show.
    Q_PROPERTY(bool previewOpen READ previewOpen NOTIFY previewChanged)
    Q_PROPERTY(corvanta::app::QuoteSuccessView preview READ previewView NOTIFY previewChanged)
    /// The previewed quote's validity in whole seconds; 0 without one.
    Q_PROPERTY(int previewTtlSeconds READ previewTtlSeconds NOTIFY previewChanged)
    /// Seconds left to accept it; 0 without one or when the time is up.
    Q_PROPERTY(int previewSecondsLeft READ previewSecondsLeft NOTIFY previewSecondsLeftChanged)
    Q_PROPERTY(AcceptState previewAcceptState READ previewAcceptState NOTIFY previewAcceptStateChanged)
    Q_PROPERTY(QString previewAcceptedTxid READ previewAcceptedTxid NOTIFY previewAcceptStateChanged)
    Q_PROPERTY(bool previewShowOrderType READ previewShowOrderType NOTIFY previewChanged)

public:
    /// Nothing accepted (or refused); the acceptance left and waits for the library's
    /// answer; the library confirmed it with a txid.
    enum class AcceptState { Empty, Accepting, Accepted };
    Q_ENUM(AcceptState)
    /// How far the preview's own acceptance went: not started; the user is asked (and
    /// the request is being sent); `To.acceptQuote` left, its answer ends the acceptance.
    enum class AcceptStep { None, Authorizing, Requested };
    Q_ENUM(AcceptStep)

    /// The time limit of the previewed quote.
    struct TtlEmpty {
        friend bool operator==(const TtlEmpty&, const TtlEmpty&) = default;
    };
    struct TtlData {
        std::int64_t seconds = 0;
        TimeMs timestamp{0};
        friend bool operator==(const TtlData&, const TtlData&) = default;
    };
    using OrderTtlState = std::variant<TtlEmpty, TtlData>;

    Quotes(StateJournal& journal, ViewScopes& scopes, TradingContext& trading, QObject* parent = nullptr);
    static Quotes* create(QQmlEngine*, QJSEngine*);
    void wire();

    // The stream.
    /// Draws a new sub-id, clears the quote, then sends `To.startQuotes` (amount in
    /// smallest units of the asset the type names; 0 asks for the index price only). A
    /// send failure leaves the new sub-id and the cleared quote.
    base::Result<void> startQuotes(std::uint64_t amount, const proto::AssetPair& pair, proto::AssetType assetType,
                                   proto::TradeDir tradeDir, bool instantSwap = false);
    /// Sends `To.stopQuotes`, then draws a new sub-id and clears the quote. A send
    /// failure changes nothing.
    Q_INVOKABLE void stopQuotes();
    /// A page that starts its own quotes takes over from another in the same turn (the
    /// scope stays open): the quote goes and late quotes of the stream before are
    /// dropped. Sends nothing; the page's next `startQuotes` replaces that stream.
    void newStream();
    /// A quote of the library: kept unless it carries another client sub-id.
    void setQuote(const proto::From_Quote& quote);
    /// The held quote goes; the running stream (if any) goes on, and its next quote is
    /// held again.
    Q_INVOKABLE void resetQuote();
    [[nodiscard]] const std::optional<proto::From_Quote>& quote() const { return m_quote; }
    [[nodiscard]] bool hasQuote() const { return m_quote.has_value(); }
    [[nodiscard]] std::int64_t clientSubId() const { return m_subId; }
    [[nodiscard]] QString clientSubIdText() const { return QString::number(m_subId); }

    void setAcceptResult(const proto::From_AcceptQuote& result);
    [[nodiscard]] const std::optional<proto::From_AcceptQuote>& acceptResult() const { return m_accept; }
    [[nodiscard]] bool hasAcceptResult() const { return m_accept.has_value(); }
    /// The txid of a successful acceptance / the text of a refused one.
    [[nodiscard]] std::optional<QString> acceptSuccessTxid() const;
    [[nodiscard]] std::optional<QString> acceptError() const;
    Q_INVOKABLE void resetAcceptResult();

    // The preview.
    /// Before a preview opens: the display option (none: the default, order type shown)
    /// and the quote to show (none: only the option).
    void prepareSwapTrade(std::optional<bool> showOrderType, const trading::QuoteSuccessPtr& quote);
    void setPreviewQuote(const trading::QuoteSuccessPtr& quote);
    /// The preview quote back to none.
    Q_INVOKABLE void cleanupAfterDialog();
    [[nodiscard]] const trading::QuoteSuccessPtr& previewQuote() const { return m_preview; }
    [[nodiscard]] bool previewOpen() const { return m_previewOpen; }
    [[nodiscard]] QuoteSuccessView previewView() const { return QuoteSuccessView::of(m_preview); }
    [[nodiscard]] OrderTtlState orderTtl() const;
    [[nodiscard]] int previewTtlSeconds() const;
    [[nodiscard]] int previewSecondsLeft() const { return m_secondsLeft; }
    [[nodiscard]] AcceptState previewAcceptState() const;
    [[nodiscard]] QString previewAcceptedTxid() const;
    [[nodiscard]] bool previewShowOrderType() const { return m_showOrderType; }
    /// The preview's accept button: once per preview, while nothing is accepted; asks
    /// for the user's authorization and then sends `To.acceptQuote`.
    Q_INVOKABLE void acceptPreview();
    /// The preview dialog closed: its quote goes (a Jade wallet keeps it until the
    /// device is done).
    Q_INVOKABLE void closePreview();

    void reset() override;

signals:
    void quoteChanged();
    void acceptResultChanged();
    void previewChanged();
    void previewSecondsLeftChanged();
    void previewAcceptStateChanged();
    /// The preview dialog was closed by its view.
    void previewClosed();

private:
    void clearStream();
    void updateSecondsLeft();
    void followPreview();

    ViewScopes& m_scopes;
    TradingContext& m_trading;
    std::int64_t m_subId = 0;
    std::optional<proto::From_Quote> m_quote;
    std::optional<proto::From_AcceptQuote> m_accept;
    trading::QuoteSuccessPtr m_preview;
    bool m_previewOpen = false;
    AcceptStep m_acceptStep = AcceptStep::None;
    bool m_showOrderType = true;
    int m_secondsLeft = 0;
    SecondTicker::Subscription m_tick;
    AcceptState m_lastAcceptState = AcceptState::Empty;
};

}  // namespace corvanta::app
