/*
 * Converts the stored font attributes to a QFont for the screen or for a font dialog, and takes
 * the dialog's choice back. Both ways out share ApplyCommonAttributes and PixelHeight and differ
 * only in the unit of the size; 96 DPI and 72 points to the inch link pixels and points
 * throughout.
 */
#include "ui/FontMapping.h"

#include <QFontInfo>
#include <cmath>

namespace {

void ApplyCommonAttributes(const TFont &font, QFont &result)
{
    result.setFamilies({font.GetName()});
    result.setStyleHint(font.GetPitch() == fpFixed ? QFont::Monospace : QFont::SansSerif);
    result.setFixedPitch(font.GetPitch() == fpFixed);
    const TFontStyles style = font.GetStyle();
    result.setBold(style.Contains(fsBold));
    result.setItalic(style.Contains(fsItalic));
    result.setUnderline(style.Contains(fsUnderline));
    result.setStrikeOut(style.Contains(fsStrikeOut));
    switch (font.GetQuality()) {
    case fqNonAntialiased:
    case fqDraft:
        result.setStyleStrategy(QFont::NoAntialias);
        break;
    case fqAntialiased:
    case fqClearType:
    case fqClearTypeNatural:
        result.setStyleStrategy(QFont::PreferAntialias);
        break;
    // Any other quality leaves Qt's own choice of smoothing.
    default:
        break;
    }
}

// The character height in pixels at 96 DPI; a positive height is the cell
// height, of which the character takes about four fifths.
int PixelHeight(const TFont &font)
{
    // -16 gives 16 pixels, 20 gives 16, and 0 falls back on the size: 10 points give 13. At least
    // 1, because Qt refuses a pixel size of 0.
    const qint32 height = font.GetHeight();
    if (height < 0)
        return -height;
    if (height > 0)
        return std::max(1, int(std::lround(height * 0.8)));
    return std::max(1, int(std::lround(font.GetSize() * 96.0 / 72.0)));
}

} // namespace

QFont FontToQFont(const TFont &font)
{
    QFont result;
    ApplyCommonAttributes(font, result);
    result.setPixelSize(PixelHeight(font));
    return result;
}

QFont FontToDialogFont(const TFont &font)
{
    QFont result;
    ApplyCommonAttributes(font, result);
    // Rounding brings common sizes back: 10 points are 13 pixels, and 13 pixels are 9.75, so 10
    // points again.
    result.setPointSize(std::max(1, int(std::lround(PixelHeight(font) * 72.0 / 96.0))));
    return result;
}

void AssignDialogFont(const QFont &chosen, const QString &shownFamily, TFont &font)
{
    if (chosen.family() != shownFamily)
        font.SetName(chosen.family());
    // Qt answers -1 for a font sized in pixels; 16 pixels then give 12 points. With neither size
    // known, font keeps its own.
    int points = chosen.pointSize();
    if (points <= 0 && chosen.pixelSize() > 0)
        points = int(std::lround(chosen.pixelSize() * 72.0 / 96.0));
    if (points > 0)
        font.SetSize(points);
    // Built from nothing, so a style the user switched off is dropped.
    TFontStyles style;
    if (chosen.bold())
        style.Include(fsBold);
    if (chosen.italic())
        style.Include(fsItalic);
    if (chosen.underline())
        style.Include(fsUnderline);
    if (chosen.strikeOut())
        style.Include(fsStrikeOut);
    font.SetStyle(style);
    // QFontInfo tells the pitch of the font really found, while QFont would only repeat what was
    // asked for.
    font.SetPitch(QFontInfo(chosen).fixedPitch() ? fpFixed : fpDefault);
}
