/*
 * Converts relay frames to and from JSON text through the generic codec, turning a reader error
 * into a base::Result failure.
 */
#include "api/connect_api.h"

namespace corvanta::api::connect_api {

std::string serialize_to(const To& to) { return json::write_text(to); }

base::Result<From> parse_from(std::string_view text)
{
    From from;
    std::string error;
    if (!json::read_text(text, from, error)) return base::fail(base::ErrorCode::invalid_input, std::move(error));
    return from;
}

}  // namespace corvanta::api::connect_api
