/*
 * Converts colours to text and back by means of one table of values and identifiers. Writing
 * prefers the identifier and falls back to hexadecimal digits; reading tries the identifiers first
 * and then a number. Both directions search the same table, so an entry added there serves both.
 */
#include "options/Color.h"

#include "options/IntegerText.h"

#include <iterator>

namespace {

struct TColorIdent
{
    TColor Value;
    const char16_t *Ident;
};

// No value occurs twice, so a colour has one identifier and the order of the entries does not
// affect a result. A colour constant without an entry here is written as digits, and its name is
// not recognised on reading.
constexpr TColorIdent ColorIdents[] = {
    {clBlack, u"clBlack"},
    {clMaroon, u"clMaroon"},
    {clGreen, u"clGreen"},
    {clOlive, u"clOlive"},
    {clNavy, u"clNavy"},
    {clPurple, u"clPurple"},
    {clTeal, u"clTeal"},
    {clGray, u"clGray"},
    {clSilver, u"clSilver"},
    {clRed, u"clRed"},
    {clLime, u"clLime"},
    {clYellow, u"clYellow"},
    {clBlue, u"clBlue"},
    {clFuchsia, u"clFuchsia"},
    {clAqua, u"clAqua"},
    {clWhite, u"clWhite"},
    {clMoneyGreen, u"clMoneyGreen"},
    {clSkyBlue, u"clSkyBlue"},
    {clCream, u"clCream"},
    {clMedGray, u"clMedGray"},
    {clActiveBorder, u"clActiveBorder"},
    {clActiveCaption, u"clActiveCaption"},
    {clAppWorkSpace, u"clAppWorkSpace"},
    {clBackground, u"clBackground"},
    {clBtnFace, u"clBtnFace"},
    {clBtnHighlight, u"clBtnHighlight"},
    {clBtnShadow, u"clBtnShadow"},
    {clBtnText, u"clBtnText"},
    {clCaptionText, u"clCaptionText"},
    {clDefault, u"clDefault"},
    {clGradientActiveCaption, u"clGradientActiveCaption"},
    {clGradientInactiveCaption, u"clGradientInactiveCaption"},
    {clGrayText, u"clGrayText"},
    {clHighlight, u"clHighlight"},
    {clHighlightText, u"clHighlightText"},
    {clHotLight, u"clHotLight"},
    {clInactiveBorder, u"clInactiveBorder"},
    {clInactiveCaption, u"clInactiveCaption"},
    {clInactiveCaptionText, u"clInactiveCaptionText"},
    {clInfoBk, u"clInfoBk"},
    {clInfoText, u"clInfoText"},
    {clMenu, u"clMenu"},
    {clMenuBar, u"clMenuBar"},
    {clMenuHighlight, u"clMenuHighlight"},
    {clMenuText, u"clMenuText"},
    {clNone, u"clNone"},
    {clScrollBar, u"clScrollBar"},
    {cl3DDkShadow, u"cl3DDkShadow"},
    {cl3DLight, u"cl3DLight"},
    {clWindow, u"clWindow"},
    {clWindowFrame, u"clWindowFrame"},
    {clWindowText, u"clWindowText"},
};

} // namespace

bool ColorToIdent(TColor color, QString &ident)
{
    for (const TColorIdent &entry : ColorIdents)
        if (entry.Value == color) {
            ident = QString::fromUtf16(entry.Ident);
            return true;
        }
    // ident keeps its old content here, so callers must look at the result first.
    return false;
}

bool IdentToColor(const QString &ident, TColor &color)
{
    for (const TColorIdent &entry : ColorIdents)
        if (ident.compare(QStringView(entry.Ident), Qt::CaseInsensitive) == 0) {
            color = entry.Value;
            return true;
        }
    return false;
}

QString ColorToString(TColor color)
{
    QString ident;
    if (ColorToIdent(color, ident))
        return ident;
    // System index 25 has no entry in the table, so SystemColorBase + 25 becomes $FF000019.
    return u'$' + QStringLiteral("%1").arg(color, 8, 16, QChar(u'0')).toUpper();
}

bool TryStringToColor(const QString &text, TColor &color)
{
    if (IdentToColor(text, color))
        return true;
    // A local takes the number, so color stays untouched when the text is neither an identifier
    // nor a number.
    qint32 value = 0;
    if (!TryStrToInt(text, value))
        return false;
    // The number is signed and the colour is not; the cast keeps the bits, so -16777211 becomes
    // 0xFF000005, which is clWindow.
    color = static_cast<TColor>(value);
    return true;
}
