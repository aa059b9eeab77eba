/*
 * Holds the recipients of a send as a state that is either data or an error, and converts it to
 * and from a JSON file. Reading goes through decodeOutputsJson, which checks type and version
 * before the private helpers convert the fields; one bad receiver rejects the whole file.
 * insertOutput and removeOutput leave the given state untouched and return a new one, or none when
 * nothing is to change. deriveOutputs then picks what a send uses: the held list, or else the
 * form's single recipient. Nothing is remembered between calls, so the caller has to store each
 * returned state.
 */
#include "app/wallet/outputs_file.h"

#include <cmath>
#include <limits>

#include <QtGlobal>
#include <nlohmann/json.hpp>

#include "app/money/satoshi.h"
#include "common/files/files.h"

namespace corvanta::app::wallet {

namespace {

using Json = nlohmann::json;

// Integral JSON doubles are taken up to 2^53, where every whole number is still exact.
constexpr double EXACT_DOUBLE_LIMIT = 9007199254740992.0;

// Quotes and escapes through the JSON library. The replace handler puts U+FFFD in place of invalid
// UTF-8, where the default strict handler would throw.
std::string jsonString(std::string_view text)
{
    return Json(std::string{text}).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Absent and null both give none and are no error. Any other value that is not a string sets
// `wrongType`, which is not cleared here, so one flag can collect the outcome of several calls.
std::optional<std::string> stringField(const Json& object, const char* key, bool& wrongType)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_string()) {
        wrongType = true;
        return std::nullopt;
    }
    return found->get<std::string>();
}

// A positive whole number of smallest units, or none.
std::optional<std::int64_t> satoshiOf(const Json& value)
{
    // The unsigned test has to come first: is_number_integer is true for unsigned numbers too, and
    // reading one above 2^63-1 as int64 would give a wrong value.
    if (value.is_number_unsigned()) {
        const auto units = value.get<std::uint64_t>();
        if (units == 0 || units > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(units);
    }
    // The parser stores integers without a minus sign as unsigned, so from a file only those
    // written with one get here, and they end as none.
    if (value.is_number_integer()) {
        const auto units = value.get<std::int64_t>();
        return units > 0 ? std::optional{units} : std::nullopt;
    }
    if (value.is_number_float()) {
        const double units = value.get<double>();
        // Numbers such as 5.0 or 1e3 arrive as doubles, as do integers too long for 64 bits. 5.0
        // gives 5, 2.5 fails the trunc comparison, and the upper limit also keeps the cast within
        // int64.
        if (!std::isfinite(units) || units < 1 || units > EXACT_DOUBLE_LIMIT || std::trunc(units) != units)
            return std::nullopt;
        return static_cast<std::int64_t>(units);
    }
    return std::nullopt;
}

// A timestamp number truncated toward zero; none when it cannot be an int64.
std::optional<std::int64_t> timestampOf(const Json& value)
{
    // Unlike amounts, timestamps may be zero or negative.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto ms = value.get<std::uint64_t>();
        if (ms > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(ms);
    }
    // The value must be a number, which dataOf checks before the call, since get<double> throws on
    // a string. 1700.9 becomes 1700 and -1.5 becomes -1.
    const double ms = std::trunc(value.get<double>());
    // The bounds lie just inside the int64 range of about 9.22e18 either way, because casting a
    // double that does not fit is undefined.
    if (!std::isfinite(ms) || ms < -9.2e18 || ms > 9.2e18) return std::nullopt;
    return static_cast<std::int64_t>(ms);
}

// Compares as double, so 1 and 1.0 both give REG. Any other number gives none, including the 0
// that encodeOutputsJson writes for a receiver without an account, so an absent account survives
// saving and reading. The caller must have checked that the value is a number.
std::optional<proto::Account> accountOf(const Json& value)
{
    const double number = value.get<double>();
    if (number == 1) return proto::REG;
    if (number == 2) return proto::AMP_;
    return std::nullopt;
}

// None means that the whole receiver is unusable, while a field that is merely absent or null
// stays empty in the result.
std::optional<OutputsReceiver> receiverOf(const Json& object)
{
    if (!object.is_object()) return std::nullopt;
    bool wrongType = false;
    OutputsReceiver receiver;
    receiver.address = stringField(object, "address", wrongType);
    receiver.assetId = stringField(object, "asset_id", wrongType);
    receiver.comment = stringField(object, "comment", wrongType);
    if (wrongType) return std::nullopt;
    if (const auto satoshi = object.find("satoshi"); satoshi != object.end() && !satoshi->is_null()) {
        receiver.satoshi = satoshiOf(*satoshi);
        // Here satoshi was present, so none from satoshiOf means an invalid amount and not a
        // missing one.
        if (!receiver.satoshi) return std::nullopt;
    }
    if (const auto account = object.find("account"); account != object.end() && !account->is_null()) {
        if (!account->is_number()) return std::nullopt;
        // A number other than 1 or 2 does not reject the receiver; it only leaves the account
        // empty.
        receiver.account = accountOf(*account);
    }
    return receiver;
}

// The caller must have made sure that "type" and "version" are strings and that "receivers"
// exists: operator[] on a const Json must not be used with a missing key, and get<std::string>
// throws on another type. decodeOutputsJson checks all three first.
std::optional<OutputsData> dataOf(const Json& object)
{
    OutputsData data;
    data.type = object["type"].get<std::string>();
    data.version = object["version"].get<std::string>();
    if (const auto timestamp = object.find("timestamp"); timestamp != object.end() && !timestamp->is_null()) {
        if (!timestamp->is_number()) return std::nullopt;
        data.timestamp = timestampOf(*timestamp);
        if (!data.timestamp) return std::nullopt;
    }
    const Json& receivers = object["receivers"];
    // A string, number or object can still get this far, because the check in decodeOutputsJson
    // turns away only an absent, null or empty list.
    if (!receivers.is_array()) return std::nullopt;
    std::vector<OutputsReceiver> list;
    list.reserve(receivers.size());
    for (const auto& entry : receivers) {
        auto receiver = receiverOf(entry);
        if (!receiver) return std::nullopt;
        list.push_back(std::move(*receiver));
    }
    data.receivers = std::move(list);
    return data;
}

template <typename T>
std::string optionalText(const std::optional<T>& value)
{
    if (!value) return "null";
    // The branch is chosen at compile time; with a plain if, std::to_string would have to compile
    // for strings as well.
    if constexpr (std::is_same_v<T, std::string>) {
        return *value;
    } else if constexpr (std::is_same_v<T, proto::Account>) {
        return enumName(*value).toStdString();
    } else {
        return std::to_string(*value);
    }
}

const char* errorClassName(OutputsErrorKind kind)
{
    // There is no default case, so a compiler that warns about switches can point at a new kind
    // without a name. The return after the switch serves values outside the enumerators.
    switch (kind) {
    case OutputsErrorKind::wrongTypeOfFile: return "OutputsErrorWrongTypeOfFile";
    case OutputsErrorKind::wrongVersionOfFile: return "OutputsErrorWrongVersionOfFile";
    case OutputsErrorKind::jsonFileSyntaxError: return "OutputsErrorJsonFileSyntaxError";
    case OutputsErrorKind::fileStructureError: return "OutputsErrorFileStructureError";
    case OutputsErrorKind::operationCancelled: return "OutputsErrorOperationCancelled";
    case OutputsErrorKind::requiredDataIsEmpty: return "OutputsErrorRequiredDataIsEmpty";
    case OutputsErrorKind::outputsDataIsEmpty: return "OutputsErrorOutputsDataIsEmpty";
    case OutputsErrorKind::assetNotFound: return "OutputsErrorAssetNotFound";
    }
    return "OutputsError";
}

// Leaves the receivers absent, which differs from an empty list; the callers fill them in.
OutputsData emptyData(std::optional<std::int64_t> timestamp)
{
    return OutputsData{std::string{OUTPUTS_FILE_TYPE}, std::string{OUTPUTS_FILE_VERSION}, timestamp, std::nullopt};
}

}  // namespace

namespace {

// outputsError puts the detail behind this text and shownMessage cuts it off again by its length,
// so both must use the same constant. The blank at the end belongs to the translation key.
constexpr std::string_view CANCELLED = QT_TRANSLATE_NOOP("OutputsError", "Operation cancelled: ");

}  // namespace

OutputsError outputsError(OutputsErrorKind kind, std::string_view detail)
{
    switch (kind) {
    case OutputsErrorKind::wrongTypeOfFile:
        return {kind, QT_TRANSLATE_NOOP("OutputsError", "Wrong type of file")};
    case OutputsErrorKind::wrongVersionOfFile:
        return {kind, QT_TRANSLATE_NOOP("OutputsError", "Wrong version of file")};
    case OutputsErrorKind::jsonFileSyntaxError:
        return {kind, QT_TRANSLATE_NOOP("OutputsError", "Json file syntax error")};
    case OutputsErrorKind::fileStructureError:
        return {kind, QT_TRANSLATE_NOOP("OutputsError", "File structure error")};
    case OutputsErrorKind::operationCancelled:
        return {kind, std::string{CANCELLED} + std::string{detail}};
    case OutputsErrorKind::requiredDataIsEmpty:
    case OutputsErrorKind::outputsDataIsEmpty:
    case OutputsErrorKind::assetNotFound: return {kind, std::nullopt};
    }
    return {kind, std::nullopt};
}

std::optional<std::string> shownMessage(const OutputsError& error,
                                        const std::function<std::string(std::string_view)>& lookUp)
{
    if (!error.message) return std::nullopt;
    const std::string& message = *error.message;
    // The detail is known only at run time, so the joined message cannot be a key itself. For
    // "Operation cancelled: disk full" the part up to the blank is looked up and "disk full" is
    // appended as it stands.
    if (error.kind == OutputsErrorKind::operationCancelled && message.starts_with(CANCELLED)) {
        return lookUp(CANCELLED) + message.substr(CANCELLED.size());
    }
    return lookUp(message);
}

OutputsState initialOutputsState()
{
    return outputsError(OutputsErrorKind::outputsDataIsEmpty);
}

std::string toText(const OutputsReceiver& receiver)
{
    return "OutputsReceiver(address: " + optionalText(receiver.address) + ", assetId: " +
           optionalText(receiver.assetId) + ", satoshi: " + optionalText(receiver.satoshi) +
           ", comment: " + optionalText(receiver.comment) + ", account: " + optionalText(receiver.account) + ")";
}

std::string toText(const OutputsData& data)
{
    // An absent list prints as null, an empty one as [].
    std::string receivers = "null";
    if (data.receivers) {
        receivers = "[";
        for (std::size_t i = 0; i < data.receivers->size(); ++i) {
            if (i > 0) receivers += ", ";
            receivers += toText((*data.receivers)[i]);
        }
        receivers += "]";
    }
    return "OutputsData(type: " + optionalText(data.type) + ", version: " + optionalText(data.version) +
           ", timestamp: " + optionalText(data.timestamp) + ", receivers: " + receivers + ")";
}

std::string toText(const OutputsError& error)
{
    return std::string{errorClassName(error.kind)} + "(message: " + optionalText(error.message) + ")";
}

OutputsState decodeOutputsJson(std::string_view text)
{
    // The last argument turns exceptions off; a syntax error then gives a discarded value, which
    // the next line tests.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return outputsError(OutputsErrorKind::jsonFileSyntaxError);

    const auto type = root.find("type");
    const auto version = root.find("version");
    const bool typeIsText = type != root.end() && type->is_string();
    const bool versionIsText = version != root.end() && version->is_string();
    // The order decides what is reported. Type "x" with version "9" gives wrongTypeOfFile, while a
    // missing type with version "9" gives wrongVersionOfFile. A missing type with the right
    // version passes both string checks and is caught by the third.
    if (typeIsText && type->get<std::string>() != OUTPUTS_FILE_TYPE) return outputsError(OutputsErrorKind::wrongTypeOfFile);
    if (versionIsText && version->get<std::string>() != OUTPUTS_FILE_VERSION)
        return outputsError(OutputsErrorKind::wrongVersionOfFile);
    if (!typeIsText || !versionIsText) return outputsError(OutputsErrorKind::wrongTypeOfFile);

    const auto receivers = root.find("receivers");
    if (receivers == root.end() || receivers->is_null() || (receivers->is_array() && receivers->empty()))
        return outputsError(OutputsErrorKind::fileStructureError);
    auto data = dataOf(root);
    if (!data) return outputsError(OutputsErrorKind::fileStructureError);
    // Moves the content out of the optional, so the receiver list is not copied into the state.
    return std::move(*data);
}

// The text is put together by hand because a Json object would sort its keys by name and lose the
// fixed order.
std::string encodeOutputsJson(const OutputsData& data)
{
    std::string out = "{";
    bool first = true;
    // Writes the comma before a key instead of after a value, so whichever fields are absent, none
    // is left over at the start or end.
    const auto key = [&](std::string_view name) {
        if (!first) out += ',';
        first = false;
        out += jsonString(name);
        out += ':';
    };
    if (data.type) {
        key("type");
        out += jsonString(*data.type);
    }
    if (data.version) {
        key("version");
        out += jsonString(*data.version);
    }
    if (data.timestamp) {
        key("timestamp");
        out += std::to_string(*data.timestamp);
    }
    if (data.receivers) {
        key("receivers");
        out += '[';
        for (std::size_t i = 0; i < data.receivers->size(); ++i) {
            const auto& receiver = (*data.receivers)[i];
            if (i > 0) out += ',';
            out += '{';
            // Each optional field may end in a comma because "account" is always written last.
            if (receiver.address) out += "\"address\":" + jsonString(*receiver.address) + ",";
            if (receiver.assetId) out += "\"asset_id\":" + jsonString(*receiver.assetId) + ",";
            if (receiver.satoshi) out += "\"satoshi\":" + std::to_string(*receiver.satoshi) + ",";
            if (receiver.comment) out += "\"comment\":" + jsonString(*receiver.comment) + ",";
            // Comparing an empty optional with a value is false, so a receiver without an account
            // falls through to 0.
            const int account = receiver.account == proto::REG ? 1 : (receiver.account == proto::AMP_ ? 2 : 0);
            out += "\"account\":" + std::to_string(account) + "}";
        }
        out += ']';
    }
    out += '}';
    return out;
}

OutputsState readOutputsFile(const std::filesystem::path& path)
{
    auto bytes = common::files::read_all(path);
    // A failed read becomes an error state like any decoding error, so the caller has one result
    // type to handle.
    if (!bytes) return outputsError(OutputsErrorKind::operationCancelled, bytes.error().text());
    return decodeOutputsJson(std::string_view{reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

std::string suggestedOutputsFileName(std::int64_t timestampMs)
{
    return "Corvanta_" + std::to_string(timestampMs) + "_unsigned.json";
}

base::Result<void> saveOutputsFile(const std::filesystem::path& path, const OutputsData& data, std::int64_t nowMs)
{
    // Works on a copy, so the caller's data keeps its own timestamp, and any timestamp it had is
    // replaced in the file.
    OutputsData stamped = data;
    stamped.timestamp = nowMs;
    const std::string text = encodeOutputsJson(stamped);
    return common::files::write_atomic(
        path, base::ByteSpan{reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::optional<OutputsState> insertOutput(const OutputsState& state, proto::Account account, const std::string& address,
                                         const std::string& assetId, std::int64_t satoshi, std::int64_t nowMs)
{
    if (assetId.empty() || address.empty() || satoshi <= 0) return std::nullopt;
    // `nowMs` is used only when a new list starts; existing data keeps the timestamp it has, even
    // an absent one.
    OutputsData data = std::holds_alternative<OutputsData>(state) ? std::get<OutputsData>(state) : emptyData(nowMs);
    if (!data.receivers) data.receivers.emplace();
    // Entries are not merged: inserting the same address and asset twice gives two receivers.
    data.receivers->push_back(OutputsReceiver{address, assetId, satoshi, std::nullopt, account});
    return data;
}

std::string invalidInsertWarning(std::string_view assetId, std::string_view address, std::int64_t satoshi)
{
    return "Inserting invalid output receiver arguments. AssetId: " + std::string{assetId} + ", address: " +
           std::string{address} + ", satoshi " + std::to_string(satoshi);
}

std::optional<OutputsState> removeOutput(const OutputsState& state, std::size_t index)
{
    const auto* data = std::get_if<OutputsData>(&state);
    // The order matters: the null test guards the access to the list, and the list test guards its
    // size.
    if (data == nullptr || !data->receivers || index >= data->receivers->size()) return std::nullopt;
    OutputsData shorter = *data;
    shorter.receivers->erase(shorter.receivers->begin() + static_cast<std::ptrdiff_t>(index));
    // Data left by this function thus has at least one receiver. Removing index 1 from [a, b]
    // leaves [a]; removing index 0 from [a] gives the error state.
    if (shorter.receivers->empty()) return initialOutputsState();
    return shorter;
}

OutputsState deriveOutputs(const OutputsState& reader, const SendForm& form, const AssetMap& assets)
{
    // Held data wins over the form, whatever the form contains. Type and version are set afresh
    // and not copied, and an absent list becomes an empty one, so receiversOf on the result is not
    // null.
    if (const auto* data = std::get_if<OutputsData>(&reader)) {
        OutputsData derived = emptyData(std::nullopt);
        derived.receivers = data->receivers.value_or(std::vector<OutputsReceiver>{});
        return derived;
    }
    // The amount text can only be converted with the asset's precision, so this lookup precedes
    // the test for a known asset. An unknown asset with an empty address is therefore reported as
    // requiredDataIsEmpty, not assetNotFound.
    const int precision = AssetUtils{assets}.precisionForAssetId(form.assetId);
    const std::int64_t satoshi = money::satoshiForAmount(form.amountText, precision);
    if (satoshi <= 0 || form.assetId.empty() || form.address.empty())
        return outputsError(OutputsErrorKind::requiredDataIsEmpty);
    const proto::Asset* asset = assets.find(form.assetId);
    if (asset == nullptr) return outputsError(OutputsErrorKind::assetNotFound);
    OutputsData derived = emptyData(std::nullopt);
    derived.receivers = std::vector<OutputsReceiver>{
        OutputsReceiver{form.address, form.assetId, satoshi, std::nullopt, asset->amp_market() ? proto::AMP_ : proto::REG}};
    return derived;
}

std::size_t outputsLength(const OutputsState& state)
{
    const auto* receivers = receiversOf(state);
    return receivers == nullptr ? 0 : receivers->size();
}

// The pointer leads into `state` itself and is valid only while that object lives and is not
// assigned anew, so do not keep one taken from a temporary. An empty list gives a valid pointer,
// not null.
const std::vector<OutputsReceiver>* receiversOf(const OutputsState& state)
{
    const auto* data = std::get_if<OutputsData>(&state);
    return data == nullptr || !data->receivers ? nullptr : &*data->receivers;
}

}  // namespace corvanta::app::wallet
