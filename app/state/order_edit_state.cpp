// The order edit of the order form: an own order's copy, its texts, the tracked price
// of an order that follows the index price, and the edit request.
#include "app/state/order_entry_state.h"

#include "app/state/app_state.h"
#include "app/state/trading_context.h"
#include "app/state/view_scopes.h"

#include <QCoreApplication>

#include <utility>

namespace corvanta::app {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

base::Result<void> OrderEntry::beginEdit(std::uint64_t orderId)
{
    const proto::OwnOrder* listed = m_trading.state().orders().ownOrder(orderId);
    if (listed == nullptr) {
        return base::fail(base::ErrorCode::not_found, "unknown order");
    }
    if (listed->two_step()) {
        return base::fail(base::ErrorCode::invalid_input,
                          QT_TRANSLATE_NOOP("corvanta::app::OrderEntry", "Offline order cant be edited"));
    }
    note("marketEditDetailsOrder", QStringLiteral(".setState"));
    releaseEditMarket();
    // The dialog works on its own copy: the listed order stays as the library said.
    m_edit = *listed;
    const OwnOrderView view = OwnOrderView::of(*m_edit, m_trading.assets());
    m_editAmountText = view.amountTextInputString;
    m_editPriceText = view.priceMobileString;
    // The edit's tracking value is its own: the limit form's stays as the user left it.
    m_editTracking = {};
    if (m_edit->has_price_tracking()) {
        const auto texts = trading::ownOrderTexts(*m_edit, m_trading.assets());
        m_editTracking.percent = std::strtod(texts.priceTrackingPercent.toString().c_str(), nullptr);
        // The tracked price needs the order's market's index price: that market is
        // subscribed while the edit lasts (held open even where no market page shows),
        // and the one subscribed before comes back when the edit ends.
        Markets& markets = m_trading.state().markets();
        m_editPreviousPair = markets.subscribedPair();
        markets.setSubscribedPair(m_edit->asset_pair());
        // Held after the subscription: a first hold picks a default market otherwise.
        m_scopes.open(Scope::Market);
        m_editHoldsMarket = true;
    }
    m_scopes.written(Scope::OrderEntry);
    emit editChanged();
    return {};
}

QString OrderEntry::editOrderById(const QString& orderId)
{
    bool ok = false;
    const quint64 id = orderId.toULongLong(&ok);
    if (!ok) {
        return QStringLiteral("unknown order");
    }
    const auto begun = beginEdit(id);
    // The refusals are texts for the user, in the user's language.
    return begun ? QString{} : QCoreApplication::translate(staticMetaObject.className(), begun.error().text().c_str());
}

OwnOrderView OrderEntry::editOrderView() const
{
    return m_edit ? OwnOrderView::of(*m_edit, m_trading.assets()) : OwnOrderView{};
}

bool OrderEntry::editTracks() const
{
    return m_edit && m_edit->has_price_tracking();
}

void OrderEntry::setEditAmountText(const QString& text)
{
    if (!m_edit || text == m_editAmountText) {
        return;
    }
    m_editAmountText = text;
    followEditTexts();
    emit editChanged();
}

QString OrderEntry::editPriceText() const
{
    if (editTracks()) {
        const auto price = editPrice();
        return price ? q(price->asString()) : QString{};
    }
    return m_editPriceText;
}

void OrderEntry::setEditPriceText(const QString& text)
{
    if (!m_edit || editTracks() || text == m_editPriceText) {
        return;
    }
    m_editPriceText = text;
    followEditTexts();
    emit editChanged();
}

std::optional<trading::OrderAmount> OrderEntry::editAmount() const
{
    if (!m_edit) {
        return std::nullopt;
    }
    return trading::orderAmountOf(ptext(m_editAmountText), m_edit->asset_pair(), m_edit->asset_pair().base(),
                                  m_trading.assets());
}

std::optional<trading::OrderAmount> OrderEntry::editPrice() const
{
    if (!m_edit) {
        return std::nullopt;
    }
    if (m_edit->has_price_tracking()) {
        const Markets& markets = m_trading.state().markets();
        const proto::AssetPair& pair = m_edit->asset_pair();
        return trading::editTrackedPrice(*m_edit, trading::ownOrderAmountDecimal(*m_edit, m_trading.assets()),
                                         m_editTracking, markets.decimalIndexPriceOf(pair),
                                         markets.decimalLastPriceOf(pair), m_trading.assets());
    }
    return trading::orderAmountOf(ptext(m_editPriceText), m_edit->asset_pair(), m_edit->asset_pair().quote(),
                                  m_trading.assets());
}

bool OrderEntry::editAcceptEnabled() const
{
    const auto amount = editAmount();
    if (!amount || amount->satoshi == 0) {
        return false;
    }
    // A tracking order's price is the one it would track: while its market's price is
    // unknown, the user cannot see what Accept would commit to.
    const auto price = editPrice();
    return price && price->satoshi != 0;
}

void OrderEntry::setEditTrackingPercent(double percent)
{
    if (!editTracks() || percent == m_editTracking.percent) {
        return;
    }
    m_editTracking.percent = percent;
    followEditTexts();
}

void OrderEntry::followEditTexts()
{
    // The edited copy follows the texts (its amount and price are what the dialog shows).
    if (!m_edit) {
        return;
    }
    const auto amount = editAmount();
    if (amount && amount->satoshi > 0) {
        m_edit->set_orig_amount(static_cast<std::uint64_t>(amount->satoshi));
    }
    const auto price = editPrice();
    if (price && !price->amount.isZero()) {
        m_edit->set_price(price->asDouble());
    }
    emit editChanged();
}

void OrderEntry::acceptEdit()
{
    if (!editAcceptEnabled()) {
        return;
    }
    note("marketEditOrder", QStringLiteral(".accept"));
    const proto::To request = trading::orderEditRequest(
        m_edit->order_id().id(), *editAmount(), editPrice().value_or(trading::OrderAmount{}), editTracks(), m_editTracking);
    const proto::OwnOrder* listed = m_trading.state().orders().ownOrder(m_edit->order_id().id());
    // What the user commits grows (or the order is no longer listed to compare): ask
    // first, and send nothing unless granted.
    const bool raises = listed == nullptr || trading::editRaisesCommitment(*listed, request.order_edit());
    endEdit();
    if (!raises) {
        (void)m_trading.send(request);
        return;
    }
    auto send = [this, request](bool granted) {
        if (granted) {
            (void)m_trading.send(request);
        }
    };
    m_trading.authorizeOrder(std::move(send));
}

void OrderEntry::cancelEdit()
{
    endEdit();
}

void OrderEntry::endEdit()
{
    if (!m_edit) {
        return;
    }
    note("marketEditDetailsOrder", QStringLiteral(".reset"));
    m_edit.reset();
    m_editAmountText.clear();
    m_editPriceText.clear();
    m_editTracking = {};
    releaseEditMarket();
    emit editChanged();
}

void OrderEntry::releaseEditMarket()
{
    if (!m_editHoldsMarket) {
        return;
    }
    m_editHoldsMarket = false;
    const std::optional<proto::AssetPair> previous = std::exchange(m_editPreviousPair, std::nullopt);
    if (previous) {
        m_trading.state().markets().setSubscribedPair(*previous);
    }
    // Without a market before (no market page), the edit's subscription goes with it.
    m_scopes.close(Scope::Market);
}

}  // namespace corvanta::app
