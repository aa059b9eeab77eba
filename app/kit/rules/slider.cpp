/*
 * Computes the slider's geometry and the positions it reports. Thumb and marks are placed on the
 * track rectangle from values, while presses and drags turn pointer coordinates back into a
 * fraction of it. Highlighting and outline then follow from where the thumb's x lies. The
 * divisions need a track of non-zero width and a max above min. The position kept during a drag is
 * the only state.
 */
#include "app/kit/rules/slider.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace corvanta::app::kit::rules {

SliderRect sliderTrack(double width, double trackHeight)
{
    // For width 200 and track height 4 the band is 20 high, so the track runs from x 4 to 192 and
    // from y 8 to 12.
    const double top = (std::max(trackHeight, SLIDER_THUMB_SIZE) - trackHeight) / 2.0;
    return {trackHeight, top, width - 2.0 * trackHeight, top + trackHeight};
}

double sliderThumbX(const SliderRect& track, double value, double min, double max)
{
    return track.left + track.width() * (value - min) / (max - min);
}

double sliderClamp(double position)
{
    // std::clamp would hand a NaN back, since its comparisons are all false. One arises as 0 / 0
    // when a track of no width is pressed exactly at its left edge.
    if (std::isnan(position)) {
        return 1.0;
    }
    return std::clamp(position, 0.0, 1.0);
}

double sliderPositionAt(const SliderRect& track, double x) { return sliderClamp((x - track.left) / track.width()); }

double SliderDrag::start(const SliderRect& track, double x)
{
    m_position = sliderPositionAt(track, x);
    return m_position;
}

double SliderDrag::move(const SliderRect& track, double dx)
{
    // From 0.9, a move by 0.3 of the track keeps 1.2 and reports 1; moving back by 0.1 keeps 1.1
    // and still reports 1.
    m_position += dx / track.width();
    return sliderClamp(m_position);
}

double sliderKeyPosition(SliderKey key, double value, double min, double max)
{
    const double here = toRangeWithPrecision(value, min, max, 0.0, 1.0, 8);
    switch (key) {
    case SliderKey::right:
        return std::min(here + SLIDER_KEY_STEP, 1.0);
    case SliderKey::left:
        return std::max(here - SLIDER_KEY_STEP, 0.0);
    case SliderKey::erase:
        return 0.5;
    }
    return here;
}

double toRangeWithPrecision(double x, double origMin, double origMax, double newMin, double newMax, int precision)
{
    const double mapped = (x - origMin) * (newMax - newMin) / (origMax - origMin) + newMin;
    if (!std::isfinite(mapped)) {
        return 0.0;
    }
    // Written with the precision and read back: the caller gets the number its text shows.
    char text[400];
    const int length = std::snprintf(text, sizeof text, "%.*f", std::clamp(precision, 0, 20), mapped);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof text) {
        return 0.0;
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text, text + length, value);
    return ec == std::errc{} && end == text + length ? value : 0.0;
}

double sliderMarkX(const SliderRect& track, double trackHeight, double mark, double min, double max)
{
    // The marks cover one track height less than the thumb's path: on a track 4..192 of height 4
    // they run from 6 to 190. A mark and a thumb of the same value therefore meet only at the
    // middle, 98.
    return track.left + trackHeight / 2.0 + (mark - min) * (track.width() - trackHeight) / (max - min);
}

bool sliderMarkActive(SliderAxis axis, const SliderRect& track, double markX, double thumbX)
{
    switch (axis) {
    case SliderAxis::left:
        return markX <= thumbX;
    case SliderAxis::right:
        return markX >= thumbX;
    case SliderAxis::center: {
        const double center = track.centerX();
        return markX >= std::min(center, thumbX) && markX <= std::max(center, thumbX);
    }
    }
    return false;
}

SliderOutline sliderThumbOutline(SliderAxis axis, const SliderRect& track, double thumbX)
{
    if (axis != SliderAxis::center) {
        return SliderOutline::center;
    }
    const double center = track.centerX();
    if (thumbX < center) {
        return SliderOutline::start;
    }
    return thumbX > center ? SliderOutline::end : SliderOutline::center;
}

std::vector<SliderTrackPiece> sliderTrackPieces(SliderAxis axis, const SliderRect& track, double thumbX, bool endDots)
{
    const auto part = [&](double from, double to) { return SliderRect{from, track.top, to, track.bottom}; };
    switch (axis) {
    case SliderAxis::left:
        return {{part(track.left, thumbX), SliderFill::startGradient, track, SliderCorners::left},
                {part(thumbX, track.right), SliderFill::inactive, track, SliderCorners::right}};
    case SliderAxis::right:
        return {{part(track.left, thumbX), SliderFill::inactive, track, SliderCorners::left},
                {part(thumbX, track.right), SliderFill::endGradient, track, SliderCorners::right}};
    case SliderAxis::center: {
        const double inset = endDots ? SLIDER_DOT_RADIUS + SLIDER_DOT_GAP : 0.0;
        const double center = track.centerX();
        std::vector<SliderTrackPiece> pieces{
            {part(track.left + inset, track.right - inset), SliderFill::inactive, track, SliderCorners::all}};
        if (thumbX >= center) {
            // The gradient spans the half track, not the bar, so its colours stay in place while
            // the thumb moves: with the thumb at 145 on a track 4..192 the bar is 98..145 and its
            // gradient 98..192.
            pieces.push_back(
                {part(center, thumbX), SliderFill::endGradient, part(center, track.right), SliderCorners::none});
        } else {
            pieces.push_back(
                {part(thumbX, center), SliderFill::startGradient, part(track.left, center), SliderCorners::none});
        }
        return pieces;
    }
    }
    return {};
}

std::vector<SliderRect> sliderHatchMarks(double trackHeight, const SliderRect& track, const SliderHatch& hatch)
{
    // Rounded, not truncated, because 0.29 * 100 falls just below 29 in a double. The default 0.1
    // gives 10 intervals and so 11 marks; a negative spacing gives one.
    const long intervals = std::max(0L, std::lround(hatch.spacing * 100.0));
    // On a track 4..192 of height 4, ten intervals are (188 - 4) / 10 = 18.4 each. The start below
    // assumes the left edge equals the track height and never reads `track.left`, so the track
    // should be one made by sliderTrack.
    const double spacing = intervals == 0 ? 0.0 : (track.width() - trackHeight) / static_cast<double>(intervals);
    // std::round rounds halves away from zero: 1.5 x 2 - 0.5 = 2.5 starts at 3.
    const double start = std::round(1.5 * trackHeight - 0.5);
    const double top = std::max(trackHeight, SLIDER_THUMB_SIZE) + SLIDER_HATCH_GAP;
    std::vector<SliderRect> marks;
    marks.reserve(static_cast<std::size_t>(intervals) + 1);
    for (long i = 0; i <= intervals; ++i) {
        const double x = start + static_cast<double>(i) * spacing;
        marks.push_back({x, top, x + hatch.markWidth, top + hatch.markHeight});
    }
    return marks;
}

double sliderImplicitHeight(double trackHeight, const std::optional<SliderHatch>& hatch)
{
    const double band = std::max(trackHeight, SLIDER_THUMB_SIZE);
    // Matches the bottom edge of the hatch marks: 20 + 10 + 4 = 34 for a thin track with the
    // default marks.
    return hatch ? band + hatch->markHeight + SLIDER_HATCH_GAP : band;
}

}  // namespace corvanta::app::kit::rules
