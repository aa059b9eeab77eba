#pragma once
// Text forms of the selection records for the debug log, fields in declaration order.

#include <string>

#include "common/selection/utxo_select.h"

namespace corvanta::common::utxo_select {

inline constexpr std::string_view LOG_MODULE = "corvanta_common::utxo_select";

[[nodiscard]] std::string debug_form(const Args& args);
[[nodiscard]] std::string debug_form(const Res& res);
[[nodiscard]] std::string debug_form(const payjoin::Args& args);
[[nodiscard]] std::string debug_form(const payjoin::Res& res);
[[nodiscard]] std::string debug_form(const Error& error);

}  // namespace corvanta::common::utxo_select
