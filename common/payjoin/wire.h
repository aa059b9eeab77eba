#pragma once
// The payjoin service's JSON records. Requests and responses are externally tagged
// objects with one key ("accepted_assets", "start" or "sign"). Readers accept a record
// as an object (unknown keys ignored) or as an array in field order; every field is
// required. Variable time; nothing secret here (the blinding factors of the service's
// outputs are the service's to share).

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/error.h"

namespace corvanta::common::payjoin {

/// One output the service offers as an input (hex texts as sent).
struct Utxo {
    std::string txid;
    std::uint32_t vout = 0;
    std::string script_pub_key;
    std::string asset_id;
    std::uint64_t value = 0;
    std::string asset_bf;
    std::string value_bf;
    std::string asset_commitment;
    std::string value_commitment;
};

struct AcceptedAssetsRequest {};
struct StartRequest {
    std::string asset_id;
    std::string user_agent;
    // api_key: always written as null by this client
};
struct SignRequest {
    std::string order_id;
    std::string pset;  ///< base64
};
using Request = std::variant<AcceptedAssetsRequest, StartRequest, SignRequest>;

struct AcceptedAsset {
    std::string asset_id;
};
struct AcceptedAssetsResponse {
    std::vector<AcceptedAsset> accepted_asset;
};
struct StartResponse {
    std::string order_id;
    std::int64_t expires_at = 0;
    double price = 0;
    std::uint64_t fixed_fee = 0;
    std::string fee_address;
    std::string change_address;
    std::vector<Utxo> utxos;
};
struct SignResponse {
    std::string pset;  ///< base64
};
using Response = std::variant<AcceptedAssetsResponse, StartResponse, SignResponse>;

/// Compact JSON of a request, e.g. {"start":{"asset_id":"..","user_agent":"..","api_key":null}}.
[[nodiscard]] std::string write_request(const Request& request);
/// Reads a response body. Errors (invalid_input): the JSON reader's text.
[[nodiscard]] base::Result<Response> read_response(std::string_view body);
/// Reads a request body (the service side; used by tests).
[[nodiscard]] base::Result<Request> read_request(std::string_view body);
/// Reads the service's error body {"error": text}.
[[nodiscard]] base::Result<std::string> read_error(std::string_view body);
/// Debug form of a response, e.g. `Sign(SignResponse { pset: "..." })`.
[[nodiscard]] std::string debug_form(const Response& response);

}  // namespace corvanta::common::payjoin
