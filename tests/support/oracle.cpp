/*
 * Writes each request as one JSON line and blocks for one reply line; nothing here matches replies
 * to requests, so calls must not overlap.
 */
#include "tests/support/oracle.h"

#include <gtest/gtest.h>

namespace corvanta::test {

Oracle::Oracle() : m_process{{node_path(), source_path("tests/oracle/server.mjs")}} {}

nlohmann::json Oracle::raw_call(const std::string& op, nlohmann::json args)
{
    args["op"] = op;
    // A failed write or read takes the same shape as a refused op, so both callers need only look
    // for "error".
    if (!m_process.write_line(args.dump())) return {{"error", "oracle is not running"}};
    const auto line = m_process.read_line(std::chrono::minutes(5));
    if (!line) return {{"error", "oracle gave no answer"}};
    return nlohmann::json::parse(*line);
}

nlohmann::json Oracle::call(const std::string& op, nlohmann::json args)
{
    auto reply = raw_call(op, std::move(args));
    if (reply.contains("error")) {
        // Non-fatal: the test goes on, with JSON null as the result.
        ADD_FAILURE() << "oracle " << op << " failed: " << reply["error"].get<std::string>();
        return nullptr;
    }
    return reply["ok"];
}

std::string Oracle::call_error(const std::string& op, nlohmann::json args)
{
    auto reply = raw_call(op, std::move(args));
    return reply.contains("error") ? reply["error"].get<std::string>() : std::string{};
}

Oracle& Oracle::shared()
{
    // Built on first use, so a binary that never asks starts no Node process.
    static Oracle oracle;
    return oracle;
}

}  // namespace corvanta::test
