/*
 * Does decimal arithmetic on a signed 128-bit coefficient and a scale, where the value is
 * coefficient / 10^scale. Operations work on unsigned magnitudes, widened to U256 where 128 bits
 * are too few, and put the sign back at the end. Sums and comparisons first bring both operands to
 * one scale through align(); sums, products and quotients then pass through DecimalAccess::exact,
 * which returns a value in range or an error. Operands are left unchanged, and the scale is kept
 * as it arises, so 1.5 and 1.50 are equal but print differently.
 */
#include "app/money/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "app/money/number_text.h"

namespace corvanta::app::money {

namespace {

// Intermediate results (aligned sums, full products, scaled remainders) need up to 77
// digits before they are brought back into range; 256 bits hold 10^77.
class U256 {
public:
    U256() = default;
    explicit U256(UInt128 value) : m_limbs{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64), 0, 0} {}

    // Long multiplication with 64-bit limbs as digits. Two 128-bit factors give at most 256 bits,
    // so the product has no overflow to report.
    static U256 product(UInt128 a, UInt128 b)
    {
        const std::array<std::uint64_t, 2> x{static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(a >> 64)};
        const std::array<std::uint64_t, 2> y{static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(b >> 64)};
        U256 r;
        for (std::size_t i = 0; i < 2; ++i) {
            UInt128 carry = 0;
            for (std::size_t j = 0; j < 2; ++j) {
                // The sum fits exactly: (2^64 - 1)^2 + 2 * (2^64 - 1) = 2^128 - 1.
                const UInt128 t = static_cast<UInt128>(x[i]) * y[j] + r.m_limbs[i + j] + carry;
                r.m_limbs[i + j] = static_cast<std::uint64_t>(t);
                carry = t >> 64;
            }
            // No earlier row has reached this limb, so the carry is assigned, not added.
            r.m_limbs[i + 2] = static_cast<std::uint64_t>(carry);
        }
        return r;
    }

    [[nodiscard]] bool isZero() const { return (m_limbs[0] | m_limbs[1] | m_limbs[2] | m_limbs[3]) == 0; }
    [[nodiscard]] bool fits128() const { return (m_limbs[2] | m_limbs[3]) == 0; }
    [[nodiscard]] UInt128 low128() const { return (static_cast<UInt128>(m_limbs[1]) << 64) | m_limbs[0]; }

    /// False when the product does not fit (this is then unspecified).
    [[nodiscard]] bool multiplySmall(std::uint64_t factor)
    {
        UInt128 carry = 0;
        for (auto& limb : m_limbs) {
            const UInt128 t = static_cast<UInt128>(limb) * factor + carry;
            limb = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
        return carry == 0;
    }

    /// Divides in place; returns the remainder.
    std::uint64_t divideSmall(std::uint64_t divisor)
    {
        UInt128 rest = 0;
        for (std::size_t i = m_limbs.size(); i-- > 0;) {
            // rest is below the divisor, so each quotient digit fits one limb. The divisor must
            // not be zero.
            const UInt128 t = (rest << 64) | m_limbs[i];
            m_limbs[i] = static_cast<std::uint64_t>(t / divisor);
            rest = t % divisor;
        }
        return static_cast<std::uint64_t>(rest);
    }

    /// False on a carry out of 256 bits.
    [[nodiscard]] bool add(const U256& other)
    {
        UInt128 carry = 0;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            const UInt128 t = static_cast<UInt128>(m_limbs[i]) + other.m_limbs[i] + carry;
            m_limbs[i] = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
        return carry == 0;
    }

    /// Requires *this >= other.
    void subtract(const U256& other)
    {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            const std::uint64_t a = m_limbs[i];
            const std::uint64_t b = other.m_limbs[i];
            // Unsigned subtraction wraps modulo 2^64, and the borrow records that wrap. Equal
            // limbs wrap too when a borrow comes in: 5 - 5 - 1.
            m_limbs[i] = a - b - borrow;
            borrow = (a < b || (a == b && borrow != 0)) ? 1 : 0;
        }
    }

    friend std::strong_ordering operator<=>(const U256& a, const U256& b)
    {
        // The highest limb that differs decides, so the scan runs from the top.
        for (std::size_t i = a.m_limbs.size(); i-- > 0;) {
            if (a.m_limbs[i] != b.m_limbs[i]) return a.m_limbs[i] <=> b.m_limbs[i];
        }
        return std::strong_ordering::equal;
    }
    friend bool operator==(const U256&, const U256&) = default;

private:
    // Least significant limb first: carries run up from index 0, division and comparison run down
    // from the last. product() relies on the limbs starting at zero.
    std::array<std::uint64_t, 4> m_limbs{};
};

// The largest power of ten that fits 64 bits, hence the largest decimal step multiplySmall and
// divideSmall can take.
constexpr std::uint64_t TEN19 = 10'000'000'000'000'000'000ULL;

// n may be at most 38, since 10^39 no longer fits 128 bits.
constexpr UInt128 pow10u(int n)
{
    UInt128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

// The limit is the same for both signs and lies below 2^127, so a magnitude within it can be cast
// to Int128 and negated.
constexpr UInt128 MAX_COEFFICIENT = pow10u(Decimal::MAX_DIGITS) - 1;

/// False when value * 10^n leaves 256 bits.
[[nodiscard]] bool scaleUp(U256& value, int n)
{
    // Each step is limited to a 64-bit factor: n = 25 multiplies by 10^19 and then by 10^6. After
    // a false return the value must not be used.
    for (; n >= 19; n -= 19) {
        if (!value.multiplySmall(TEN19)) return false;
    }
    return value.multiplySmall(static_cast<std::uint64_t>(pow10u(n)));
}

/// value / 10^n, rounded once.
U256 scaleDown(U256 value, int n, Rounding rounding)
{
    if (n <= 0) return value;
    // All but the last dropped digit are cut without rounding, so the value is not rounded twice.
    // 1449 with n = 3 is cut to 14, and the next digit, 4, leaves 1; rounding digit by digit would
    // go 145, 15, 2.
    int rest = n - 1;
    for (; rest >= 19; rest -= 19) value.divideSmall(TEN19);
    value.divideSmall(static_cast<std::uint64_t>(pow10u(rest)));
    // The first dropped digit decides: at least half of 10^n exactly when it is 5 or more.
    const std::uint64_t firstDropped = value.divideSmall(10);
    if (rounding == Rounding::halfAwayFromZero && firstDropped >= 5) {
        (void)value.add(U256{1});
    }
    return value;
}

UInt128 magnitude(Int128 v)
{
    // The coefficient never reaches the int128 minimum, so this negation is defined.
    return v < 0 ? static_cast<UInt128>(-v) : static_cast<UInt128>(v);
}

base::Error outOfRange()
{
    return base::Error{base::ErrorCode::invalid_input, "decimal out of range"};
}

std::string digitsOf(UInt128 v)
{
    std::string digits;
    // The body runs once even for zero, which gives "0" and not an empty string.
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// Euclid's algorithm. a % b is evaluated before std::exchange stores it in b and hands the old b
// to a.
UInt128 gcd(UInt128 a, UInt128 b)
{
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

}  // namespace

// Builds values from wide intermediates; a friend so that the private constructor stays
// out of reach of everyone else.
struct DecimalAccess {
    /// The exact value ±magnitude / 10^scale, trailing zeros dropped only as far as
    /// needed to fit.
    static base::Result<Decimal> exact(bool negative, U256 value, int scale)
    {
        // Drops one trailing zero at a time until digits and scale both fit. 2500 at scale 40
        // becomes 25 at scale 38; 2501 at scale 40 fails at once, because dropping its 1 would
        // change the value.
        while (scale > Decimal::MAX_SCALE || !value.fits128() || value.low128() > MAX_COEFFICIENT) {
            if (scale == 0) return std::unexpected(outOfRange());
            U256 quotient = value;
            if (quotient.divideSmall(10) != 0) return std::unexpected(outOfRange());
            value = quotient;
            --scale;
        }
        if (scale < 0) {
            // Only reachable from callers that pass a negative scale for an integer.
            if (!scaleUp(value, -scale) || !value.fits128() || value.low128() > MAX_COEFFICIENT) {
                return std::unexpected(outOfRange());
            }
            scale = 0;
        }
        const auto m = static_cast<Int128>(value.low128());
        // Negating a zero coefficient leaves zero, so a set `negative` flag cannot produce a
        // negative zero.
        return Decimal{negative ? -m : m, scale};
    }

    static Decimal make(Int128 coefficient, int scale) { return Decimal{coefficient, scale}; }
};

namespace {

// Two magnitudes on a common scale; the signs are left to the caller.
struct Aligned {
    U256 a;
    U256 b;
    int scale;
};

// Raises the operand with fewer decimals to the larger scale: 1.5 and 0.25 become 150 and 25 at
// scale 2.
Aligned align(const Decimal& x, const Decimal& y)
{
    const int scale = std::max(x.scale(), y.scale());
    U256 a{magnitude(x.coefficient())};
    U256 b{magnitude(y.coefficient())};
    // At most 38 digits shifted by at most 38 places: below 10^76, no overflow.
    (void)scaleUp(a, scale - x.scale());
    (void)scaleUp(b, scale - y.scale());
    return {a, b, scale};
}

base::Result<Decimal> signedSum(const Decimal& x, const Decimal& y, bool subtractY)
{
    auto [a, b, scale] = align(x, y);
    const bool negA = x.isNegative();
    // Subtraction is addition with the sign of y flipped. Equal signs add the magnitudes;
    // otherwise the smaller is taken from the larger, whose sign the result gets. 1.5 - 2.25
    // compares 150 with 225 and gives -75 at scale 2, which is -0.75.
    const bool negB = y.isNegative() != subtractY;
    if (negA == negB) {
        (void)a.add(b);  // below 2 * 10^76
        return DecimalAccess::exact(negA, a, scale);
    }
    // U256::subtract needs the larger operand on the left, hence the two branches.
    if (a >= b) {
        a.subtract(b);
        return DecimalAccess::exact(negA, a, scale);
    }
    b.subtract(a);
    return DecimalAccess::exact(negB, b, scale);
}

}  // namespace

base::Result<Decimal> Decimal::fromParts(Int128 coefficient, int scale)
{
    if (scale < 0 || scale > MAX_SCALE) return std::unexpected(outOfRange());
    // The lower bound also shuts out the int128 minimum, which magnitude() and negated() could not
    // negate.
    if (coefficient < -static_cast<Int128>(MAX_COEFFICIENT) || coefficient > static_cast<Int128>(MAX_COEFFICIENT)) {
        return std::unexpected(outOfRange());
    }
    return Decimal{coefficient, scale};
}

// An int64 has at most 19 digits, so only `decimals` can make this fail.
base::Result<Decimal> Decimal::fromUnits(std::int64_t units, int decimals)
{
    return fromParts(units, decimals);
}

base::Result<Decimal> Decimal::parse(std::string_view text)
{
    const auto parts = scanDecimalText(text);
    if (!parts) return base::fail(base::ErrorCode::invalid_input, "not a decimal number");

    // The point is dropped and its position moves into the scale: "12.50e1" gives digits 1250 and
    // scale 2 - 1 = 1, which is 125.0.
    std::string digits;
    digits.reserve(parts->integerDigits.size() + parts->fractionDigits.size());
    digits.append(parts->integerDigits).append(parts->fractionDigits);
    const auto firstNonZero = digits.find_first_not_of('0');
    // scale = decimals written - exponent; both terms are far from overflowing int64.
    std::int64_t scale = static_cast<std::int64_t>(parts->fractionDigits.size()) - parts->exponent;
    if (firstNonZero == std::string::npos) {
        // A zero keeps its written decimals within the allowed range: "0.00" has scale 2, and
        // "0e50" ends at scale 0.
        return Decimal{0, static_cast<int>(std::clamp<std::int64_t>(scale, 0, MAX_SCALE))};
    }
    // Leading zeros must go first, or they would count against the digit limit.
    digits.erase(0, firstNonZero);
    // Drop trailing zeros only where the written form does not fit.
    while ((digits.size() > static_cast<std::size_t>(MAX_DIGITS) || scale > MAX_SCALE) && scale > 0 &&
           digits.back() == '0') {
        digits.pop_back();
        --scale;
    }
    if (scale < 0) {
        // Checked before the zeros are appended, so a huge exponent cannot ask for a huge string.
        // "12e3" passes and becomes 12000 at scale 0.
        if (static_cast<std::int64_t>(digits.size()) - scale > MAX_DIGITS) return std::unexpected(outOfRange());
        digits.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }
    if (digits.size() > static_cast<std::size_t>(MAX_DIGITS) || scale > MAX_SCALE) {
        return std::unexpected(outOfRange());
    }
    UInt128 m = 0;
    // The length check above keeps this loop from overflowing 128 bits.
    for (const char c : digits) m = m * 10 + static_cast<unsigned>(c - '0');
    const auto coefficient = static_cast<Int128>(m);
    return Decimal{parts->negative ? -coefficient : coefficient, static_cast<int>(scale)};
}

base::Result<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value)) return base::fail(base::ErrorCode::invalid_input, "not a finite number");
    std::array<char, 64> buffer{};
    // Without a format argument to_chars gives the shortest text that reads back as the
    // same double, which is the decimal the sender meant.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc{}) return base::fail(base::ErrorCode::internal, "double has no shortest text");
    // A finite double can still fail here: 1e300 has too many digits and 1e-300 too many decimals.
    return parse(std::string_view{buffer.data(), static_cast<std::size_t>(end - buffer.data())});
}

// The coefficient range is symmetric, so the result needs no range check.
Decimal Decimal::negated() const
{
    return Decimal{-m_coefficient, m_scale};
}

Decimal Decimal::abs() const
{
    return m_coefficient < 0 ? negated() : *this;
}

// Counts the decimals left once trailing zeros are dropped: 2.500 gives 1. The loop stops at the
// point, so 1200 at scale 0 gives 0 and keeps its zeros.
int Decimal::significantDecimals() const
{
    if (m_coefficient == 0) return 0;
    UInt128 m = magnitude(m_coefficient);
    int decimals = m_scale;
    while (decimals > 0 && m % 10 == 0) {
        m /= 10;
        --decimals;
    }
    return decimals;
}

Decimal Decimal::normalized() const
{
    const int decimals = significantDecimals();
    // The division is exact because it removes only zeros: 2500 at scale 3 becomes 25 at scale 1.
    return Decimal{m_coefficient / static_cast<Int128>(pow10u(m_scale - decimals)), decimals};
}

Decimal Decimal::rounded(int decimals, Rounding rounding) const
{
    decimals = std::max(decimals, 0);
    // A value with fewer decimals than asked for is not padded; toFixed() adds zeros in the text.
    if (decimals >= m_scale) return *this;
    const U256 m = scaleDown(U256{magnitude(m_coefficient)}, m_scale - decimals, rounding);
    // Dropping at least one digit leaves at most 10^37 after the carry: always in range.
    const auto coefficient = static_cast<Int128>(m.low128());
    // Rounding works on the magnitude, so halves move away from zero on both sides: -2.345 to 2
    // decimals gives -2.35.
    return Decimal{m_coefficient < 0 ? -coefficient : coefficient, decimals};
}

base::Result<Decimal> Decimal::add(const Decimal& other) const
{
    return signedSum(*this, other, false);
}

base::Result<Decimal> Decimal::subtract(const Decimal& other) const
{
    return signedSum(*this, other, true);
}

// Nothing is rounded here: a product that does not fit even without its trailing zeros is an
// error.
base::Result<Decimal> Decimal::multiply(const Decimal& other) const
{
    const U256 product = U256::product(magnitude(m_coefficient), magnitude(other.m_coefficient));
    return DecimalAccess::exact(isNegative() != other.isNegative() && !product.isZero(), product,
                                m_scale + other.m_scale);
}

base::Result<Decimal> Decimal::multiply(const Decimal& other, int decimals, Rounding rounding) const
{
    if (decimals < 0 || decimals > MAX_SCALE) return std::unexpected(outOfRange());
    U256 product = U256::product(magnitude(m_coefficient), magnitude(other.m_coefficient));
    int scale = m_scale + other.m_scale;
    // The full product is rounded in one step before the range check, so a product too long for
    // the exact overload can still succeed. A smaller scale than asked for stays as it is.
    if (scale > decimals) {
        product = scaleDown(product, scale - decimals, rounding);
        scale = decimals;
    }
    return DecimalAccess::exact(isNegative() != other.isNegative() && !product.isZero(), product, scale);
}

base::Result<Decimal> Decimal::divide(const Decimal& divisor, int decimals, Rounding rounding) const
{
    if (divisor.isZero()) return base::fail(base::ErrorCode::invalid_input, "division by zero");
    if (decimals < 0 || decimals > MAX_SCALE) return std::unexpected(outOfRange());

    // |q| = A * 10^e / B with e = divisor scale - own scale + decimals. A negative e moves
    // into the divisor, so that what is left is long division producing e more digits.
    const UInt128 a = magnitude(m_coefficient);
    U256 d{magnitude(divisor.m_coefficient)};
    // 2 / 3 to 2 decimals has e = 2: the digits 6 and 6 go into q, the third digit rounds it to
    // 67, and the result is 0.67. 1.2345 / 1 to 2 decimals has e = -2, so the divisor becomes 100
    // and 12345 gives q = 123 and remainder 45.
    int e = divisor.m_scale - m_scale + decimals;
    if (e < 0) {
        (void)scaleUp(d, -e);  // at most 10^38 * 10^38
        e = 0;
    }

    UInt128 q = 0;
    U256 r{a};
    // Takes the integer part of a / d in one step. A divisor above a leaves q at 0 and the whole
    // of a as remainder, so r < d holds before the loop either way.
    if (d.fits128() && d.low128() <= a) {
        q = a / d.low128();
        r = U256{a % d.low128()};
    }
    // One more digit than asked for decides the rounding; r < d < 10^76, so r * 10 fits.
    for (int step = 0; step <= e; ++step) {
        (void)r.multiplySmall(10);
        unsigned digit = 0;
        // r was below d before the multiplication by ten, so this subtracts at most nine times and
        // digit stays a single decimal digit.
        while (r >= d) {
            r.subtract(d);
            ++digit;
        }
        if (step == e) {
            if (rounding == Rounding::halfAwayFromZero && digit >= 5) ++q;
            break;
        }
        // Tests q * 10 + digit against the limit without computing it, so q cannot wrap.
        if (q > (MAX_COEFFICIENT - digit) / 10) return std::unexpected(outOfRange());
        q = q * 10 + digit;
    }
    // Rounding up may push q one past the limit, to a power of ten; exact() then drops a zero, or
    // fails when there are no decimals.
    return DecimalAccess::exact(isNegative() != divisor.isNegative() && q != 0, U256{q}, decimals);
}

bool Decimal::quotientTerminates(const Decimal& divisor) const
{
    // Also keeps b from being zero below, where the loop dividing by 2 would not end.
    if (divisor.isZero()) return false;
    if (isZero()) return true;
    // Powers of ten only bring factors 2 and 5; what is left of the divisor after
    // cancelling the common factors must be made of 2s and 5s alone.
    const UInt128 a = magnitude(m_coefficient);
    UInt128 b = magnitude(divisor.m_coefficient);
    // 3 / 12 leaves 4, which reduces to 1, so the quotient terminates; 1 / 3 leaves 3 and does
    // not. The scales only add powers of ten and can be ignored.
    b /= gcd(a, b);
    while (b % 2 == 0) b /= 2;
    while (b % 5 == 0) b /= 5;
    return b == 1;
}

std::string Decimal::toString() const
{
    std::string digits = digitsOf(magnitude(m_coefficient));
    if (m_scale > 0) {
        if (digits.size() <= static_cast<std::size_t>(m_scale)) {
            // Pads so that one digit stands before the point: 5 at scale 3 becomes "0005" and then
            // "0.005".
            digits.insert(0, static_cast<std::size_t>(m_scale) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(m_scale), 1, '.');
    }
    if (m_coefficient < 0) digits.insert(0, 1, '-');
    return digits;
}

std::string Decimal::toFixed(int decimals, Rounding rounding) const
{
    decimals = std::max(decimals, 0);
    if (decimals < m_scale) return rounded(decimals, rounding).toString();
    std::string text = toString();
    if (decimals > m_scale) {
        // A text without decimals has no point yet: "5" to 2 decimals becomes "5." and then
        // "5.00".
        if (m_scale == 0) text.push_back('.');
        text.append(static_cast<std::size_t>(decimals - m_scale), '0');
    }
    return text;
}

bool operator==(const Decimal& a, const Decimal& b)
{
    // Compares values, not representations, so 1.5 equals 1.50. A hash of Decimal would have to
    // ignore the scale too.
    return (a <=> b) == 0;
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    // Different signs, zero included, settle the order without scaling. Past this point both
    // values have the same sign, so magnitudes are enough.
    if (a.signum() != b.signum()) {
        return a.signum() < b.signum() ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    const auto [x, y, scale] = align(a, b);
    (void)scale;
    const auto byMagnitude = x <=> y;
    if (byMagnitude == 0) return std::weak_ordering::equivalent;
    const bool smaller = byMagnitude < 0;
    // For negative values the larger magnitude is the smaller number: -3 against -2 has smaller =
    // false and gives less.
    return (smaller != a.isNegative()) ? std::weak_ordering::less : std::weak_ordering::greater;
}

}  // namespace corvanta::app::money
