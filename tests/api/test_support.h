#pragma once
// Shared fixtures of the api tests: valid ids and address texts.
// The address texts were produced with the wallycore oracle (addr_segwit_from_bytes,
// confidential_addr_from_addr_segwit, base58_from_bytes, confidential_addr_from_addr).

#include <gtest/gtest.h>

#include <string>

#include "api/json/codec.h"

namespace corvanta::api::test {

inline const std::string ASSET_A = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
inline const std::string ASSET_B = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
inline const std::string TXID = "0d2a690481bf40b700b24458577f1b3ddce0d40d1f1ba013c981bec501752697";
inline const std::string ADDR_LQ =
    "lq1qqfumuen7l8wthtz45p3ftn58pvrs9xlumvkuu2xet8egzkcklqtespc8qurswpc8qurswpc8qurswpc8qurswcf9k4dvzgzr6";
inline const std::string ADDR_EX = "ex1qqurswpc8qurswpc8qurswpc8qurswpc80qyffv";
inline const std::string ADDR_TLQ =
    "tlq1qqfumuen7l8wthtz45p3ftn58pvrs9xlumvkuu2xet8egzkcklqtespc8qurswpc8qurswpc8qurswpc8qurswgygkj6zlarjn";
inline const std::string ADDR_EL =
    "el1qqfumuen7l8wthtz45p3ftn58pvrs9xlumvkuu2xet8egzkcklqtespc8qurswpc8qurswpc8qurswpc8qurswnp99krjj0slq";
inline const std::string ADDR_LQ_TR =
    "lq1pqfumuen7l8wthtz45p3ftn58pvrs9xlumvkuu2xet8egzkcklqteszgfpyysjzgfpyysjzgfpyysjzgfpyysjzgfpyysjzgfpyysjzgfxfdr70esn73r";
inline const std::string ADDR_B58 = "PwYJm2Wede1Nn8oqzjMYhD1grpScgCuidX";
inline const std::string ADDR_CB58 =
    "VTpwKsrwasw7VnNf4GHMmcjNY3MR2Q81GaxDv7EyhVS8rziuFcbmDhBXqM3G7uy6zub3QJLthKe9P6vb";

/// Reads `text` as T; on failure returns the error text (empty on success).
template <class T>
std::string read_error(std::string_view text)
{
    T v{};
    std::string error;
    if (json::read_text(text, v, error)) return {};
    return error;
}

/// Error text without the " at line L column C" suffix.
inline std::string strip_position(const std::string& e)
{
    const auto at = e.rfind(" at line ");
    return at == std::string::npos ? e : e.substr(0, at);
}

/// Reads then writes; fails the test when reading fails.
template <class T>
std::string reread(std::string_view text)
{
    T v{};
    std::string error;
    EXPECT_TRUE(json::read_text(text, v, error)) << error << " for " << text;
    return json::write_text(v);
}

}  // namespace corvanta::api::test
