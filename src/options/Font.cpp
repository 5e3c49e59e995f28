/*
 * Holds a font's attributes for the property engine, with the height as the stored measure and the
 * size in points computed from it. SetSize and GetSize convert through MulDiv with the object's
 * own pixels per inch and flip the sign, so a positive size is a negative height. Assign and
 * SameAttributes cover the same eight attributes and leave the resolution out.
 */
#include "options/Font.h"

#include <algorithm>
#include <limits>

namespace {

// a * b / c rounded to the nearest integer, halves away from zero, kept
// within the 32-bit range.
qint32 MulDiv(qint64 a, qint64 b, qint64 c)
{
    const qint64 product = a * b;
    // Integer division truncates, so half the divisor is added to the magnitude first, with
    // everything doubled to stay whole: 8 * 96 / 72 gives (1536 + 72) / 144 = 11. c must be
    // positive.
    const qint64 magnitude = ((product < 0 ? -product : product) * 2 + c) / (2 * c);
    const qint64 result = product < 0 ? -magnitude : magnitude;
    // The lower bound is -2147483647, one above the type's minimum, so callers can negate the
    // result without overflow.
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    return qint32(std::clamp(result, -limit, limit));
}

} // namespace

// A resolution of zero or less becomes 96, because GetSize divides by it. It must be set before
// SetSize runs; size 8 at 96 gives a height of -11.
TFont::TFont(int pixelsPerInch)
    : FPixelsPerInch(pixelsPerInch > 0 ? pixelsPerInch : 96), FName(DefaultFontName())
{
    SetSize(8);
}

QString TFont::DefaultFontName()
{
    return QStringLiteral("Sans Serif");
}

const TPropertyTable *TFont::PropertyTable() const
{
    // Height and Size both set FHeight, so whichever is set later decides.
    static const TPropertyTable table =
        TPropertyTableBuilder<TFont>()
            .Integer(QStringLiteral("Charset"), QStringLiteral("TFontCharset"), &TFont::GetCharset,
                     &TFont::SetCharset)
            .Integer(QStringLiteral("Color"), QStringLiteral("TColor"), &TFont::GetColor,
                     &TFont::SetColor)
            .Integer(QStringLiteral("Height"), QStringLiteral("Integer"), &TFont::GetHeight,
                     &TFont::SetHeight)
            .Text(QStringLiteral("Name"), QStringLiteral("TFontName"), &TFont::GetName,
                  &TFont::SetName)
            .Integer(QStringLiteral("Orientation"), QStringLiteral("Integer"),
                     &TFont::GetOrientation, &TFont::SetOrientation)
            .Enumeration(QStringLiteral("Pitch"), QStringLiteral("TFontPitch"),
                         {QStringLiteral("fpDefault"), QStringLiteral("fpVariable"),
                          QStringLiteral("fpFixed")},
                         &TFont::GetPitch, &TFont::SetPitch)
            .Integer(QStringLiteral("Size"), QStringLiteral("Integer"), &TFont::GetSize,
                     &TFont::SetSize)
            .Set(QStringLiteral("Style"), QStringLiteral("TFontStyles"),
                 {QStringLiteral("fsBold"), QStringLiteral("fsItalic"),
                  QStringLiteral("fsUnderline"), QStringLiteral("fsStrikeOut")},
                 &TFont::GetStyle, &TFont::SetStyle)
            .Enumeration(QStringLiteral("Quality"), QStringLiteral("TFontQuality"),
                         {QStringLiteral("fqDefault"), QStringLiteral("fqDraft"),
                          QStringLiteral("fqProof"), QStringLiteral("fqNonAntialiased"),
                          QStringLiteral("fqAntialiased"), QStringLiteral("fqClearType"),
                          QStringLiteral("fqClearTypeNatural")},
                         &TFont::GetQuality, &TFont::SetQuality)
            .Build();
    return &table;
}

void TFont::Assign(const TPersistent *source)
{
    if (const auto *font = dynamic_cast<const TFont *>(source)) {
        // FPixelsPerInch stays the target's own: a height of -11 copied from a font at 96 to one
        // at 192 reads as size 4 instead of 8.
        FCharset = font->FCharset;
        FColor = font->FColor;
        FHeight = font->FHeight;
        FName = font->FName;
        FOrientation = font->FOrientation;
        FPitch = font->FPitch;
        FStyle = font->FStyle;
        FQuality = font->FQuality;
        return;
    }
    // A null source or one of another class fails the cast and is left to the base class.
    TPersistent::Assign(source);
}

qint32 TFont::GetSize() const
{
    // A height of -11 at 96 is 8.25 points and gives 8; a positive height gives a negative size.
    return -MulDiv(FHeight, 72, FPixelsPerInch);
}

void TFont::SetSize(qint32 value)
{
    FHeight = -MulDiv(value, FPixelsPerInch, 72);
}

// A new attribute belongs both here and in Assign, or a copy and its source could compare wrongly.
bool TFont::SameAttributes(const TFont &other) const
{
    return FCharset == other.FCharset && FColor == other.FColor && FHeight == other.FHeight &&
           FName == other.FName && FOrientation == other.FOrientation && FPitch == other.FPitch &&
           FStyle == other.FStyle && FQuality == other.FQuality;
}
