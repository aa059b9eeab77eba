#pragma once
// The rules of the kit's own slider (`CorvantaSlider`): where its track, thumb, track
// marks and hatch marks lie in a control of a given width, how the highlight runs from
// the track's start, its end or its centre, and what a press, a drag or a key reports.
// The slider reports a position as a fraction of its track (0 at the start, 1 at the
// end), never a value: each caller maps the fraction back onto its own range with
// `toRangeWithPrecision`, so that a range from negative to positive reads as below and
// above a middle point and the caller decides its own rounding.
//
// Coordinates are the control's own, its top-left corner at (0, 0). Pure functions, any
// thread. Variable time.

#include <optional>
#include <vector>

namespace corvanta::app::kit::rules {

/// Where the highlighted part of the track starts: at the track's start, at its end, or
/// at its centre (the bar then runs from the centre to the thumb).
enum class SliderAxis { left, right, center };

/// The thumb is a circle of radius 10: the band the track sits in is at least 20 high.
inline constexpr double SLIDER_THUMB_SIZE = 20.0;
/// The optional dots at both ends of the track, and the gap that keeps the track off them.
inline constexpr double SLIDER_DOT_RADIUS = 3.5;
inline constexpr double SLIDER_DOT_GAP = 4.0;
/// One key press moves one thousandth of the track.
inline constexpr double SLIDER_KEY_STEP = 0.001;
/// The width the control takes when nothing bounds it.
inline constexpr double SLIDER_UNBOUNDED_WIDTH = 144.0;
/// The gap between the thumb's band and the hatch marks below it.
inline constexpr double SLIDER_HATCH_GAP = 4.0;

struct SliderRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    [[nodiscard]] double width() const { return right - left; }
    [[nodiscard]] double height() const { return bottom - top; }
    [[nodiscard]] double centerX() const { return (left + right) / 2.0; }
    [[nodiscard]] double centerY() const { return (top + bottom) / 2.0; }
    friend bool operator==(const SliderRect&, const SliderRect&) = default;
};

/// The track of a control `width` wide with a track `trackHeight` (h) high: from h to
/// width - 2h (the right margin is twice the left one), vertically centred in a band
/// max(h, 20) high at the control's top.
[[nodiscard]] SliderRect sliderTrack(double width, double trackHeight);

/// The thumb's centre x for `value` on `min`..`max`; a value outside the range lies
/// outside the track (the control does not correct it). `max` must exceed `min`.
[[nodiscard]] double sliderThumbX(const SliderRect& track, double value, double min, double max);

/// A position clamped to 0..1; a position that is not a number counts as 1.
[[nodiscard]] double sliderClamp(double position);

/// The position under the pointer at `x`: its fraction of the track, clamped.
[[nodiscard]] double sliderPositionAt(const SliderRect& track, double x);

/// One pointer interaction: a press reports the position under the pointer, each
/// horizontal movement moves the kept position by its share of the track and reports it
/// clamped. The kept position itself is not clamped: after a drag past an end the thumb
/// comes back only once the pointer has come back by the same distance.
class SliderDrag {
public:
    /// The press (or the drag's start) at `x`: the reported position.
    double start(const SliderRect& track, double x);
    /// A horizontal movement by `dx`: the reported position.
    double move(const SliderRect& track, double dx);
    /// The press ended or was cancelled: the kept position returns to 0.
    void end() { m_position = 0.0; }
    /// The kept position, unclamped.
    [[nodiscard]] double position() const { return m_position; }

private:
    double m_position = 0.0;
};

enum class SliderKey { left, right, erase };

/// The position a key reports for a slider showing `value` on `min`..`max`: one step
/// (SLIDER_KEY_STEP) right or left of the value's own position (mapped with 8 decimals),
/// kept within 0..1; the centre, 0.5, for the erase (Delete) key. A step the caller's
/// rounding swallows leaves the value where it is.
[[nodiscard]] double sliderKeyPosition(SliderKey key, double value, double min, double max);

/// Linear map of x from [origMin, origMax] to [newMin, newMax], written with `precision`
/// decimals (0..20) and read back; 0 when the result is not a finite number. A slider
/// position 0.5 onto -5..5 with 2 decimals is 0.00; 2.5 from -5..5 onto 0..1 with 8
/// decimals is 0.75.
[[nodiscard]] double toRangeWithPrecision(double x, double origMin, double origMax, double newMin, double newMax,
                                          int precision);

/// A track mark's centre x: the marks run from the track's start + h/2 to its end - h/2.
[[nodiscard]] double sliderMarkX(const SliderRect& track, double trackHeight, double mark, double min, double max);

/// Whether a mark at `markX` is highlighted with the thumb at `thumbX`: from the start to
/// the thumb (left), from the thumb to the end (right), or between the track's centre and
/// the thumb, both included (center).
[[nodiscard]] bool sliderMarkActive(SliderAxis axis, const SliderRect& track, double markX, double thumbX);

/// Which of the thumb's three outline colours it takes: in center mode the start one
/// left of the track's centre, the end one right of it and the centre one exactly on
/// it; in the other modes always the centre one.
enum class SliderOutline { center, start, end };
[[nodiscard]] SliderOutline sliderThumbOutline(SliderAxis axis, const SliderRect& track, double thumbX);

/// How a piece of the track is filled: in the inactive colour, or with the start side's
/// or the end side's gradient laid over `gradientSpan`.
enum class SliderFill { inactive, startGradient, endGradient };
/// Which of a piece's corners are rounded (by half the track height).
enum class SliderCorners { none, left, right, all };

struct SliderTrackPiece {
    SliderRect rect;
    SliderFill fill = SliderFill::inactive;
    SliderRect gradientSpan;
    SliderCorners corners = SliderCorners::none;
    friend bool operator==(const SliderTrackPiece&, const SliderTrackPiece&) = default;
};

/// The track's pieces in painting order. Left mode: the start gradient up to the thumb,
/// the inactive rest after it; right mode: the inactive part up to the thumb, the end
/// gradient after it. Center mode: the whole track inactive (shortened at both ends by
/// the dot and its gap when `endDots`), then the bar from the centre to the thumb in the
/// end gradient over the right half, or from the thumb to the centre in the start
/// gradient over the left half; a thumb on the centre leaves a bar of no width.
[[nodiscard]] std::vector<SliderTrackPiece> sliderTrackPieces(SliderAxis axis, const SliderRect& track, double thumbX,
                                                              bool endDots);

/// The hatch marks below the thumb's band: `spacing` x 100 intervals (none: one mark) of
/// (track width - h) / intervals, from round(1.5h - 0.5); each `markWidth` x `markHeight`.
struct SliderHatch {
    double spacing = 0.1;
    double markWidth = 1.0;
    double markHeight = 10.0;
};
[[nodiscard]] std::vector<SliderRect> sliderHatchMarks(double trackHeight, const SliderRect& track,
                                                       const SliderHatch& hatch);

/// The height the control takes when nothing bounds it: the band, max(h, 20), and with
/// hatch marks their height and the gap above them.
[[nodiscard]] double sliderImplicitHeight(double trackHeight, const std::optional<SliderHatch>& hatch);

}  // namespace corvanta::app::kit::rules
