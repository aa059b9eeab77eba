/*
 * Maps an AmpNetwork to its address and key parameters and turns the build's hex service keys into
 * ServiceKey values. default_backend pairs such a key with a deployment's endpoints, and
 * ServiceKey::xpub wraps it as the root for further derivation. No mutable state is kept, so the
 * calls need no order.
 */
#include "amp/keys/network.h"

#include "amp/keys/green_config.h"
#include "common/log/panic_handler.h"

namespace corvanta::amp {
namespace {

constexpr NetworkRow LIQUID{"Liquid", liquid::Network::liquid, liquid::Bip32Network::mainnet};
constexpr NetworkRow TESTNET{"LiquidTestnet", liquid::Network::liquid_testnet, liquid::Bip32Network::testnet};
constexpr NetworkRow REGTEST{"LiquidRegtest", liquid::Network::elements_regtest, liquid::Bip32Network::testnet};

/// Build constants are checked when first used: a broken build value is a broken build.
ServiceKey service_key(std::string_view public_key, std::string_view chain_code)
{
    auto key = base::from_hex_fixed<33>(public_key);
    auto code = base::from_hex_fixed<32>(chain_code);
    if (!key || !code) common::panic("the Green service key of the build must be hex");
    return ServiceKey{*key, *code};
}

}  // namespace

const NetworkRow& network_row(AmpNetwork network)
{
    switch (network) {
    case AmpNetwork::liquid: return LIQUID;
    case AmpNetwork::liquid_testnet: return TESTNET;
    case AmpNetwork::liquid_regtest: return REGTEST;
    }
    // A value outside the enumerators, such as 7 cast from a byte, gets the Liquid row here,
    // whereas default_backend gives no backend for it.
    return LIQUID;
}

base::Result<liquid::ExtendedPublicKey> ServiceKey::xpub(liquid::Bip32Network versions) const
{
    // Depth 0, no parent, child 0: a root key; only the point and the chain code count.
    std::array<std::uint8_t, 78> bytes{};
    const std::uint32_t version = versions == liquid::Bip32Network::mainnet ? 0x0488B21EU : 0x043587CFU;
    // Most significant byte first: 0x0488B21E shifted by 24, 16, 8 and 0 gives 04, 88, B2, 1E.
    for (int k = 0; k < 4; ++k) bytes[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(version >> (24 - 8 * k));
    // Version (4), depth (1), parent (4) and child (4) fill bytes 0 to 12. The chain code takes 13
    // to 44, and the 33-byte key takes 45 to 77, the end of the array.
    std::copy(chain_code.begin(), chain_code.end(), bytes.begin() + 13);
    std::copy(public_key.begin(), public_key.end(), bytes.begin() + 45);
    return liquid::ExtendedPublicKey::parse(bytes);
}

std::optional<Backend> default_backend(AmpNetwork network)
{
    switch (network) {
    // The key is decoded inside the case, so a bad constant panics when its own network is asked
    // for.
    case AmpNetwork::liquid:
        return Backend{CORVANTA_GREEN_LIQUID_URL, CORVANTA_GREEN_LIQUID_ONION_URL,
                       service_key(CORVANTA_GREEN_LIQUID_SERVICE_PUBKEY, CORVANTA_GREEN_LIQUID_SERVICE_CHAIN_CODE)};
    case AmpNetwork::liquid_testnet:
        return Backend{CORVANTA_GREEN_TESTNET_URL, CORVANTA_GREEN_TESTNET_ONION_URL,
                       service_key(CORVANTA_GREEN_TESTNET_SERVICE_PUBKEY, CORVANTA_GREEN_TESTNET_SERVICE_CHAIN_CODE)};
    case AmpNetwork::liquid_regtest: return std::nullopt;
    }
    return std::nullopt;
}

ServiceKey local_service_key()
{
    return service_key(CORVANTA_GREEN_LOCAL_SERVICE_PUBKEY, CORVANTA_GREEN_LOCAL_SERVICE_CHAIN_CODE);
}

std::string_view login_message_prefix() { return CORVANTA_GREEN_LOGIN_PREFIX; }
std::string_view gait_path_key() { return CORVANTA_GREEN_GAIT_PATH_KEY; }
std::string_view user_not_found_uri() { return CORVANTA_GREEN_USER_NOT_FOUND; }

}  // namespace corvanta::amp
