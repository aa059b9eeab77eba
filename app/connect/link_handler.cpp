/*
 * Decides what a link is and carries out its effect. handleAppUrlStr checks scheme, host and path
 * in that order and passes the link to signer, send, swap or app2app, which return a LinkResult.
 * Payment links also write the payment and the page into AppState, and wallet-connect links go out
 * through the sender, while swap links only yield their ids. Those ids are turned into a number
 * later by handleSwapLinkResult, which runs the caller's action. checkAppUrlStr takes the same
 * path with the effects switched off, so a check and a real run share one set of rules.
 */
#include "app/connect/link_handler.h"

#include "app/logger/logger.h"
#include "app/wallet/assets.h"
#include "app/wallet/payment_uri.h"

#include <charconv>

#ifndef CORVANTA_WEB_HOST
// The build may define another host; the environment variable of the same name, read at run time,
// goes before both.
#define CORVANTA_WEB_HOST "corvanta.app"
#endif

namespace corvanta::app {

QString productWebHost()
{
    const QString configured = qEnvironmentVariable("CORVANTA_WEB_HOST");
    // QUrl gives hosts in lower case, so a configured name must be lowered too or the comparison
    // in handleAppUrlStr would not match. An unset and an empty variable both fall back to the
    // built-in host.
    return configured.isEmpty() ? QStringLiteral(CORVANTA_WEB_HOST) : configured.toLower();
}

namespace {

using Result = Links::Result;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// For outcomes that carry no data of their own: failures, and payments whose content is kept in
// the state.
Links::LinkResult plain(Result result)
{
    return Links::LinkResult{result, Links::Details::None, {}, {}, {}};
}

/// The query's pairs, form-decoded ("+" is a blank); empty when it does not decode.
Pairs queryOf(const QUrl& url)
{
    // The query is passed on still encoded and decoded by the parser after splitting. Decoded
    // first, a "%26" inside a value would become "&" and split that value in two.
    auto pairs = wallet::parseQuery(url.query(QUrl::FullyEncoded).toStdString());
    return pairs ? *pairs : Pairs{};
}

/// The value of `key` (the last one when repeated).
std::optional<std::string> valueOf(const Pairs& pairs, std::string_view key)
{
    std::optional<std::string> value;
    for (const auto& [k, v] : pairs) {
        if (k == key) {
            value = v;
        }
    }
    return value;
}

// Escapes everything except letters, digits and "-._~", so "a&b" becomes "a%26b" and a blank
// becomes "%20".
std::string encoded(const std::string& text)
{
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

}  // namespace

LinkHandler::LinkHandler(AppState& state, Sender send) : m_state{state}, m_send{std::move(send)} {}

Links::LinkResult LinkHandler::handleAppUrlStr(const QString& text, bool handleTolvane)
{
    const QUrl url{text, QUrl::StrictMode};
    if (!url.isValid()) {
        return plain(Result::UnknownUri);
    }
    const QString scheme = url.scheme();
    // This scheme skips the host and path tests; whatever follows it is left to the library.
    if (scheme == QLatin1String("pendrel")) {
        return signer(text, handleTolvane);
    }
    if (scheme != QLatin1String("https")) {
        return plain(Result::UnknownScheme);
    }
    if (url.host() != productWebHost()) {
        return plain(Result::UnknownHost);
    }
    // Compared exactly and still encoded: "/swap" without the last slash, or "/swap%2F", is not
    // "/swap/" and ends as FailedUriPath.
    const QString path = url.path(QUrl::FullyEncoded);
    if (path == QLatin1String("/login/") || path == QLatin1String("/sign/")) {
        return signer(text, handleTolvane);
    }
    if (path == QLatin1String("/app2app/")) {
        return app2app(url);
    }
    if (path == QLatin1String("/swap/")) {
        return swap(url);
    }
    if (path == QLatin1String("/send/")) {
        return send(url);
    }
    // A known path that is not carried out here, hence Failed and not the result for an unknown
    // path.
    if (path == QLatin1String("/submit/")) {
        return plain(Result::Failed);
    }
    return plain(Result::FailedUriPath);
}

Links::LinkResult LinkHandler::signer(const QString& text, bool handleTolvane)
{
    if (handleTolvane) {
        // The library reads the link itself: it goes exactly as it came.
        proto::To to;
        to.mutable_app_link()->set_url(text.toStdString());
        if (auto sent = m_send(to); !sent) {
            logger().e(QStringLiteral("UniversalLink: cannot hand the link to the client: ") +
                       QString::fromStdString(sent.error().text()));
        }
    }
    // Success means the link was recognised as a wallet-connect link. It is also returned when
    // nothing was sent, and a send error shows up in the log alone. The text travels along in the
    // result.
    return Links::LinkResult{Result::Success, Links::Details::Tolvane, {}, {}, text};
}

Links::LinkResult LinkHandler::send(const QUrl& url)
{
    const auto address = valueOf(queryOf(url), "address");
    if (!address) {
        return plain(Result::Failed);
    }
    // The check comes after validation and before the first change of state, so checkAppUrlStr
    // gets the same verdict as a real run. A new handler with effects needs the same test.
    if (m_checkOnly) {
        return plain(Result::Success);
    }
    Links::Payment payment;
    payment.address = QString::fromStdString(*address);
    m_state.links().setPayment(payment);
    m_state.pageStatus().set(Status::PaymentAmountPage);
    return plain(Result::Success);
}

// Changes no state, so it needs no check-only test. A missing and an empty order_id both fail; a
// missing private_id becomes an empty string. Whether the id is a number is not tested here but in
// swapOrderId.
Links::LinkResult LinkHandler::swap(const QUrl& url)
{
    const Pairs pairs = queryOf(url);
    const std::string orderId = valueOf(pairs, "order_id").value_or(std::string{});
    const std::string privateId = valueOf(pairs, "private_id").value_or(std::string{});
    if (orderId.empty()) {
        return plain(Result::Failed);
    }
    return Links::LinkResult{Result::Success, Links::Details::Swap, QString::fromStdString(orderId),
                             QString::fromStdString(privateId), {}};
}

// Turns the query into a payment text of the form "scheme:address?key=value&..." and lets the
// wallet's BIP21 parser judge it, so amounts, assets and labels follow the parser's rules.
Links::LinkResult LinkHandler::app2app(const QUrl& url)
{
    const Pairs pairs = queryOf(url);
    const auto typeName = valueOf(pairs, "addressType");
    if (!typeName) {
        logger().w(QStringLiteral("uri address type is wrong"));
        return plain(Result::Failed);
    }
    const auto type = wallet::bip21AddressTypeFromString(*typeName);
    if (!type) {
        logger().w(QStringLiteral("cannot convert uri address type"));
        return plain(Result::Failed);
    }
    const auto address = valueOf(pairs, "address");
    if (!address) {
        logger().w(QStringLiteral("uri address is empty"));
        return plain(Result::Failed);
    }
    // The payment text is built from the values as read, each encoded again: a value
    // can only ever be that key's value (one holding "&amount=" does not add a key).
    std::string text = std::string{wallet::asString(*type)} + ":" + encoded(*address);
    // The first pair kept is joined with "?", later ones with "&". The two address keys are left
    // out, since they already form the part before the query. A label of "x&amount=5" is written
    // as "label=x%26amount%3D5" and stays one value.
    char separator = '?';
    for (const auto& [key, value] : pairs) {
        if (key == "address" || key == "addressType") {
            continue;
        }
        text += separator + encoded(key) + "=" + encoded(value);
        separator = '&';
    }
    // The parser takes an AssetMap, so one is filled from the rows the state holds at this moment.
    wallet::AssetMap assets;
    for (const auto& [id, asset] : m_state.assets().assets().rows()) {
        assets.addAsset(id.toStdString(), asset);
    }
    auto parsed = wallet::parseBIP21(text, *type, m_state.assets().liquidAssetId().toStdString(), assets);
    if (!parsed) {
        return plain(Result::UnknownScheme);
    }
    Links::Payment payment;
    payment.address = QString::fromStdString(parsed->address);
    // A zero amount becomes an empty string, so the payment does not carry a literal zero.
    payment.amount = parsed->amount.isZero() ? QString{} : QString::fromStdString(parsed->amount.toString());
    payment.assetId = QString::fromStdString(parsed->assetId);
    payment.ticker = QString::fromStdString(parsed->ticker);
    payment.label = QString::fromStdString(parsed->label);
    payment.message = QString::fromStdString(parsed->message);
    payment.addressType = QString::fromStdString(std::string{wallet::asString(parsed->addressType)});
    // Placed after parsing, so a check also reports text that the parser refuses.
    if (m_checkOnly) {
        return plain(Result::Success);
    }
    m_state.links().setPayment(payment);
    m_state.pageStatus().set(Status::PaymentAmountPage);
    return plain(Result::Success);
}

Links::LinkResult LinkHandler::checkAppUrlStr(const QString& text)
{
    // Two switches are needed: this flag holds back the payment and page changes, and the false
    // argument below holds back the message to the library. The flag is cleared again so that the
    // next real link takes effect.
    m_checkOnly = true;
    Links::LinkResult result = handleAppUrlStr(text, false);
    m_checkOnly = false;
    return result;
}

std::optional<qint64> LinkHandler::swapOrderId(const Links::LinkResult& result)
{
    if (result.result != Result::Success || result.details != Links::Details::Swap) {
        return std::nullopt;
    }
    const std::string id = result.orderId.toStdString();
    qint64 orderId = 0;
    // The whole text must be consumed: "42" gives 42, while "42a" stops early and gives none. An
    // empty text, a leading blank or "+", and a number too large for 64 bits give none as well.
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), orderId);
    if (ec != std::errc{} || end != id.data() + id.size()) {
        return std::nullopt;
    }
    return orderId;
}

bool LinkHandler::handleSwapLinkResult(const Links::LinkResult& result,
                                       const std::function<void(qint64, const QString&)>& action)
{
    // Tested here as well as in swapOrderId, so that a result of another kind is turned down
    // silently and the error below is logged just for a swap link with an unreadable id.
    if (result.result != Result::Success || result.details != Links::Details::Swap) {
        return false;
    }
    const auto orderId = swapOrderId(result);
    if (!orderId) {
        logger().e(QStringLiteral("UniversalLink::handleSwapLinkResult: invalid order id ") + result.orderId);
        return false;
    }
    // Called before returning, on the caller's stack, so the action may refer to the caller's
    // locals.
    action(*orderId, result.privateId);
    return true;
}

}  // namespace corvanta::app
