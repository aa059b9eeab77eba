#include "app/kit/rules/slider.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace corvanta::app::kit::rules {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A control 300 wide with the tracking control's track (2 high): from 2 to 296, 294 long,
// centred at 149, vertically from 9 to 11.
const SliderRect TRACK = sliderTrack(300, 2);

TEST(Slider, TheTrackKeepsTwiceItsHeightOnTheRightAndSitsInTheThumbsBand)
{
    EXPECT_EQ(TRACK, (SliderRect{2, 9, 296, 11}));
    EXPECT_EQ(sliderTrack(144, 3), (SliderRect{3, 8.5, 138, 11.5}));
    // A track taller than the thumb fills the band.
    EXPECT_EQ(sliderTrack(100, 24), (SliderRect{24, 0, 52, 24}));
    EXPECT_EQ(sliderThumbX(TRACK, 0, -5, 5), 149);
    EXPECT_EQ(sliderThumbX(TRACK, -5, -5, 5), 2);
    // A value outside the range is drawn outside the track, not corrected.
    EXPECT_GT(sliderThumbX(TRACK, 7, -5, 5), TRACK.right);
}

TEST(Slider, APressReportsTheFractionUnderThePointerWithinTheTrack)
{
    struct Case {
        double x;
        double expected;
    };
    const Case cases[] = {{2, 0}, {296, 1}, {149, 0.5}, {-40, 0}, {500, 1}, {2 + 29.4, 0.1}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(sliderPositionAt(TRACK, c.x), c.expected) << c.x;
    }
    // A track of no length gives no number: it counts as the end.
    EXPECT_EQ(sliderPositionAt(sliderTrack(0, 0), 0), 1);
    EXPECT_EQ(sliderClamp(NaN), 1);
}

TEST(Slider, ADragPastAnEndComesBackOnlyByTheSameDistance)
{
    SliderDrag drag;
    EXPECT_DOUBLE_EQ(drag.start(TRACK, 2 + 0.9 * 294), 0.9);
    EXPECT_EQ(drag.move(TRACK, 294 / 2.0), 1);
    EXPECT_DOUBLE_EQ(drag.position(), 1.4);
    // Back by a quarter of the track: still past the end.
    EXPECT_EQ(drag.move(TRACK, -294 / 4.0), 1);
    EXPECT_DOUBLE_EQ(drag.position(), 1.15);
    EXPECT_NEAR(drag.move(TRACK, -294 / 4.0), 0.9, 1e-12);
    drag.end();
    EXPECT_EQ(drag.position(), 0);
    EXPECT_EQ(drag.move(TRACK, -294), 0);
}

TEST(Slider, AKeyStepsAThousandthOfTheTrackFromTheValueAndDeleteCentres)
{
    struct Case {
        SliderKey key;
        double value, min, max;
        double expected;
    };
    const Case cases[] = {
        {SliderKey::right, 0, -5, 5, 0.501},
        {SliderKey::left, 0, -5, 5, 0.499},
        {SliderKey::erase, 3.2, -5, 5, 0.5},
        {SliderKey::right, 5, -5, 5, 1},
        {SliderKey::left, -5, -5, 5, 0},
        {SliderKey::left, -5.0001, -5, 5, 0},
        // A fee slider from 1.00 to 15.00 at 8.00: half way.
        {SliderKey::right, 8, 1, 15, 0.501},
        // The value's own position is read with 8 decimals: 1/3 of the track is 0.33333333.
        {SliderKey::right, 1, 0, 3, 0.33433333},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(sliderKeyPosition(c.key, c.value, c.min, c.max), c.expected, 1e-12)
            << static_cast<int>(c.key) << " at " << c.value;
    }
    // What the callers make of a step: the tracking percent moves by 0.01 ...
    EXPECT_EQ(toRangeWithPrecision(sliderKeyPosition(SliderKey::right, 0, -5, 5), 0, 1, -5, 5, 2), 0.01);
    EXPECT_EQ(toRangeWithPrecision(sliderKeyPosition(SliderKey::left, 1.25, -5, 5), 0, 1, -5, 5, 2), 1.24);
    // ... and a fee slider's two decimals may swallow a step of a short range.
    EXPECT_EQ(toRangeWithPrecision(sliderKeyPosition(SliderKey::right, 1.25, 1, 1.5), 0, 1, 1, 1.5, 2), 1.25);
}

TEST(Slider, TheRangeConverterRoundsThroughItsText)
{
    struct Case {
        double x, origMin, origMax, newMin, newMax;
        int precision;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 1, -5, 5, 2, -5},           {0.5, 0, 1, -5, 5, 2, 0},    {1, 0, 1, -5, 5, 2, 5},
        {0.123456, 0, 1, -5, 5, 2, -3.77}, {2.5, -5, 5, 0, 1, 8, 0.75}, {0.5, 0, 1, 1, 15, 2, 8},
        {0.3333, 0, 1, 1, 1.5, 2, 1.17},   {1, 0, 0, 1, 2, 2, 0},       {1e300, 0, 1e-300, 0, 1, 2, 0},
        {0.5, 0, 1, 0, 1e30, 0, 5e29},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(toRangeWithPrecision(c.x, c.origMin, c.origMax, c.newMin, c.newMax, c.precision), c.expected)
            << c.x << " onto " << c.newMin << ".." << c.newMax;
    }
}

std::string activeMarks(SliderAxis axis, double thumbValue)
{
    std::string out;
    const double thumb = sliderThumbX(TRACK, thumbValue, -5, 5);
    for (int mark = -5; mark <= 5; ++mark) {
        if (sliderMarkActive(axis, TRACK, sliderMarkX(TRACK, 2, mark, -5, 5), thumb)) {
            out += std::to_string(mark) + " ";
        }
    }
    return out;
}

TEST(Slider, TrackMarksLightBetweenTheirStartAndTheThumb)
{
    // The marks run from the track's start + h/2 to its end - h/2; mark 0 is the centre.
    EXPECT_EQ(sliderMarkX(TRACK, 2, -5, -5, 5), 3);
    EXPECT_EQ(sliderMarkX(TRACK, 2, 5, -5, 5), 295);
    EXPECT_EQ(sliderMarkX(TRACK, 2, 0, -5, 5), TRACK.centerX());
    EXPECT_EQ(activeMarks(SliderAxis::center, 2), "0 1 2 ");
    EXPECT_EQ(activeMarks(SliderAxis::center, -3), "-3 -2 -1 0 ");
    EXPECT_EQ(activeMarks(SliderAxis::center, 0), "0 ");
    // The marks sit half a track height further in than the thumb's own scale: at -3
    // the mark -3 lies just right of the thumb.
    EXPECT_EQ(activeMarks(SliderAxis::left, -3), "-5 -4 ");
    EXPECT_EQ(activeMarks(SliderAxis::left, 5), "-5 -4 -3 -2 -1 0 1 2 3 4 5 ");
    EXPECT_EQ(activeMarks(SliderAxis::right, 3), "4 5 ");
    // A mark right under the thumb is lit in both end modes.
    EXPECT_TRUE(sliderMarkActive(SliderAxis::left, TRACK, 100, 100));
    EXPECT_TRUE(sliderMarkActive(SliderAxis::right, TRACK, 100, 100));
}

TEST(Slider, TheThumbsOutlineTellsWhichSideOfTheCentreItIsOn)
{
    EXPECT_EQ(sliderThumbOutline(SliderAxis::center, TRACK, 149), SliderOutline::center);
    EXPECT_EQ(sliderThumbOutline(SliderAxis::center, TRACK, 148), SliderOutline::start);
    EXPECT_EQ(sliderThumbOutline(SliderAxis::center, TRACK, 150), SliderOutline::end);
    EXPECT_EQ(sliderThumbOutline(SliderAxis::left, TRACK, 10), SliderOutline::center);
    EXPECT_EQ(sliderThumbOutline(SliderAxis::right, TRACK, 290), SliderOutline::center);
}

TEST(Slider, TheTrackIsHighlightedFromItsStartItsEndOrItsCentre)
{
    using P = SliderTrackPiece;
    const SliderRect whole = TRACK;
    const auto part = [](double from, double to) { return SliderRect{from, 9, to, 11}; };
    EXPECT_EQ(sliderTrackPieces(SliderAxis::left, TRACK, 100, false),
              (std::vector<P>{{part(2, 100), SliderFill::startGradient, whole, SliderCorners::left},
                              {part(100, 296), SliderFill::inactive, whole, SliderCorners::right}}));
    EXPECT_EQ(sliderTrackPieces(SliderAxis::right, TRACK, 100, false),
              (std::vector<P>{{part(2, 100), SliderFill::inactive, whole, SliderCorners::left},
                              {part(100, 296), SliderFill::endGradient, whole, SliderCorners::right}}));
    // Centre: the bar runs from the centre to the thumb in the gradient of its half.
    EXPECT_EQ(sliderTrackPieces(SliderAxis::center, TRACK, 200, false),
              (std::vector<P>{{whole, SliderFill::inactive, whole, SliderCorners::all},
                              {part(149, 200), SliderFill::endGradient, part(149, 296), SliderCorners::none}}));
    EXPECT_EQ(sliderTrackPieces(SliderAxis::center, TRACK, 50, false)[1],
              (P{part(50, 149), SliderFill::startGradient, part(2, 149), SliderCorners::none}));
    // On the centre the bar has no width.
    EXPECT_EQ(sliderTrackPieces(SliderAxis::center, TRACK, 149, false)[1].rect.width(), 0);
    // With end dots and a track 3 high the inactive track starts 7.5 inside each end.
    const SliderRect fee = sliderTrack(300, 3);
    const auto pieces = sliderTrackPieces(SliderAxis::center, fee, fee.centerX(), true);
    EXPECT_EQ(pieces[0].rect.left, fee.left + 7.5);
    EXPECT_EQ(pieces[0].rect.right, fee.right - 7.5);
}

TEST(Slider, HatchMarksAndTheHeightTheControlTakes)
{
    const auto marks = sliderHatchMarks(2, TRACK, SliderHatch{});
    ASSERT_EQ(marks.size(), 11u);
    // round(1.5 x 2 - 0.5) = round(2.5) = 3; 4 below the thumb's band.
    EXPECT_EQ(marks.front(), (SliderRect{3, 24, 4, 34}));
    EXPECT_DOUBLE_EQ(marks.back().left, 3 + 292);
    // The program's sliders ask for no spacing and no height: one invisible mark.
    const auto none = sliderHatchMarks(3, sliderTrack(300, 3), SliderHatch{0, 1, 0});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none.front().height(), 0);
    EXPECT_EQ(sliderImplicitHeight(2, SliderHatch{}), 34);
    EXPECT_EQ(sliderImplicitHeight(2, std::nullopt), 20);
    EXPECT_EQ(sliderImplicitHeight(3, SliderHatch{0, 1, 0}), 24);
}

}  // namespace
}  // namespace corvanta::app::kit::rules
