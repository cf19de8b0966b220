/*
 * Pins down the arithmetic, text form, roots and trigonometry of Fixed64, which counts in steps of
 * 1/65536. Expected results are mostly given as raw counts, so that a difference of a single step
 * shows. The trigonometry is measured against the standard library's doubles.
 */
#include <cmath>

#include "platform/lockstep/math/Fixed64.h"
#include "tests/platform/lockstep/math/FixedMatchers.h"

namespace zovu::lockstep {
namespace {

constexpr auto Raw = Fixed64::FromRaw;

static_assert(!std::is_constructible_v<Fixed64, double> && std::is_trivially_copyable_v<Fixed64>);

// The raw product 1.5 becomes 1 and -1.5 becomes -2, but the quotient -1.5 becomes -1. Dividing by
// zero gives 0. The large values overflow 64 bits on the way, though their results fit.
TEST(Fixed64Test, ProductsRoundDownAndQuotientsTowardZero) {
    EXPECT_EQ(Raw(3) * 0.5_fx, Raw(1));
    EXPECT_EQ(Raw(-3) * 0.5_fx, Raw(-2));
    EXPECT_EQ(Raw(-3) / 2, Raw(-1));
    EXPECT_EQ(7_fx / 0, 0);
    EXPECT_EQ(3e9_fx * 1000, 3e12_fx);
    EXPECT_EQ(3e12_fx / 1000, 3e9_fx);
}

// A signed overflow is no constant expression, so this fails to compile if one creeps in.
static_assert(kFixedMax + Raw(1) == kFixedMin && -kFixedMin == kFixedMin && kFixedMin % Raw(-1) == 0 &&
              kFixedMin / Raw(-1) == 0 && kFixedMin * kFixedMin == 0);

// For example, 0.1 is 6553.6 steps and becomes 6554. A tiny value ends as 0, while 1e15 is refused
// because the range ends near 1.4e14.
TEST(Fixed64Test, ParsesDecimalsToTheNearestValue) {
    const std::pair<const char*, int64_t> cases[] = {
        {"0.1", 6554},  {"-0.1", -6554}, {"+12", 786432},     {".5", 32768},
        {"1.5E-3", 98}, {"1e-999", 0},   {"0e9999999999", 0}, {"0.3333333333333333333333333333333333333333333", 21845}};
    for (const auto& [text, raw] : cases) EXPECT_EQ(Fixed64::Parse(text), Raw(raw)) << text;
    for (const char* text : {"", "-", ".", "1e", "1,5", " 1", "nan", "1e15", "1e9999999999"}) {
        EXPECT_EQ(Fixed64::Parse(text), std::nullopt) << text;
    }
}

TEST(Fixed64Test, PrintsTheShortestTextThatParsesBack) {
    EXPECT_EQ((-0.35_fx).ToString(), "-0.35");
    EXPECT_EQ((12_fx).ToString(), "12");
    // The least value has no positive counterpart, so printing it cannot rely on negation.
    for (const Fixed64 value : {Raw(1), Raw(65535), Raw(-65537), kFixedMax, kFixedMin}) {
        EXPECT_EQ(Fixed64::Parse(value.ToString()), value);
    }
}

TEST(Fixed64Test, SquareRootsAreExact) {
    for (int64_t raw = 1; raw < INT64_MAX / 3; raw = raw * 3 + 1) {
        const Int128 root = Sqrt(Raw(raw)).Raw;
        // The raw root is the integer root of the raw value times 65536, rounded down. That
        // product needs more than 64 bits, hence Int128.
        EXPECT_TRUE(root * root <= Int128{raw} << 16 && (root + 1) * (root + 1) > Int128{raw} << 16) << raw;
    }
    EXPECT_EQ(IntegerSqrt(UINT64_MAX), UINT32_MAX);
    EXPECT_EQ(Sqrt(-4), 0);
}

TEST(Fixed64Test, TrigonometryIsWithinOneRawUnit) {
    constexpr double kUnit = 1.0 / Fixed64::kRawOne;
    for (Fixed64 x = -20; x < 20; x += 0.037_fx) {
        ASSERT_NEAR(Sin(x).ToDouble(), std::sin(x.ToDouble()), kUnit);
        ASSERT_NEAR(Cos(x).ToDouble(), std::cos(x.ToDouble()), kUnit);
        ASSERT_NEAR(Atan2(x, -3).ToDouble(), std::atan2(x.ToDouble(), -3), kUnit);
        ASSERT_NEAR(Atan(x).ToDouble(), std::atan(x.ToDouble()), kUnit);
        // Dividing by 20 keeps the argument within -1 to 1.
        ASSERT_NEAR(Acos(x / 20).ToDouble(), std::acos((x / 20).ToDouble()), kUnit);
        ASSERT_NEAR(Asin(x / 20).ToDouble(), std::asin((x / 20).ToDouble()), kUnit);
    }
    EXPECT_EQ(SinDegrees(-270), 1);
    EXPECT_EQ(Atan2(0, -1), kPi);
    // Both arguments are the least value, which negation leaves negative.
    EXPECT_EQ(Atan2Degrees(kFixedMin, kFixedMin), -135);
}

}  // namespace
}  // namespace zovu::lockstep
