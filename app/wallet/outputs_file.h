#pragma once
// The outputs of a send to several recipients: the list read from an outputs file or
// entered one by one, the outputs a send actually uses, and the file itself.
//
// File: one compact JSON object {"type":"corvanta_app","version":"2","timestamp":<ms>,
// "receivers":[{"address":..,"asset_id":..,"satoshi":..,"comment":..,"account":1|2|0}]}.
// A receiver's "satoshi" must be a whole number from 1 to 2^63-1: a fraction, zero, a
// negative or a larger number is a structure error rather than an amount silently cut.
//
// UI thread only (the file functions block on the disk; files are small). Variable time.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/messages/message_glue.h"
#include "app/wallet/assets.h"
#include "base/error.h"

namespace corvanta::app::wallet {

inline constexpr std::string_view OUTPUTS_FILE_TYPE = "corvanta_app";
inline constexpr std::string_view OUTPUTS_FILE_VERSION = "2";

struct OutputsReceiver {
    std::optional<std::string> address;
    std::optional<std::string> assetId;
    std::optional<std::int64_t> satoshi;
    std::optional<std::string> comment;
    std::optional<proto::Account> account;

    friend bool operator==(const OutputsReceiver&, const OutputsReceiver&) = default;
};

struct OutputsData {
    std::optional<std::string> type;
    std::optional<std::string> version;
    std::optional<std::int64_t> timestamp;
    std::optional<std::vector<OutputsReceiver>> receivers;

    friend bool operator==(const OutputsData&, const OutputsData&) = default;
};

enum class OutputsErrorKind {
    wrongTypeOfFile,
    wrongVersionOfFile,
    jsonFileSyntaxError,
    fileStructureError,
    operationCancelled,
    requiredDataIsEmpty,
    outputsDataIsEmpty,
    assetNotFound,
};

struct OutputsError {
    OutputsErrorKind kind = OutputsErrorKind::outputsDataIsEmpty;
    /// The text to show (a translation key), none for the last three kinds.
    std::optional<std::string> message;

    friend bool operator==(const OutputsError&, const OutputsError&) = default;
};

/// The error of a kind with its fixed message: "Wrong type of file", "Wrong version of
/// file", "Json file syntax error", "File structure error", "Operation cancelled: " +
/// `detail`; no message for requiredDataIsEmpty, outputsDataIsEmpty, assetNotFound.
[[nodiscard]] OutputsError outputsError(OutputsErrorKind kind, std::string_view detail = {});

/// The message as shown: its words through `lookUp` (translation keys of the context
/// "OutputsError"; the detail of a cancelled operation after the translated words).
[[nodiscard]] std::optional<std::string> shownMessage(const OutputsError& error,
                                                      const std::function<std::string(std::string_view)>& lookUp);

/// What the reader and the creator hold.
using OutputsState = std::variant<OutputsError, OutputsData>;

/// The reader's state at start and after the last output was removed.
[[nodiscard]] OutputsState initialOutputsState();

/// Text forms for logs: "OutputsReceiver(address: .., assetId: .., satoshi: .., comment: ..,
/// account: ..)", "OutputsData(...)", "OutputsErrorWrongTypeOfFile(message: ..)".
[[nodiscard]] std::string toText(const OutputsReceiver& receiver);
[[nodiscard]] std::string toText(const OutputsData& data);
[[nodiscard]] std::string toText(const OutputsError& error);

/// Checks and reads a file's text; the first rule that matches decides: not JSON or not
/// an object: jsonFileSyntaxError; "type" a string other than "corvanta_app":
/// wrongTypeOfFile; "version" a string other than "2": wrongVersionOfFile; right type and
/// version but "receivers" absent, null or empty: fileStructureError; right type and
/// version: the data, or fileStructureError for a value of the wrong JSON type or an
/// invalid "satoshi"; anything else (no type or version, or not strings): wrongTypeOfFile.
[[nodiscard]] OutputsState decodeOutputsJson(std::string_view text);

/// The compact JSON text: keys in the order type, version, timestamp, receivers; a
/// receiver's absent fields are left out except "account", which is 1, 2 or 0.
[[nodiscard]] std::string encodeOutputsJson(const OutputsData& data);

/// Reads the file and decodes it; a file that cannot be read gives operationCancelled
/// with the system's text.
[[nodiscard]] OutputsState readOutputsFile(const std::filesystem::path& path);

/// "Corvanta_<timestamp>_unsigned.json".
[[nodiscard]] std::string suggestedOutputsFileName(std::int64_t timestampMs);

/// The data stamped with `nowMs` and written atomically to `path` (temporary file, then
/// renamed over the old one). Errors: io with the failing step; the old file stays whole.
[[nodiscard]] base::Result<void> saveOutputsFile(const std::filesystem::path& path, const OutputsData& data,
                                                 std::int64_t nowMs);

/// Appends one output. None (nothing changes; the caller logs the warning of
/// invalidInsertWarning) when the asset id or address is empty or the amount is not above
/// 0. From an error state the new data starts with type, version and `nowMs`.
[[nodiscard]] std::optional<OutputsState> insertOutput(const OutputsState& state, proto::Account account,
                                                       const std::string& address, const std::string& assetId,
                                                       std::int64_t satoshi, std::int64_t nowMs);
/// "Inserting invalid output receiver arguments. AssetId: <id>, address: <addr>, satoshi <n>".
[[nodiscard]] std::string invalidInsertWarning(std::string_view assetId, std::string_view address,
                                               std::int64_t satoshi);

/// Removes the output at `index`. None when the state is an error, has no list or the
/// index is outside it. The last output removed gives outputsDataIsEmpty.
[[nodiscard]] std::optional<OutputsState> removeOutput(const OutputsState& state, std::size_t index);

/// The send form's single recipient.
struct SendForm {
    std::string assetId;
    std::string amountText;
    std::string address;
};

/// The outputs a send uses: the reader's list when it holds data (type and version set,
/// no timestamp); otherwise the form's one recipient: requiredDataIsEmpty when its amount
/// (in the asset's units) is not above 0 or its asset id or address is empty,
/// assetNotFound for an unknown asset, else one receiver with the account AMP_ for an
/// AMP-market asset and REG otherwise.
[[nodiscard]] OutputsState deriveOutputs(const OutputsState& reader, const SendForm& form, const AssetMap& assets);

/// Receivers of the data; 0 for an error or an absent list.
[[nodiscard]] std::size_t outputsLength(const OutputsState& state);

/// The receivers of a data state, or null.
[[nodiscard]] const std::vector<OutputsReceiver>* receiversOf(const OutputsState& state);

}  // namespace corvanta::app::wallet
