// Amount texts are typed or pasted by the user and prices arrive as doubles from the
// library. Any bytes: the exact readers must agree with each other, round-trip what they
// print, and the field rules must keep their offsets inside the text.
//   byte 0: precision (0..9, 9 is invalid); the rest: text, "|" splits two operands.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "app/money/decimal.h"
#include "app/money/satoshi.h"

using namespace corvanta::app::money;

namespace {

void check(bool ok)
{
    if (!ok) __builtin_trap();
}

void roundTrips(const Decimal& d)
{
    const auto again = Decimal::parse(d.toString());
    check(again.has_value() && *again == d && again->toString() == d.toString());
}

void readersAgree(std::string_view text, int precision)
{
    const auto units = parseAssetAmount(text, precision);
    if (units) {
        const auto back = toDecimal(*units, precision);
        check(back.has_value());
        check(parseAssetAmount(back->toString(), precision) == units);
    }
    if (text.find(' ') != std::string_view::npos || precision > 8) return;
    const auto exact = Decimal::parse(text);
    if (!exact) return;
    roundTrips(*exact);
    const Decimal rounded = exact->rounded(precision, Rounding::halfAwayFromZero);
    if (units) {
        check(*toDecimal(*units, precision) == rounded);
        return;
    }
    // The exact reader refused: the rounded value must lie outside int64 units.
    const Decimal max = *toDecimal(std::numeric_limits<std::int64_t>::max(), precision);
    const Decimal min = *toDecimal(std::numeric_limits<std::int64_t>::min(), precision);
    check(rounded > max || rounded < min);
}

void arithmetic(const Decimal& a, const Decimal& b, int decimals)
{
    for (const auto& r : {a.add(b), a.subtract(b), a.multiply(b)}) {
        if (r) roundTrips(*r);
    }
    if (const auto sum = a.add(b)) {
        const auto back = sum->subtract(b);
        check(back.has_value() && *back == a);
    }
    const auto cut = a.divide(b, decimals, Rounding::towardZero);
    const auto half = a.divide(b, decimals, Rounding::halfAwayFromZero);
    if (cut) roundTrips(*cut);
    if (cut && half) {
        // Rounded and cut differ by at most one unit in the last place.
        const auto gap = half->subtract(*cut);
        check(gap.has_value() && gap->abs() <= *Decimal::fromParts(1, decimals));
    }
    (void)a.quotientTerminates(b);
    check(a.rounded(decimals, Rounding::halfAwayFromZero).scale() <= std::max(a.scale(), decimals));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const int precision = data[0] % 10;
    const std::string_view text{reinterpret_cast<const char*>(data + 1), size - 1};

    readersAgree(text, precision);

    if (size >= 9) {
        double value = 0;
        std::memcpy(&value, data + 1, sizeof value);
        if (const auto d = Decimal::fromDouble(value)) {
            roundTrips(*d);
            const std::string printed = d->toString();
            double back = 0;
            const auto [ptr, ec] = std::from_chars(printed.data(), printed.data() + printed.size(), back);
            check(ec == std::errc{} && back == value);
        }
    }

    const auto bar = text.find('|');
    if (bar != std::string_view::npos) {
        const auto a = Decimal::parse(text.substr(0, bar));
        const auto b = Decimal::parse(text.substr(bar + 1));
        if (a && b) arithmetic(*a, *b, precision * 4);
    }
    return 0;
}
