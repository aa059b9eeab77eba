/*
 * Reads a payment URI in stages: parseUri cuts the raw text at its delimiters and checks
 * characters and escapes, parseQuery decodes the pairs, and parseBIP21 picks the keys it knows and
 * looks up the ticker. Cutting comes before decoding, because an escaped "&" or "=" inside a value
 * must not act as a separator. Syntax errors fail the whole read, while an unreadable amount only
 * becomes 0. Parsing does not judge the address; the functions at the end do that separately
 * through a callback.
 */
#include "app/wallet/payment_uri.h"

#include <array>

namespace corvanta::app::wallet {

namespace {

// The order must match BIP21AddressTypeEnum: asString uses the enum value as an index, and the
// reverse lookup casts the index back.
constexpr std::array<std::string_view, 4> TYPE_NAMES{"elements", "bitcoin", "liquidnetwork", "other"};

base::Result<UriParts> invalid()
{
    return base::fail(base::ErrorCode::invalid_input, std::string{INVALID_BIP21_ADDRESS});
}

// Plain ASCII ranges are used because std::isalpha depends on the locale and is undefined for
// negative char values.
bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHex(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Requires a character that isHex accepts; anything else falls through to the last line and gives
// a meaningless number.
int hexValue(char c)
{
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// The characters RFC 3986 allows in every component checked here; what differs per component, such
// as ":@/", is passed to validComponent as extra.
bool isUnreservedOrSubDelim(char c)
{
    if (isAlpha(c) || isDigit(c)) return true;
    switch (c) {
    case '-': case '.': case '_': case '~':
    case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',': case ';': case '=':
        return true;
    default:
        return false;
    }
}

// Every character is one the component allows, and every "%" starts a two-digit escape.
bool validComponent(std::string_view text, std::string_view extra)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // The length test comes first so that a cut-off escape such as "%4" at the end is
            // refused without reading past the text.
            if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return false;
            // Skips the two hex digits; the loop's own increment then moves to the next character.
            i += 2;
            continue;
        }
        if (isUnreservedOrSubDelim(c) || extra.find(c) != std::string_view::npos) continue;
        return false;
    }
    return true;
}

bool validUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The high bits of the lead byte give the sequence length and the low bits start the code
        // point. A stray continuation byte (0x80 to 0xBF) matches none of the patterns and is
        // refused.
        if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1F;
        else if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0F;
        else if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07;
        else return false;
        // A sequence cut off by the end of the text has to fail before its continuation bytes are
        // read.
        if (i + static_cast<std::size_t>(length) > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not text.
        static constexpr std::array<std::uint32_t, 5> MIN{0, 0, 0x80, 0x800, 0x10000};
        // MIN holds the smallest code point that needs each length. The bytes C0 AF decode to 0x2F
        // with length 2, below 0x80, so they are refused; E2 82 AC gives 0x20AC, which is fine for
        // length 3.
        if (code < MIN[static_cast<std::size_t>(length)] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::optional<std::string> decodeComponent(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A literal plus sign therefore has to be written as "%2B".
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // parseQuery can be called on text that never went through parseUri, so the escapes
            // are checked again here.
            if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return std::nullopt;
            // "%2B" gives 2 * 16 + 11 = 43, the plus sign.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    // UTF-8 is checked on the finished bytes, not per escape, because one character may span
    // several of them, as "%C3%A9" does.
    if (!validUtf8(out)) return std::nullopt;
    return out;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    // Text of blanks alone gives an empty view; past this point a last non-blank character surely
    // exists.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

money::Decimal amountOf(std::string_view text)
{
    // Decimal reads exactly the number forms a payment URI carries; NaN, infinities and
    // values beyond its range are not amounts and read as 0, like a negative number.
    const auto value = money::Decimal::parse(trimmed(text));
    if (!value || value->isNegative()) return money::Decimal{};
    return *value;
}

}  // namespace

std::string_view asString(BIP21AddressTypeEnum type)
{
    return TYPE_NAMES[static_cast<std::size_t>(type)];
}

std::optional<BIP21AddressTypeEnum> bip21AddressTypeFromString(std::string_view name)
{
    for (std::size_t i = 0; i < TYPE_NAMES.size(); ++i) {
        if (TYPE_NAMES[i] == name) return static_cast<BIP21AddressTypeEnum>(i);
    }
    return std::nullopt;
}

std::string toText(const BIP21Result& result)
{
    return "ParseBIP21Result(amount: " + result.amount.toString() + ", label: " + result.label +
           ", message: " + result.message + ", assetId: " + result.assetId + ", ticker: " + result.ticker +
           ", address: " + result.address + ", addressType: BIP21AddressTypeEnum." +
           std::string{asString(result.addressType)} + ")";
}

base::Result<UriParts> parseUri(std::string_view text)
{
    UriParts parts;
    std::string_view rest = text;

    // A scheme is the text before the first ":" when no "/", "?" or "#" comes earlier.
    const auto colon = rest.find(':');
    const auto delimiter = rest.find_first_of("/?#");
    // In "abc?label=a:b" the "?" comes before the colon, so the text has no scheme and "abc" is
    // the path.
    if (colon != std::string_view::npos && (delimiter == std::string_view::npos || colon < delimiter)) {
        const std::string_view scheme = rest.substr(0, colon);
        // A leading colon, as in ":abc", makes an empty scheme and is refused.
        if (scheme.empty() || !isAlpha(scheme.front())) return invalid();
        for (const char c : scheme) {
            if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return invalid();
        }
        parts.scheme = std::string{scheme};
        rest.remove_prefix(colon + 1);
    }

    std::string_view fragment;
    // The fragment is cut off before the query is looked for, since a "?" after "#" belongs to the
    // fragment: "a#b?c" has no query.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
    }
    // Only the first "?" separates; later ones stay in the query. "a?" gives a query that is
    // present but empty, unlike "a".
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        parts.query = std::string{rest.substr(question + 1)};
        rest = rest.substr(0, question);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        const std::string_view authority = rest.substr(0, slash);
        if (!validComponent(authority, ":@[]")) return invalid();
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    }
    // Each component is checked only after the cuts, because the allowed characters differ: "?"
    // may stand in a query or fragment but not in a path.
    if (!validComponent(rest, ":@/")) return invalid();
    if (parts.query && !validComponent(*parts.query, ":@/?")) return invalid();
    if (!validComponent(fragment, ":@/?")) return invalid();
    parts.path = std::string{rest};
    return parts;
}

base::Result<std::vector<std::pair<std::string, std::string>>> parseQuery(std::string_view query)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (query.empty()) return pairs;
    std::size_t start = 0;
    // The last piece sets start to size + 1, which ends the loop. After a trailing "&" start
    // equals size, and the empty piece is skipped.
    while (start <= query.size()) {
        // Without the minimum, a missing "&" would leave npos as the end, and end + 1 would wrap
        // to 0 and restart the loop.
        const auto end = std::min(query.find('&', start), query.size());
        const std::string_view piece = query.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        const auto equals = piece.find('=');
        // Without "=" the whole piece is the key, as substr accepts npos as a length. "a=b=c"
        // gives the key "a" and the value "b=c".
        const auto key = decodeComponent(piece.substr(0, equals));
        const auto value =
            equals == std::string_view::npos ? std::optional<std::string>{""} : decodeComponent(piece.substr(equals + 1));
        // One bad pair fails the whole query, so a caller never gets a partial list.
        if (!key || !value)
            return base::fail(base::ErrorCode::invalid_input, std::string{INVALID_BIP21_ADDRESS});
        pairs.emplace_back(std::move(*key), std::move(*value));
    }
    return pairs;
}

base::Result<BIP21Result> parseBIP21(std::string_view text, BIP21AddressTypeEnum addressType,
                                     std::string_view liquidAssetId, const AssetMap& assets)
{
    auto uri = parseUri(text);
    if (!uri) return std::unexpected(uri.error());
    auto query = parseQuery(uri->query.value_or(""));
    if (!query) return std::unexpected(query.error());

    // A repeated key keeps its last value.
    std::optional<std::string> amount, label, message, assetId;
    for (auto& [key, value] : *query) {
        if (key == "amount") amount = std::move(value);
        else if (key == "label") label = std::move(value);
        else if (key == "message") message = std::move(value);
        else if (key == "assetid") assetId = std::move(value);
    }

    BIP21Result result;
    result.amount = amount ? amountOf(*amount) : money::Decimal{};
    result.label = label.value_or("");
    result.message = message.value_or("");
    // Presence decides, not content: "assetid=" with nothing after it still takes this branch, and
    // L-BTC is assumed only when the key is missing.
    if (assetId) {
        result.assetId = *assetId;
        const proto::Asset* asset = assets.find(*assetId);
        result.ticker = asset != nullptr ? asset->ticker() : "???";
    } else {
        result.assetId = std::string{liquidAssetId};
        const proto::Asset* asset = assets.find(liquidAssetId);
        result.ticker = asset != nullptr ? asset->ticker() : "";
    }
    // The path is copied as written, so percent escapes in it stay encoded.
    result.address = uri->path;
    result.addressType = addressType;
    return result;
}

bool isAddrTypeValid(std::string_view address, AddrType type, bool clientStarted, const AddressChecker& check)
{
    // Testing check itself matters because calling an empty std::function throws.
    if (address.empty() || !clientStarted || !check) return false;
    return check(address, type);
}

// An empty field shows no error, so a form starts without one. Any other text is reported as
// invalid while no client runs, since the check then returns false.
std::string commonAddrErrorStr(std::string_view address, bool clientStarted, const AddressChecker& check)
{
    if (address.empty()) return {};
    return isAddrTypeValid(address, AddrType::elements, clientStarted, check) ? std::string{} : "Invalid address";
}

}  // namespace corvanta::app::wallet
