/*
 * Builds explorer page addresses by plain joining: a network prefix, a page kind and the
 * identifier, with nothing escaped or checked.
 */
#include "app/kit/rules/explorer_links.h"

namespace corvanta::app::kit::rules {

// Bitcoin's main network adds nothing to the base. The base must not end in a slash, since each
// suffix brings its own.
std::string networkExplorerBase(bool isLiquid, bool isTestnet, std::string_view explorerBase)
{
    std::string base{explorerBase};
    if (isLiquid) {
        base += isTestnet ? "/liquidtestnet" : "/liquid";
    } else if (isTestnet) {
        base += "/testnet";
    }
    return base;
}

std::string generateAssetUrl(std::string_view assetId, bool isTestnet, std::string_view explorerBase)
{
    return networkExplorerBase(true, isTestnet, explorerBase) + "/asset/" + std::string{assetId};
}

std::string generateAddressUrl(std::string_view address, bool isTestnet, std::string_view explorerBase)
{
    return networkExplorerBase(true, isTestnet, explorerBase) + "/address/" + std::string{address};
}

std::string generateTxidUrl(std::string_view txid, bool isLiquid, bool isTestnet, std::string_view blindedValues,
                            std::string_view explorerBase)
{
    std::string url = networkExplorerBase(isLiquid, isTestnet, explorerBase) + "/tx/" + std::string{txid};
    // The values follow "#", and browsers keep that fragment to themselves instead of sending it
    // to the server.
    if (!blindedValues.empty()) url += "/#blinded=" + std::string{blindedValues};
    return url;
}

}  // namespace corvanta::app::kit::rules
