/*
 * Supplies asset lists from two sources: a JSON cache bound to one build, and tables compiled into
 * the program. Writing stores a build id beside the assets, and reading returns them only if the
 * caller's id is equal. The compiled-in tables are rendered to JSON text and parsed into the same
 * Asset type. Bad cache text is an ordinary error for the caller, whereas a table that does not
 * parse is a panic.
 */
#include "client/records/assets_cache.h"

#include "common/log/panic_handler.h"

#ifndef CORVANTA_GIT_COMMIT_HASH
// A build that sets this must use a string literal, since build_commit_hash returns it as a view.
#define CORVANTA_GIT_COMMIT_HASH "unknown"
#endif

namespace corvanta::client::records {
namespace {

// One row of a compiled-in table. A null market_type means the remaining pointers are not read;
// otherwise all of them must be set, because builtin_text turns them into strings. The texts go
// into JSON unescaped, so they must hold no quotes, backslashes or control characters.
struct Builtin {
    const char* ticker;
    const char* name;
    const char* asset_id;
    const char* market_type;  // nullptr for L-BTC
    const char* prevout_txid;
    unsigned prevout_vout;
    const char* issuer_pubkey;
    const char* domain;
};

// Domains are deployment configuration; the contract's entity domain equals the asset's domain.
constexpr Builtin LIQUID[] = {
    {"L-BTC", "Liquid Bitcoin", "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d", nullptr, nullptr, 0,
     nullptr, nullptr},
    {"USDt", "Tether USD", "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2", "Stablecoin",
     "9596d259270ef5bac0020435e6d859aea633409483ba64e232b8ba04ce288668", 0,
     "0337cceec0beea0232ebe14cba0197a9fbd45fcf2ec946749de920e71434c2b904", "tether.to"},
    {"EURx", "ROZi EUR", "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec", "Stablecoin",
     "fdbeae738138cafedea4931a281f0347c133f1b279f0ef1f09ea2ca898364966", 0,
     "032f8acb1a92e761e201cf3f2fbecb38f3be0edd6d76f6b4d273a684c114e5f759", "rozi.eu"},
    {"DePix", "Decentralized Pix", "02f22f8d9c76ab41661a2729e4752e2c5d1a263012141b86ea98af5472df5189", "Stablecoin",
     "9c1eab33e9ee11922d957ac620f3bf7fe90b9b8d16ea959e616259b8add8830c", 0,
     "02262debc91cc24547e70a9cb46b77fc7180c41f544378a705fa29a732724252d8", "depix.info"},
};

// Repeats the tickers of LIQUID in the same order but with different asset ids, so a ticker alone
// does not tell the networks apart.
constexpr Builtin LIQUID_TESTNET[] = {
    {"L-BTC", "Liquid Bitcoin", "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49", nullptr, nullptr, 0,
     nullptr, nullptr},
    {"USDt", "ROZi USDt Testnet", "b612eb46313a2cd6ebabd8b7a8eed5696e29898b87a43bff41c94f51acef9d73", "Stablecoin",
     "0d2a690481bf40b700b24458577f1b3ddce0d40d1f1ba013c981bec501752697", 3,
     "0363a0b7136358637e4313df9569597dfb9a89d71cc64248619a5c403e24ec3074", "rozi.eu"},
    {"EURx", "ROZi EUR Testnet", "58af36e1b529b42f3e4ccce812924380058cae18b2ad26c89805813a9db25980", "Stablecoin",
     "b3d76bc10483fca1e5112079032030397a250ce97605ca211865492f783dbc15", 0,
     "03df0baa843260461b20f7404fa7401fc9bdb250deef06f4e03b53e8e96d677895", "rozi.eu"},
    {"DePix", "Decentralized Pix", "a5de979bc31dc731fa94b3661ae19c1e20cd067642c69798cad9011094a26f60", "Stablecoin",
     "2e13fc639aa1d558c7247c993a90889455d7278f32084e726f7e47ca956aed3f", 3,
     "0239ca6af041ed051b25f6dd361b22ad2f7ff35f187e4c4a24c50746787d5d6069", "depix.info"},
};

std::string builtin_text(const Builtin* list, std::size_t count)
{
    // Built as JSON text and read back with the cache reader, so the built-in lists go through
    // exactly the same rules as a cache file.
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        const auto& b = list[i];
        if (i) out += ",";
        out += R"({"asset_id":")" + std::string{b.asset_id} + R"(","name":")" + b.name + R"(","ticker":")" + b.ticker +
               R"(","icon":null,"precision":8,"icon_url":null,)";
        // Has to come before the code below, which would build a std::string from the null domain.
        // This branch closes the object itself and turns off instant_swaps and payjoin.
        if (b.market_type == nullptr) {
            out += R"("instant_swaps":false,"domain":null,"always_show":true,"issuance_prevout":null,"issuer_pubkey":null,"contract":null,"market_type":null,"payjoin":false})";
            continue;
        }
        // Domain, issuer key, name and ticker appear both at the top level and inside the
        // contract; taking both from one row keeps them equal. The vout is written as a bare
        // number, not as a string.
        out += R"("instant_swaps":true,"domain":")" + std::string{b.domain} + R"(","always_show":true,"issuance_prevout":{"txid":")" +
               b.prevout_txid + R"(","vout":)" + std::to_string(b.prevout_vout) + R"(},"issuer_pubkey":")" + b.issuer_pubkey +
               R"(","contract":{"entity":{"domain":")" + b.domain + R"("},"issuer_pubkey":")" + b.issuer_pubkey +
               R"(","name":")" + b.name + R"(","precision":8,"ticker":")" + b.ticker + R"(","version":0},"market_type":")" +
               b.market_type + R"(","payjoin":true})";
    }
    return out + "]";
}

}  // namespace

std::string_view build_commit_hash() { return CORVANTA_GIT_COMMIT_HASH; }

// Pass the same build id here and to read_assets_cache, which compares it exactly.
std::string write_assets_cache(const std::vector<api::server_api::Asset>& assets, std::string_view build_id)
{
    api::json::Writer w{256 * assets.size() + 64};
    w.begin_object();
    w.key("git_commit_hash");
    w.string(build_id);
    w.key("assets");
    api::json::write(w, assets);
    w.end_object();
    return w.take();
}

// Unreadable text and a foreign build id both give invalid_input and differ only in their message;
// neither returns any assets.
base::Result<std::vector<api::server_api::Asset>> read_assets_cache(std::string_view text, std::string_view build_id)
{
    AssetsCache cache;
    std::string error;
    if (!api::json::read_text(text, cache, error)) return base::fail(base::ErrorCode::invalid_input, std::move(error));
    // Runs after the full parse, so a cache from another build whose layout no longer parses
    // reports the parse error instead of this one.
    if (cache.git_commit_hash != build_id) {
        return base::fail(base::ErrorCode::invalid_input, "Condition failed: `cache.git_commit_hash == GIT_COMMIT_HASH`");
    }
    // A member of a local variable is not moved implicitly on return; without std::move the whole
    // list would be copied.
    return std::move(cache.assets);
}

// Renders and parses the table anew on each call, so callers that need the list often should keep
// it. Any value other than none and liquid selects the testnet table.
std::vector<api::server_api::Asset> builtin_assets(BuiltinAssets list)
{
    if (list == BuiltinAssets::none) return {};
    const auto text = list == BuiltinAssets::liquid ? builtin_text(LIQUID, std::size(LIQUID))
                                                    : builtin_text(LIQUID_TESTNET, std::size(LIQUID_TESTNET));
    std::vector<api::server_api::Asset> assets;
    std::string error;
    // The text comes only from compiled-in rows, so a failure here points to a bad row or to JSON
    // rules that changed without builtin_text.
    if (!api::json::read_text(text, assets, error)) common::panic("must not fail: " + error);
    return assets;
}

}  // namespace corvanta::client::records
