/*
 * Turns path text into a QPainterPath in one pass from left to right. The main loop picks up a
 * command letter or repeats the previous one, reads that command's numbers, converts them to
 * absolute points and appends the segment. Segments are linked by shared state: the current point,
 * the start of the subpath, the last control point and the kind of the last segment, which later
 * relative, smooth and close commands depend on. The first error ends the parse, and the caller
 * then gets a message with an offset instead of a partial path.
 */
#include "controls/Styles/SvgPathParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace orbalt {
namespace {

// Good for one Read only, because position and drawing state are never reset. It keeps a view of
// the text, not a copy, so the characters must outlive the reader.
class PathReader {
public:
    explicit PathReader(std::string_view text) : text_(text) {}

    // Each turn of the loop consumes one segment: "M0 0 10 0 10 10z" gives a move, two lines and a
    // close. Text of nothing but separators is an error, not an empty path.
    SvgPathParser::Result Read()
    {
        // With this rule an inner outline cuts a hole whichever way round it is drawn.
        path_.setFillRule(Qt::OddEvenFill);
        SkipSeparators();
        if (AtEnd())
            return Fail("the path is empty");
        char command = 0;
        while (!AtEnd()) {
            if (std::isalpha(static_cast<unsigned char>(Peek()))) {
                command = text_[position_++];
            } else if (command == 0) {
                return Fail("the path does not begin with a command");
            } else if (command == 'Z' || command == 'z') {
                // A close takes no numbers, so repeating it implicitly would consume nothing and
                // the loop would never end.
                return Fail("a number follows a close command");
            }
            // A move's further coordinate pairs are line segments.
            if (!ReadSegment(command))
                return Fail(error_);
            // The letter's case is kept because ReadSegment tells relative from absolute by it:
            // "m1 1 2 2" moves to (1,1) and then draws to (3,3).
            if (command == 'M')
                command = 'L';
            else if (command == 'm')
                command = 'l';
            // Trailing blanks must go before the loop tests for the end; otherwise "M0 0 " would
            // start another segment and fail for want of a number.
            SkipSeparators();
        }
        return {path_, {}};
    }

private:
    // Reads all arguments of a segment before touching the path or the current point, so a failed
    // segment adds nothing. On false, error_ holds the reason.
    bool ReadSegment(char command)
    {
        const bool relative = std::islower(static_cast<unsigned char>(command));
        // All points of a relative segment count from where the segment starts, not from each
        // other: from (10,10), "c1 1 2 2 3 3" has controls (11,11) and (12,12) and ends at
        // (13,13).
        const QPointF origin = relative ? current_ : QPointF();
        switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M': {
            QPointF point;
            if (!ReadPoint(point))
                return false;
            // The start is remembered because a later Z returns the current point to it.
            current_ = subpathStart_ = origin + point;
            path_.moveTo(current_);
            open_ = true;
            return Done('M');
        }
        case 'L': {
            QPointF point;
            if (!ReadPoint(point))
                return false;
            return LineTo(origin + point);
        }
        case 'H': {
            double x = 0;
            if (!ReadNumber(x))
                return false;
            // The y comes from current_, not from origin, which is (0,0) for an absolute H and
            // would pull the line to the top.
            return LineTo({relative ? current_.x() + x : x, current_.y()});
        }
        case 'V': {
            double y = 0;
            if (!ReadNumber(y))
                return false;
            return LineTo({current_.x(), relative ? current_.y() + y : y});
        }
        case 'C': {
            QPointF c1, c2, end;
            if (!ReadPoint(c1) || !ReadPoint(c2) || !ReadPoint(end))
                return false;
            return CubicTo(origin + c1, origin + c2, origin + end);
        }
        case 'S': {
            QPointF c2, end;
            if (!ReadPoint(c2) || !ReadPoint(end))
                return false;
            // The first control mirrors the previous cubic's second one about the current point:
            // at (10,0) with the last control (8,3) it is (12,-3). S is itself recorded as 'C', so
            // a chain of them keeps mirroring; after any other kind the current point serves.
            const QPointF c1 = last_ == 'C' ? 2 * current_ - lastControl_ : current_;
            return CubicTo(c1, origin + c2, origin + end);
        }
        case 'Q': {
            QPointF control, end;
            if (!ReadPoint(control) || !ReadPoint(end))
                return false;
            return QuadTo(origin + control, origin + end);
        }
        case 'T': {
            QPointF end;
            if (!ReadPoint(end))
                return false;
            // QuadTo stores the mirrored control in turn, so each T in a chain builds on the one
            // before: control (5,5) at (10,0) gives (15,-5), and if that curve ends at (20,0) the
            // next T gets (25,5).
            const QPointF control = last_ == 'Q' ? 2 * current_ - lastControl_ : current_;
            return QuadTo(control, origin + end);
        }
        case 'A':
            return ReadArc(origin);
        case 'Z':
            // A second Z in a row finds the subpath closed already and adds nothing.
            if (open_)
                path_.closeSubpath();
            open_ = false;
            current_ = subpathStart_;
            return Done('Z');
        default:
            error_ = QStringLiteral("unknown command '%1'").arg(QChar(command));
            return false;
        }
    }

    bool ReadArc(QPointF origin)
    {
        double rx = 0, ry = 0, rotation = 0;
        bool largeArc = false, sweep = false;
        QPointF end;
        if (!ReadNumber(rx) || !ReadNumber(ry) || !ReadNumber(rotation) || !ReadFlag(largeArc)
            || !ReadFlag(sweep) || !ReadPoint(end))
            return false;
        end += origin;
        // Must come before AppendArc, which adds to the path without checking for an open subpath.
        // current_ has to stay at the arc's start until AppendArc has returned.
        EnsureOpen();
        AppendArc(std::abs(rx), std::abs(ry), rotation, largeArc, sweep, end);
        current_ = end;
        return Done('A');
    }

    // The endpoint arc turned into its centre form and drawn as cubic pieces of at most a
    // quarter turn each.
    void AppendArc(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, QPointF end)
    {
        const QPointF start = current_;
        // Besides having nothing to draw, equal ends would make the division for the centre 0/0.
        if (start == end)
            return;
        // A flat ellipse becomes a straight line, which also keeps zero radii out of the divisions
        // below.
        if (rx == 0 || ry == 0) {
            path_.lineTo(end);
            return;
        }
        const double phi = rotationDegrees * std::numbers::pi / 180.0;
        const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        const double dx = (start.x() - end.x()) / 2, dy = (start.y() - end.y()) / 2;
        // Half the chord, turned into the ellipse's own axes: seen from the chord's midpoint, the
        // start is (x1,y1) and the end (-x1,-y1).
        const double x1 = cosPhi * dx + sinPhi * dy;
        const double y1 = -sinPhi * dx + cosPhi * dy;
        const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        // Above 1 the radii are too short to reach both ends, so both grow by the same factor
        // until they just do. From (0,0) to (10,0) with radii 3, lambda is 25/9 and the radii
        // become 5, a half circle.
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // After such scaling the numerator is zero in theory but may round to just below it; the
        // clamp keeps the root from being NaN.
        double factor = std::sqrt(std::max(0.0, numerator / denominator));
        // Two ellipses pass through both ends, and the flags choose between their centres. From
        // (0,0) to (10,0) with radii 10, equal flags give the centre (5,-8.66) and differing ones
        // (5,8.66).
        if (largeArc == sweep)
            factor = -factor;
        const double cx1 = factor * rx * y1 / ry;
        const double cy1 = -factor * ry * x1 / rx;
        const double cx = cosPhi * cx1 - sinPhi * cy1 + (start.x() + end.x()) / 2;
        const double cy = sinPhi * cx1 + cosPhi * cy1 + (start.y() + end.y()) / 2;
        // The signed angle from u to v, between minus and plus half a turn; the vectors need not
        // have unit length.
        const auto angle = [](double ux, double uy, double vx, double vy) {
            return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        };
        const double theta = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
        double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
        // The raw angle may run the wrong way round, so a full turn is added or taken off: with
        // sweep set, -90 degrees becomes 270.
        if (!sweep && delta > 0)
            delta -= 2 * std::numbers::pi;
        else if (sweep && delta < 0)
            delta += 2 * std::numbers::pi;
        // 270 degrees gives three pieces and 100 degrees two of 50. The small subtraction stops
        // rounding from splitting an exact quarter turn in two.
        const int pieces = static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9));
        const double step = delta / pieces;
        // The handle length that fits a cubic to this angle, about 0.5523 for a quarter turn. It
        // takes the sign of step, so handles point along the direction of travel.
        const double k = 4.0 / 3.0 * std::tan(step / 4);
        // The point at angle t, moved by `along` times the tangent there, then rotated and shifted
        // to the centre. Zero gives the point on the curve itself.
        const auto onEllipse = [&](double t, double along) {
            const double ex = rx * (std::cos(t) - along * std::sin(t));
            const double ey = ry * (std::sin(t) + along * std::cos(t));
            return QPointF(cx + cosPhi * ex - sinPhi * ey, cy + sinPhi * ex + cosPhi * ey);
        };
        for (int i = 0; i < pieces; ++i) {
            const double t0 = theta + i * step, t1 = t0 + step;
            const QPointF p0 = onEllipse(t0, 0), p1 = onEllipse(t1, 0);
            const QPointF c1 = p0 + (onEllipse(t0, k) - p0);
            const QPointF c2 = p1 + (onEllipse(t1, -k) - p1);
            // The last piece ends on the given end point rather than the computed one, so rounding
            // leaves no gap before the next segment.
            path_.cubicTo(c1, c2, i == pieces - 1 ? end : p1);
        }
    }

    bool LineTo(QPointF point)
    {
        EnsureOpen();
        path_.lineTo(point);
        current_ = point;
        return Done('L');
    }

    // Takes absolute points, as LineTo and QuadTo do. Keeps the second control for a following S.
    bool CubicTo(QPointF c1, QPointF c2, QPointF end)
    {
        EnsureOpen();
        path_.cubicTo(c1, c2, end);
        lastControl_ = c2;
        current_ = end;
        return Done('C');
    }

    bool QuadTo(QPointF control, QPointF end)
    {
        EnsureOpen();
        path_.quadTo(control, end);
        lastControl_ = control;
        current_ = end;
        return Done('Q');
    }

    // After a close, drawing goes on from the start of the closed figure.
    void EnsureOpen()
    {
        // closeSubpath leaves Qt's own position at (0,0), so without this move the next segment
        // would start there instead of at current_.
        if (!open_) {
            path_.moveTo(current_);
            subpathStart_ = current_;
            open_ = true;
        }
    }

    // Every successful segment ends here, so last_ cannot be stale when S or T tests it. Returning
    // true lets callers end with it.
    bool Done(char kind)
    {
        last_ = kind;
        return true;
    }

    bool ReadPoint(QPointF& point)
    {
        double x = 0, y = 0;
        if (!ReadNumber(x) || !ReadNumber(y))
            return false;
        point = {x, y};
        return true;
    }

    // Arc flags may be written without separators ("a5 5 0 01 10 0").
    bool ReadFlag(bool& flag)
    {
        SkipSeparators();
        if (AtEnd() || (Peek() != '0' && Peek() != '1')) {
            error_ = QStringLiteral("an arc flag (0 or 1) is missing");
            return false;
        }
        // Takes exactly one character, where ReadNumber would swallow "01" as a single number.
        flag = text_[position_++] == '1';
        return true;
    }

    // Finds the extent of the number first and converts it afterwards. A second point or a sign
    // ends it, so "1.5.5" reads as 1.5 and .5, and "10-5" as 10 and -5. position_ passes the
    // number only on success.
    bool ReadNumber(double& value)
    {
        SkipSeparators();
        const std::size_t start = position_;
        std::size_t end = position_;
        if (end < text_.size() && (text_[end] == '+' || text_[end] == '-'))
            ++end;
        bool digits = false, point = false;
        while (end < text_.size()) {
            const char c = text_[end];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digits = true;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
            ++end;
        }
        // An 'e' belongs to the number only if digits follow, with or without a sign; otherwise it
        // is left for Read to take as a command letter.
        if (digits && end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-'))
                ++exponent;
            if (exponent < text_.size() && std::isdigit(static_cast<unsigned char>(text_[exponent]))) {
                end = exponent;
                while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end])))
                    ++end;
            }
        }
        if (!digits) {
            error_ = QStringLiteral("a number is missing");
            return false;
        }
        // from_chars refuses a leading '+'.
        const std::size_t first = text_[start] == '+' ? start + 1 : start;
        const auto [rest, code] = std::from_chars(text_.data() + first, text_.data() + end, value);
        // Also catches values a double cannot hold, such as 1e999.
        if (code != std::errc() || rest != text_.data() + end) {
            error_ = QStringLiteral("a number is malformed");
            return false;
        }
        position_ = end;
        return true;
    }

    void SkipSeparators()
    {
        while (!AtEnd() && (std::isspace(static_cast<unsigned char>(Peek())) || Peek() == ','))
            ++position_;
    }

    // The offset counts from 0 and is where reading stopped: "M1 " reports a missing number at
    // character 3.
    SvgPathParser::Result Fail(const QString& why) const
    {
        return {std::nullopt, QStringLiteral("%1 at character %2").arg(why).arg(position_)};
    }

    bool AtEnd() const { return position_ >= text_.size(); }
    // Callers must rule out AtEnd first, since the view's index is not checked.
    char Peek() const { return text_[position_]; }

    std::string_view text_;
    std::size_t position_ = 0;
    QPainterPath path_;
    // Kept in absolute coordinates, after relative commands too.
    QPointF current_;
    QPointF subpathStart_;
    // Meaningful only while last_ is 'C' or 'Q'.
    QPointF lastControl_;
    char last_ = 0;
    bool open_ = false;
    QString error_;
};

}  // namespace

// A fresh reader for each call, so calls share no state. The text need only live until the call
// returns, as the result keeps no reference to it.
SvgPathParser::Result SvgPathParser::Parse(std::string_view pathData)
{
    return PathReader(pathData).Read();
}

}  // namespace orbalt
