#include "app/core/explorer.h"

namespace corvanta::app {

namespace {
// Explorer hosts are configuration; these are the public Blockstream explorers.
constexpr const char* BITCOIN_MAIN = "https://blockstream.info";
constexpr const char* BITCOIN_TEST = "https://blockstream.info/testnet";
constexpr const char* LIQUID_MAIN = "https://blockstream.info/liquid";
constexpr const char* LIQUID_TEST = "https://blockstream.info/liquidtestnet";
}  // namespace

QString generateTxidUrl(const QString& txid, bool isLiquid, bool isTestnet, const QString& blindedValues)
{
    const char* base = isLiquid ? (isTestnet ? LIQUID_TEST : LIQUID_MAIN) : (isTestnet ? BITCOIN_TEST : BITCOIN_MAIN);
    QString url = QString::fromLatin1(base) + QStringLiteral("/tx/") + txid;
    if (!blindedValues.isEmpty()) {
        url += QStringLiteral("/#blinded=") + blindedValues;
    }
    return url;
}

QString envName(int env)
{
    switch (env) {
    case 0:
        return QStringLiteral("Liquid");
    case 4:
        return QStringLiteral("Local Liquid");
    case 5:
        return QStringLiteral("Testnet");
    case 6:
        return QStringLiteral("Local Testnet");
    default:
        return {};
    }
}

}  // namespace corvanta::app
