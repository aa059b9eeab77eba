/*
 * Builds explorer links in two steps: networkBase picks the path of the chosen network under the
 * configured base, then itemUrl appends the kind and the item. The link functions chain the two
 * and return the fully encoded text; nothing is kept between calls.
 */
#include "app/core/explorer.h"

#include <QUrlQuery>

#ifndef CORVANTA_EXPLORER_BASE
#define CORVANTA_EXPLORER_BASE "https://blockstream.info"
#endif

namespace corvanta::app {

namespace {

QUrl networkBase(bool isLiquid, bool isTestnet)
{
    QUrl url = explorerBase();
    QString path = url.path(QUrl::FullyEncoded);
    // A base that ends in "/" would otherwise give "//testnet" or "//tx/"; a bare "/" becomes an
    // empty path here.
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    if (isLiquid) {
        path += isTestnet ? QStringLiteral("/liquidtestnet") : QStringLiteral("/liquid");
    } else if (isTestnet) {
        path += QStringLiteral("/testnet");
    }
    url.setPath(path, QUrl::TolerantMode);
    return url;
}

// base + "/" + kind + "/" + item, the item as a single encoded segment ("/", "?", "#"
// and ".." lose their meaning).
QUrl itemUrl(QUrl base, const QString& kind, const QString& item, bool trailingSlash = false)
{
    QString path = base.path(QUrl::FullyEncoded) + QLatin1Char('/') + kind + QLatin1Char('/') +
                   QString::fromLatin1(QUrl::toPercentEncoding(item));
    if (trailingSlash) {
        path += QLatin1Char('/');
    }
    // The path is already encoded at this point: an item "a/b" arrives as "a%2Fb". The default
    // decoded mode would take the "%" literally and encode it a second time, to "%252F".
    base.setPath(path, QUrl::StrictMode);
    return base;
}

}  // namespace

QUrl explorerBase()
{
    return QUrl{QStringLiteral(CORVANTA_EXPLORER_BASE), QUrl::StrictMode};
}

QList<QUrl> explorerNetworkBases()
{
    return {networkBase(true, false), networkBase(true, true), networkBase(false, false), networkBase(false, true)};
}

QString generateTxidUrl(const QString& txid, bool isLiquid, bool isTestnet, const QString& blindedValues)
{
    const bool blinded = !blindedValues.isEmpty();
    // Blinded values change the path too: the link ends in "/tx/<id>/#blinded=..." with them and
    // in "/tx/<id>" without.
    QUrl url = itemUrl(networkBase(isLiquid, isTestnet), QStringLiteral("tx"), txid, blinded);
    if (blinded) {
        QUrlQuery fragment;
        fragment.addQueryItem(QStringLiteral("blinded"), blindedValues);
        url.setFragment(fragment.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    return url.toString(QUrl::FullyEncoded);
}

QString generateAssetUrl(const QString& assetId, bool isTestnet)
{
    return itemUrl(networkBase(true, isTestnet), QStringLiteral("asset"), assetId).toString(QUrl::FullyEncoded);
}

QString generateAddressUrl(const QString& address, bool isTestnet)
{
    return itemUrl(networkBase(true, isTestnet), QStringLiteral("address"), address).toString(QUrl::FullyEncoded);
}

}  // namespace corvanta::app
