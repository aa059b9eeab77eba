#pragma once
// The Liquid network's two assets the app benchmarks trade and hold.

namespace corvanta::app::bench {

inline constexpr const char* LBTC = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
inline constexpr const char* USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

}  // namespace corvanta::app::bench
