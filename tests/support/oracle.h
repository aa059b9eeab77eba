#pragma once
// The oracle: wallycore (an independent Liquid implementation) in a Node process,
// asked one JSON request per line. See tests/oracle/server.mjs.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "tests/support/child_process.h"

namespace corvanta::test {

class Oracle {
public:
    Oracle();

    /// Runs `op` with the members of `args`; returns the op's result. Fails the
    /// current test (and returns null) when the oracle reports an error.
    nlohmann::json call(const std::string& op, nlohmann::json args = nlohmann::json::object());

    /// Like call(), but returns the error text instead of failing (for refusal checks);
    /// empty when the op succeeded.
    std::string call_error(const std::string& op, nlohmann::json args = nlohmann::json::object());

    /// One oracle per test binary: starting Node and wallycore takes a while.
    static Oracle& shared();

private:
    nlohmann::json raw_call(const std::string& op, nlohmann::json args);
    ChildProcess m_process;
};

}  // namespace corvanta::test
